#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "gui/controls/YControl.h"
#include "gui/controls/YControlInvalidator.h"
#include "gui/graphs/PlotTransform.h"

namespace ondrima {

class LabelPlaces;
class YGraphEditor;

/// Something that is drawn in a YGraphEditor, which has the plot area, the zoom, the grid and the labels.
///
///     void Paint(YGraphEditor& editor, YDrawer& drawer) override {
///         const PlotTransform transform = editor.GetTransform(GetRanges());
///         drawer.FillCircle(NearestPixel(transform.ToPixel(peak)), 2, GetColor(drawer), YColorOp::Alphablend);
///     }
///
/// A graph belongs to whoever made it, and is in one editor at a time; the two may die in either order. User-interface
/// thread only: a graph that shows another thread's data copies it under that data's lock.
class YGraph : public YEventTarget {
public:
    /// A child of the editor that paints one graph, so that it can be repainted without the others.
    class YOverlayPainter : public YControl {
    public:
        YOverlayPainter(YGraphEditor* editor, YGraph& graph);

        void PaintText(YDrawer& drawer) override;

        YControlInvalidator invalidator{this};

    private:
        YGraphEditor& editor;
        YGraph& graph;
    };

    YGraph() = default;
    YGraph(const YGraph&) = delete;
    YGraph& operator=(const YGraph&) = delete;
    ~YGraph() override;

    bool enabled = true;      ///< It takes input, as long as it is visible.
    bool visible = true;      ///< It is painted.
    bool ownPainter = false;  ///< It gets an overlay painter. Set it before the graph is added.
    bool paintLast = false;   ///< It lies over all graphs that do not have this.

    YStdColor colorIndex = YStdColor::Shape;
    YColor ownColor{};  ///< In place of the style's, unless it is transparent.
    float opacity = 1;

    /// Never quite transparent.
    virtual YColor GetColor(const YDrawer& drawer) const;
    /// Its values at the ends of the unzoomed view.
    virtual GraphRanges GetRanges() const { return {}; }
    /// In the editor's pixels. The graph does its own clipping.
    virtual void Paint(YGraphEditor&, YDrawer&) {}
    /// Takes the rectangles that its handles cover, which the labels and the readout keep clear of, and its live
    /// rectangle as a barrier, which no label's line crosses either.
    virtual void AddHandlePlaces(YGraphEditor&, LabelPlaces&) {}
    // After all graphs have painted and before the readout, the labels' pass takes each of the next four steps for
    // every graph before the next step, so that one graph's labels neither cover another's marks nor lie under its
    // pointers.
    /// Adds the rectangles that no label may cover: the marks that its labels will point at, and the names it shows.
    virtual void AddMarkPlaces(YGraphEditor&, LabelPlaces&) {}
    /// Places its labels clear of the editor's taken places, and takes the place of each there.
    virtual void LayOutLabels(YGraphEditor&) {}
    /// Paints the marks and the lines from them to the labels, which lie under every graph's labels.
    virtual void PaintLabelPointers(YGraphEditor&, YDrawer&) {}
    /// Paints the labels as laid out.
    virtual void PaintLabels(YGraphEditor&, YDrawer&) {}
    /// True if it was consumed. The position is in window coordinates.
    virtual bool ProcessEvent(YGraphEditor&, const YSystemEvent&) { return false; }
    /// For a point of the editor. Nothing leaves the choice to the other graphs and the editor.
    virtual std::optional<YStdCursor> GetMouseCursor(YGraphEditor&, YPoint) { return std::nullopt; }
    /// Appends its gestures to the editor's; see AddUsageGesture.
    virtual void GetUsageHelp(YXmlItem&) const {}
    /// The graph has been added, or the plot area or the zoom has changed.
    virtual void Attach(YGraphEditor&) {}
    /// Its share of the window's saved state. True if it wrote anything.
    virtual bool SaveXml(YXmlItem&) { return false; }
    virtual void LoadXml(const YXmlItem&) {}

    /// Both are null when there is none.
    YGraphEditor* GetEditor() const { return host; }
    YOverlayPainter* GetOverlayPainter() const { return overlayPainter; }
    /// Expires with the graph, so that a ControlRef can hold one.
    std::weak_ptr<const void> GetLifeToken() const { return life; }

private:
    friend class YGraphEditor;

    YGraphEditor* host = nullptr;
    ControlRef<YOverlayPainter> overlayPainter;
    std::shared_ptr<const void> life = std::make_shared<char>();
};

}  // namespace ondrima
