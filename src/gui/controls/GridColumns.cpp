/*
 * Adjusts a grid's column widths in separate steps, each of which treats weight 0 as fixed and
 * splits among the other columns by weight. Sums run in 64 bits and are cut to the range of int
 * only when they become a width, so large widths saturate instead of wrapping round.
 */
#include "gui/controls/GridColumns.h"

#include "gui/controls/LayoutArithmetic.h"

namespace ondrima {
namespace {

using Column = GridColumns::Column;

std::int64_t TotalWidth(std::span<const Column> columns) {
    std::int64_t total = 0;
    for (const Column& column : columns) total += column.width;
    return total;
}

std::int64_t FixedWidth(std::span<const Column> columns) {
    std::int64_t total = 0;
    for (const Column& column : columns) total += column.weight == 0 ? column.width : 0;
    return total;
}

std::int64_t TotalWeight(std::span<const Column> columns) {
    std::int64_t total = 0;
    for (const Column& column : columns) total += column.weight;
    return total;
}

// Needs at least one column. The first takes the remainder: 11 pixels over three columns add 5, 3
// and 3.
void WidenEvenly(std::span<Column> columns, int extra) {
    const int count = static_cast<int>(columns.size());
    for (Column& column : columns) column.width += extra / count;
    columns.front().width += extra % count;
}

}  // namespace

int GridColumns::GetWidth(int first, int span) const {
    return SaturatingInt(TotalWidth(std::span(columns).subspan(first, span)) + std::int64_t{spacing} * (span - 1));
}

void GridColumns::MakeRoom(int first, int span, int need) {
    const std::span<Column> spanned = All().subspan(first, span);
    const auto weighted = std::find_if(spanned.begin(), spanned.end(), [](Column c) { return c.weight > 0; });
    const bool allFixed = weighted == spanned.end();
    const std::int64_t lack = need - TotalWidth(allFixed ? spanned : std::span(spanned.begin(), weighted + 1));
    if (lack <= 0) return;
    if (allFixed) return WidenEvenly(spanned, SaturatingInt(lack));

    const int shared = SaturatingInt(need - FixedWidth(spanned));
    const std::int64_t totalWeight = TotalWeight(spanned);
    // A fixed column has a proportion of 0, so the max leaves it alone. For a need of 300 with 60
    // fixed, weights 1 and 3 ask for 60 and 180.
    for (Column& column : spanned)
        column.width = std::max(column.width, Proportion(shared, column.weight, totalWeight));
}

void GridColumns::AlignGroups(int period) {
    if (period >= count) return;
    for (int group = 0; group < period; ++group) {
        int widest = 0;
        bool anyFixed = false;
        for (int index = group; index < count; index += period) {
            widest = std::max(widest, columns[index].width);
            anyFixed |= columns[index].weight == 0;
        }
        if (!anyFixed) continue;
        // Naming only the width resets the weight to 0, so the column is fixed from here on and
        // FillWidth passes it by.
        for (int index = group; index < count; index += period)
            if (columns[index].weight > 0) columns[index] = {.width = widest};
    }
}

void GridColumns::FillWidth(int width) {
    RoomSharer spare(width - std::int64_t{spacing} * (count - 1) - FixedWidth(All()), TotalWeight(All()));
    for (Column& column : All())
        if (column.weight > 0) column.width = spare.Take(column.weight, column.width);
}

void GridColumns::WidenInProportion() {
    const std::int64_t totalWeight = TotalWeight(All());
    // Becomes the smallest common width in which each column's share covers what it has: widths 50
    // and 90 with weights 1 and 3 ask for 200 and 120, so 200 gives 50 and 150.
    int shared = 0;
    for (const Column& column : All())
        if (column.weight > 0) shared = std::max(shared, Proportion(column.width, totalWeight, column.weight));
    for (Column& column : All())
        if (column.weight > 0) column.width = Proportion(shared, column.weight, totalWeight);
}

}  // namespace ondrima
