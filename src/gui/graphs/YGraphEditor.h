#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "base/values/NumberScale.h"
#include "gui/controls/YZoomer.h"
#include "gui/graphs/LabelPlaces.h"
#include "gui/graphs/YGraph.h"

namespace ondrima {

class YAxisRenderer;
class YSynchronizer;

/// Shows graphs in one plot area, with a grid, labelled axes and two zoomers. The gestures that zoom and scroll are its
/// own; all other input goes to the graphs.
///
/// Rectangles and points are in the editor's pixels. A fraction runs from 0 to 1 over the whole of an axis, and is the
/// same place for every graph, whatever its own ranges are. User-interface thread only, but for UpdateDrawArea.
/// DeleteChildren must not be called on it.
class YGraphEditor : public YControl {
public:
    using ValueFormatter = std::function<YString(double x, double y)>;

    /// A change shows at the next Refresh.
    struct Options {
        bool zoomX = true;
        bool zoomY = true;
        bool bottomLabels = true;
        bool leftLabels = true;
        bool rightLabels = false;
        bool axisLines = true;
        bool cursorLabel = false;  ///< Shows the values under the pointer.
    };

    /// A renderer labels an axis as long as more than a tenth of it and two of its marks show; otherwise the numbers
    /// of the scale do, on a step of 1, 2 or 5 times a power of ten.
    struct Axis {
        YString TextOf(double value) const { return scale.TextOf(value); }
        YAxisRenderer* GetRenderer() const { return graphRenderer ? graphRenderer : renderer; }

        GraphRange range;
        NumberScale scale;                       ///< By default in percent.
        YAxisRenderer* renderer = nullptr;       ///< The owner's; borrowed.
        YAxisRenderer* graphRenderer = nullptr;  ///< Set by a graph in its Attach, and preferred.
    };

    YGraphEditor(YControl* parent, const YString& id);
    ~YGraphEditor() override;

    Options options;
    Axis xAxis, yAxis, rightAxis;
    YPoint labelSpacing{60, 30};    ///< Pixels for each of the evenly spaced labels, before ScaleWithText.
    YPoint gridSubdivisions{4, 4};  ///< Cells between two major grid lines.
    /// If set, it is held while the renderers are used or exchanged.
    YSynchronizer* rendererLock = nullptr;
    /// Fired as each painting begins: the moment to take over ranges that another thread has asked for.
    YCallback<> OnBeforePaint;

    /// Borrows the graph. Earlier graphs lie over later ones and get the input first. Only the first one's ranges are
    /// ever taken.
    void AddGraph(YGraph& graph, bool takeRanges = true);
    const std::vector<YGraph*>& GetGraphs() const { return graphs; }

    void SetValueFormatter(ValueFormatter function) { valueFormatter = std::move(function); }
    /// By default the texts of x and y, a line each.
    YString FormatValue(double x, double y) const;

    /// Asks for a repaint of all of it. Any thread; it allocates nothing.
    void UpdateDrawArea();

    /// What the style's size makes of the room for a label.
    YPoint ScaleWithText(YPoint room) const;
    const YRect& GetPlotArea() const { return plotArea; }
    YRect GetFrameRect() const { return plotArea.Grown(1, 1); }
    /// Markers, such as a point's handle, may reach so far beside and below the plot area: at size 1 of the style, as
    /// they grow with it.
    static constexpr int kMarkerReach = 2;
    int GetMarkerReach() const { return ScaleMark(kMarkerReach); }
    /// From the plot area to the labels at its sides, which keeps a column clear of the markers.
    int GetSideLabelDistance() const { return GetMarkerReach() + 2; }
    /// As far as markers may reach beyond the plot area: up to the top, and where there are no labels, to the right.
    YRect GetOverlayRect() const;
    /// The fractions at the edges of the plot area.
    GraphRanges GetVisibleWindow() const;
    /// For a graph of these ranges, or by default for fractions. It holds until the next layout or zoom.
    PlotTransform GetTransform(const GraphRanges& ranges = {}) const;

    YZoomer& GetZoomerX() { return zoomerX; }
    /// It counts from the top.
    YZoomer& GetZoomerY() { return zoomerY; }
    /// Shows what the zoomers have been set to without notification.
    void ApplyZoomers();
    /// One step about the point.
    void ZoomInAt(YPoint point) { ZoomAt(point, &YZoomer::ZoomInAt); }
    void ZoomOutAt(YPoint point) { ZoomAt(point, &YZoomer::ZoomOutAt); }

    /// The fractions of the grid lines that the last painting took from a renderer.
    const std::vector<double>& GetGridValues(YDirection axis) const;
    /// The nearest of those, or of the two ends; of two equally near, the upper. Without any, the fraction itself.
    double SnapToGrid(YDirection axis, double fraction) const;

