// The grid's two passes. Both find the heights of the rigid rows first, then the widths of the columns, and last the
// heights of the plastic rows, which follow from those widths.

#include "gui/controls/LayoutArithmetic.h"
#include "gui/controls/YLayoutGrid.h"

namespace ondrima {
namespace {

constexpr YDirection kAcross = YDirection::Horizontal;
constexpr YDirection kDown = YDirection::Vertical;

/// Of a column that has no control to take a weight or a width from.
constexpr int kFillerWeight = 100;

// Empty cells, hidden controls and controls that span rows do not set a row's height. A spanning
// control gets the sum of its rows in GetSpannedHeight instead.
bool CountsForRowHeight(const YControl* control) {
    return control && control->IsVisible() && control->layoutHints.rowSpan <= 1;
}

// The width of a plastic control follows from the height of its row, so the row must have been
// measured before this is called.
int WidthInRow(YControl& control, int rowHeight, SizeComputer computer) {
    return control.flags.plastic ? control.ComputePlasticSizeWithFrame(kDown, rowHeight)
                                 : MeasureControl(control, kAcross, computer);
}

/// The height that a control has now, even if it is plastic.
int OwnHeight(const YControl& control) {
    return SaturatingInt(control.GetCurrentSize().height + 2 * std::int64_t{control.layoutHints.border.y});
}

}  // namespace

YRect YLayoutGrid::Arrange(const YRect& area) {
    MeasureRows(OwnHeight);
    // Has to come before the columns are worked out, since plastic controls in rigid rows turn the
    // new heights into widths.
    if (verticalFill) FillHeight(area.Height());

    GridColumns columns = GetColumnsToArrange();
    MakeRoomForFixedSpans(columns);
    columns.AlignGroups(columnSpanCount);
    columns.FillWidth(area.Width());
    MeasurePlasticRows(columns);

    YRect rest = area;
    for (int row = 0; row < rows.Count(); ++row) {
        // A row without height takes no gap, and its controls are not placed.
        if (rows[row].height <= 0) continue;
        PlaceRow(row, rest.TopLeft(), columns);
        // Each row also takes the gap below it. From a top of 0, rows of 20 and 30 with a spacing
        // of 5 start at 0 and 25, and the rest starts at 60.
        rest.top = SaturatingInt(std::int64_t{rest.top} + rows[row].height + GetSpacing());
    }
    return rest;
}

void YLayoutGrid::ComputeSize(LayoutSums& sums, SizeComputer computer) {
    MeasureRows([&](const YControl& control) { return MeasureControl(control, kDown, computer); });
    // Also true for a grid without rows. Either way there is no rigid height to start from, and
    // the grid asks for no room.
    if (std::ranges::all_of(rows, &Row::plastic)) return;

    GridColumns columns = GetNeededColumns(computer);
    MakeRoomForVisibleSpans(columns, computer);
    columns.WidenInProportion();
    MeasurePlasticRows(columns);
    columns.AlignGroups(columnSpanCount);

    const std::int64_t spacing = GetSpacing();
    // Starts one gap short, because every row below adds one. Rows of 20 and 30 with a spacing of
    // 5 give -5 + 25 + 35 = 55. Without any row of some height the sum stays at or below 0 and is
    // raised to 0.
    std::int64_t height = -spacing;
    for (const Row& row : rows)
        if (row.height > 0) height += row.height + spacing;
    sums.AddBand(YSide::Top, std::max(0, SaturatingInt(height)), GetSpacing(), columns.GetWidth(0, columnCount));
}

// The caller chooses the height: Arrange passes the one that a control has now, ComputeSize the
// one that its computer asks for. A row counts as plastic until a rigid control that counts is
// found, so a row with only empty cells or hidden controls stays plastic, at height 0.
template <class HeightOf>
void YLayoutGrid::MeasureRows(HeightOf heightOf) {
    for (Row& row : rows) {
        row.height = row.weight = 0;
        row.plastic = true;
        for (const YControl* control : row.cells) {
            if (!CountsForRowHeight(control)) continue;
            row.height = std::max(row.height, heightOf(*control));
            row.weight = std::max(row.weight, RatioOf(control->layoutHints, kDown));
            row.plastic &= control->flags.plastic;
        }
    }
}

void YLayoutGrid::FillHeight(int height) {
    const std::int64_t spacing = GetSpacing();
    // One gap is added because each row below takes one, although there is one gap fewer than
    // rows. With a height of 110, a spacing of 5, a fixed row of 20 and rows of weight 1 and 3,
    // the room is 115 - 25 - 5 - 5 = 80, shared as 20 and 60. The measured height of a weighted
    // row is not held back; its share replaces it.
    std::int64_t room = height + spacing;
    std::int64_t totalWeight = 0;
    for (const Row& row : rows) {
        totalWeight += row.weight;
        if (row.weight > 0)
            room -= spacing;
        else if (row.height > 0)
            room -= spacing + row.height;
    }
    RoomSharer spare(room, totalWeight);
    for (Row& row : rows)
        if (row.weight > 0) row.height = spare.Take(row.weight);
}

// Hidden controls count here, so that hiding one does not shift the columns.
GridColumns YLayoutGrid::GetColumnsToArrange() const {
    GridColumns columns(columnCount, GetSpacing());
    for (int index = 0; index < columnCount; ++index) {
        GridColumns::Column& column = columns[index];
        bool spanned = false;
        for (const Row& row : rows) {
            YControl* control = row.cells[index];
            // The final height of a plastic row follows from the columns, so it cannot help to set
            // them.
            if (!control || row.plastic) continue;
            const int ratio = RatioOf(control->layoutHints, kAcross);
            // A span gives its first column neither width nor weight here; MakeRoomForFixedSpans
            // deals with it once the single columns are known.
            if (GetColumnSpan(*control, index) > 1)
                spanned = true;
            else if (control->flags.plastic || ratio == 0)
                column.width = std::max(column.width, WidthInRow(*control, row.height, SizeComputer::Current));
            else
                column.weight = std::max(column.weight, ratio);
        }
        // Looks at the column before, which is already complete because the columns are worked out
        // from left to right. An empty column after one of width 60 gets the filler weight and so
        // takes spare width; an empty first column where no span starts stays at 0.
        const bool followsFixed = index > 0 && columns[index - 1].width > 0;
        if (column.width == 0 && column.weight == 0 && (spanned || followsFixed)) column.weight = kFillerWeight;
    }
    return columns;
}

void YLayoutGrid::MakeRoomForFixedSpans(GridColumns& columns) const {
    for (int index = 0; index < columnCount; ++index) {
        for (const Row& row : rows) {
            YControl* control = row.cells[index];
            // A span with a ratio takes whatever width its columns end up with, so only those
            // without one demand room.
            if (!control || RatioOf(control->layoutHints, kAcross) > 0) continue;
            if (const int span = GetColumnSpan(*control, index); span > 1)
                columns.MakeRoom(index, span, WidthInRow(*control, row.height, SizeComputer::Current));
        }
    }
}

GridColumns YLayoutGrid::GetNeededColumns(SizeComputer computer) const {
    GridColumns columns(columnCount, GetSpacing());
    for (int index = 0; index < columnCount; ++index) {
        GridColumns::Column& column = columns[index];
        for (const Row& row : rows) {
            YControl* control = row.cells[index];
            // Hidden controls are left out, so they do not add to the size that is asked for.
            if (!control || row.plastic || !control->IsVisible() || GetColumnSpan(*control, index) > 1) continue;
            // A control with a ratio gives both a width and a weight here, unlike in
            // GetColumnsToArrange, where it gives only the weight. WidenInProportion needs both.
            column.width = std::max(column.width, WidthInRow(*control, row.height, computer));
            if (!control->flags.plastic)
                column.weight = std::max(column.weight, RatioOf(control->layoutHints, kAcross));
        }
    }
    return columns;
}

void YLayoutGrid::MakeRoomForVisibleSpans(GridColumns& columns, SizeComputer computer) const {
    for (int index = 0; index < columnCount; ++index) {
        for (const Row& row : rows) {
            const YControl* control = row.cells[index];
            if (!control || row.plastic || !control->IsVisible()) continue;
            // Spans with a ratio count too, because the size asked for has to hold every visible
            // control.
            if (const int span = GetColumnSpan(*control, index); span > 1)
                columns.MakeRoom(index, span, MeasureControl(*control, kAcross, computer));
        }
    }
}

void YLayoutGrid::MeasurePlasticRows(const GridColumns& columns) {
    for (Row& row : rows) {
        if (!row.plastic) continue;
        // Drops the height from MeasureRows, which was only provisional. The row becomes as high
        // as its plastic controls need at the widths that the columns have now, so those must be
        // set before.
        row.height = 0;
        for (int index = 0; index < columnCount; ++index)
            if (YControl* control = row.cells[index]; CountsForRowHeight(control))
                row.height = std::max(row.height, control->ComputePlasticSizeWithFrame(kAcross, columns[index].width));
    }
}

int YLayoutGrid::GetSpannedHeight(const YControl& control, int row) const {
    // A description can give a span of 0, a negative one, or one that runs past the last row. Two
    // rows of 20 and 30 with a spacing of 5 give 55.
    const int span = std::clamp(control.layoutHints.rowSpan, 1, rows.Count() - row);
    std::int64_t height = std::int64_t{GetSpacing()} * (span - 1);
    for (int index = row; index < row + span; ++index) height += rows[index].height;
    return SaturatingInt(height);
}

void YLayoutGrid::PlaceRow(int row, YPoint start, const GridColumns& columns) {
    for (int index = 0; index < columnCount; ++index) {
        if (YControl* control = rows[row].cells[index]) {
            const YSize size{columns.GetWidth(index, GetColumnSpan(*control, index)), GetSpannedHeight(*control, row)};
            control->PlaceInRectangle(YRect::FromSize(start, size));
        }
        // Moves on for empty cells and for those that a span covers as well, so that each control
        // starts at the left edge of its own column.
        start.x = SaturatingInt(std::int64_t{start.x} + columns[index].width + GetSpacing());
    }
}

}  // namespace ondrima
