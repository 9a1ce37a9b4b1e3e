#pragma once

#include <optional>
#include <vector>

#include "gui/controls/YContentData.h"
#include "gui/graphs/YAxisRenderer.h"
#include "gui/graphs/YGraphEditor.h"

namespace ondrima {

/// The numbers of an axis's scale that label a view too narrow for its renderer: the multiples of the step of 1, 2 or 5
/// times a power of ten that comes nearest to the wanted count of labels, or of a wider one of those steps where they
/// would crowd. Each has the decimals of that power of ten.
class ScaleNumbers : public YAxisRendererList {
public:
    /// Along an axis that has room for about `count` labels.
    ScaleNumbers(const YGraphEditor::Axis& axis, GraphRange visible, int count);

    /// The labels that show have the digits of their own step, which may be wider than the power of ten.
    void ComputeLabels(YDrawer& drawer, const YRect& rect, YDirection direction, YAxisRendererOutput& output, int gap,
                       GraphRange visible) override;
    std::optional<double> PositionOfSerial(std::int64_t serial) const override;
    /// In the digits of the power of ten.
    YString TextOf(double number) const { return axis.scale.text(number, step); }

private:
    const YGraphEditor::Axis& axis;
    double step = 0;  ///< The power of ten between two serials.
};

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
    YRect GetLabelRect() const;
    YRect GetClipRect() const;
    /// The renderer, while the view shows enough of the axis and two of its marks.
    YAxisRenderer* GetScale() const;

    std::vector<double> PaintMarks(YAxisRenderer& renderer);
    YAxisRendererOutput PlaceLabels(YAxisRenderer& renderer);
    void PaintLabels(const YAxisRendererOutput& output);
    /// Divides each cell between two labels into `parts` lines, of which every `majorEvery`th is a major one.
    std::vector<double> PaintGridOfMarks(const YAxisRenderer& scale, const YAxisRendererOutput& output, int parts,
                                         int majorEvery);
    /// The positions of the labels between which the grid divides the cells, with the nearest of their step beyond
    /// each end, whose cells reach into the view.
    std::vector<double> GetCellBounds(const YAxisRenderer& scale, const YAxisRendererOutput& output) const;
    /// The scale's numbers that label a view too narrow for the renderer, about one for each label spacing.
    ScaleNumbers GetScaleNumbers() const;
    void PaintScaleNumbers();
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
