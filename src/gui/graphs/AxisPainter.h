#pragma once

#include <vector>

#include "gui/controls/YContentData.h"
#include "gui/graphs/YAxisRenderer.h"
#include "gui/graphs/YGraphEditor.h"

namespace ondrima {

/// Paints the labels along one side of a graph editor's plot area, and the grid lines that go with them.
class AxisPainter {
public:
    enum class Side { Bottom, Left, Right };

    AxisPainter(const YGraphEditor& editor, YDrawer& drawer, Side side);

    /// The line between the plot area and these labels.
    void PaintAxisLine();
    /// Gives the fractions of the grid lines that came from a renderer.
    std::vector<double> Paint();
    /// The widest label that the current view may show here: of the scale's marks, or, in a view too narrow for
    /// them, of the values between the ends of the range, so that scrolling through it never moves the plot.
    int MeasureWidestLabel() const;

private:
    bool IsHorizontal() const { return side == Side::Bottom; }
    int Along(YPoint both) const { return std::max(1, IsHorizontal() ? both.x : both.y); }
    int GetLength() const { return IsHorizontal() ? plot.Width() : plot.Height(); }
    /// The pixel `index` of `count` equal parts up the axis.
    int PixelOfPart(int index, int count) const;
    YRect GetLabelRect() const;
    YRect GetClipRect() const;
    /// The renderer, while the view shows enough of the axis for its marks.
    YAxisRenderer* GetScale() const;

    std::vector<double> PaintMarks(YAxisRenderer& renderer);
    /// `window` holds the fractions of the renderer's range that the axis shows.
    YAxisRendererOutput PlaceLabels(YAxisRenderer& renderer, GraphRange window);
    void PaintLabels(const YAxisRendererOutput& output);
    std::vector<double> PaintGridOfMarks(const YAxisRenderer& scale, const YAxisRendererOutput& output);
    /// The labelled marks between which the grid divides the cells, with the nearest beyond each end of the view,
    /// whose cells reach into it.
    std::vector<const YAxisRendererItem*> GetCellBounds(const std::vector<YAxisRendererItem>& marks,
                                                        const YAxisRendererOutput& output) const;
    /// The values at the two edges and every so many pixels between.
    void AddEvenLabels(YAxisRendererList& even) const;
    void PaintEvenLabels();
    void PaintEvenGrid();
    /// Whether the line is in the plot area, where alone it is painted.
    bool PaintGridLine(std::int64_t pixel, bool major);
    /// Where the mark of a fraction of the axis is, whether the view shows it or not.
    std::int64_t PixelOf(double position) const;

    const YGraphEditor& editor;
    YDrawer& drawer;
    const Side side;
    const YGraphEditor::Axis& axis;
    const YRect plot;
    const GraphRange visible;
    const YPoint labelSpacing;
    YColor labelColor, majorColor, minorColor;
};

}  // namespace ondrima