    /// For a graph that is painting: has the text shown beside the pointer, over all graphs.
    void SetLabel(const YString& text, YColor color) { label = {text, color}; }
    /// Where a box of that size goes beside `anchor`: to its right if it fits into the plot area, else to its left.
    YRect PlaceLabel(YPoint anchor, YSize size) const;
    /// Where PlaceLabel puts it if that keeps a gap to each of `taken`, or else the nearest place that does, straight
    /// below or above there or at the other side of `anchor`. None if it fits nowhere in the plot area.
    std::optional<YRect> PlaceLabelClear(YPoint anchor, YSize size, const LabelPlaces& taken) const;
    /// Places as PlaceLabelClear finds them, nearest first, that also keep a gap to each of `alsoTaken` and that
    /// `accepts` accepts; at most `most`, of the eight nearest on each side of `anchor`, which keep a gap to one
    /// another.
    std::vector<YRect> FindLabelPlaces(YPoint anchor, YSize size, const LabelPlaces& taken,
                                       std::span<const YRect> alsoTaken,
                                       const std::function<bool(const YRect&)>& accepts, std::size_t most) const;
    /// During the labels' pass: what the handles, the live rectangles, the readout, the marks and the labels laid out
    /// so far cover. Labels go within the plot area.
    const LabelPlaces& GetTakenPlaces() const { return takenPlaces; }
    LabelPlaces& GetTakenPlaces() { return takenPlaces; }

    YSize GetContentSize() override;
    YSize ComputeSize() override;
    YGrowDirections GetGrowDirections() override { return {true, true}; }
    void Arrange() override;
    void PaintText(YDrawer& drawer) override;
    void Redraw() override { Refresh(); }
    void GetUsageHelp(YXmlItem& element) const override;
    bool HasUsageHelp() const override { return true; }
    bool ProcessEvent(YSystemEvent& event) override;
    YMouseCursor GetMouseCursor(YPoint local) override;
    bool SaveXmlState(YXmlItem& element) override;
    void LoadXmlState(const YXmlItem& element) override;

private:
    friend class YGraph;

    enum class Gesture { None, ZoomRectangle, ViewDrag };

    struct Margins {
        int left, top, right, bottom;
    };

    struct Label {
        YString text;
        YColor color{};
        YRect box;
    };

    /// What the labels beside the plot area were measured for. Owners change their ranges and scales at any time,
    /// even as a painting begins.
    struct SideLabels {
        bool operator==(const SideLabels&) const = default;

        GraphRange left, right;
        const YAxisRenderer *leftScale, *rightScale;
        std::size_t leftMarks, rightMarks;
        GraphRange view;  ///< The fractions of both that show.
        int height;
    };

    void RemoveGraph(YGraph& graph);
    void PlaceOverlayPainter(YGraph& graph);
    /// A column of labels beside the plot is as wide as its widest label, but never narrower than a fixed width.
    Margins GetMargins(YPoint sideLabelWidths) const;
    SideLabels GetSideLabels() const;
    bool HaveSideLabelsChanged() const;
    /// Whether the widest labels of the current view beside the plot area are now of other widths.
    bool MeasureSideLabels();

    // YGraphEditorInput.cpp
    /// A pointer position means nothing in a plot of one pixel.
    bool HasRoomForGestures() const { return plotArea.Width() > 1 && plotArea.Height() > 1; }
    void ZoomAt(YPoint point, void (YZoomer::*zoom)(double, bool));
    bool ProcessGesture(const YSystemEvent& event);
    bool ContinueGesture(YPoint point);
    bool EndGesture();
    bool OfferToGraphs(const YSystemEvent& event);
    bool ProcessViewEvent(YSystemEvent& event);
    bool ScrollByKey(const YSystemEvent& event);
    bool ZoomByDigit(char16_t character);

    // YGraphEditorPainting.cpp
    void PaintAxes(YDrawer& drawer);
    void PaintGraphs(YDrawer& drawer);
    void PaintLabels(YDrawer& drawer);
    /// The text beside the pointer: a graph's label, or else the values there if the options ask for them.
    std::optional<Label> PlaceReadout(const YDrawer& drawer) const;

    YZoomer zoomerX, zoomerY;
    YControlInvalidator invalidator{this};
    std::vector<YGraph*> graphs;
    ValueFormatter valueFormatter;
    YRect plotArea;
    SideLabels measuredSides{};
    YPoint sideLabelWidths;  ///< Of the widest label on the left, and on the right, in the current view.
    std::vector<double> xGridValues, yGridValues;
    Label label;
    LabelPlaces takenPlaces;

    Gesture gesture = Gesture::None;
    YPointF gestureAnchor, gestureEnd;  ///< Fractions
};

}  // namespace ondrima
