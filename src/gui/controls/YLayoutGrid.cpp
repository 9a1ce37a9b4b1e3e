/*
 * Keeps the table: a list of rows, the number of columns in use, and the cursor at which the next
 * control lands. AddControl fills the cursor's cell and steps on; spans and empty cells are just
 * further steps. The cursor's row may equal the row count, which means that the next step has to
 * append a row first. Removing controls, rows or columns therefore has to leave the cursor within
 * that range.
 */
#include "gui/controls/YLayoutGrid.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/text/YXmlItem.h"

namespace ondrima {

YLayoutGrid::YLayoutGrid(YControl& owner, int columnCount, int rowCount) : YLayout(owner) {
    SetColumnCount(columnCount);
    rows.Resize(rowCount);
}

void YLayoutGrid::AddControl(YControl& control) {
    AttachControl(control);
    control.layoutHints.columnSpan = control.layoutHints.rowSpan = 1;
    // Checked only after attaching, because taking the control from its old cell in this grid can
    // drop a row and move the cursor up.
    if (cursorRow == rows.Count()) AppendRow();
    // The cell already holds the new control, so only the former one's list entry and link are
    // left to undo.
    if (YControl* former = std::exchange(rows[cursorRow].cells[cursorColumn], &control))
        YLayout::RemoveControl(*former);
    NextCell();
}

void YLayoutGrid::RemoveControl(YControl& control) {
    YLayout::RemoveControl(control);
    const int row = rows.IndexWhere([&](const Row& r) { return std::ranges::count(r.cells, &control) > 0; });
    // A control whose row was dropped by SetRowCount has no cell, and is only detached.
    if (row < 0) return;

    auto& cells = rows[row].cells;
    *std::ranges::find(cells, &control) = nullptr;
    if (std::ranges::any_of(cells, std::identity{})) return;
    rows.RemoveAt(row);
    cursorRow = std::max(cursorRow - 1, 0);
}

void YLayoutGrid::SpanColumns(YControl& control, int span) {
    control.layoutHints.columnSpan = std::max(span, 1);
    // AddControl has already moved the cursor by one cell, so a span of 3 takes two more steps.
    AddCells(control.layoutHints.columnSpan - 1);
}

void YLayoutGrid::NextCell() {
    if (cursorRow == rows.Count()) AppendRow();
    // The end of the last row leaves the cursor at the row count; no row is made until one is
    // needed.
    if (++cursorColumn < columnCount) return;
    ++cursorRow;
    cursorColumn = 0;
}

void YLayoutGrid::AddCells(int count) {
    for (int cell = 0; cell < count; ++cell) NextCell();
}

void YLayoutGrid::AppendRow() {
    rows.Append({});
    cursorRow = rows.Count() - 1;
    cursorColumn = 0;
}

void YLayoutGrid::SetColumnCount(int count) {
    columnCount = std::clamp(count, 1, GridColumns::kMaxCount);

    // Collected first, because RemoveControl can delete a row, which must not happen while the
    // rows are being walked.
    std::vector<YControl*> dropped;
    for (const Row& row : rows)
        std::copy_if(row.cells.begin() + columnCount, row.cells.end(), std::back_inserter(dropped), std::identity{});
    for (YControl* control : dropped) RemoveControl(*control);

    // Going back to the last column would have the next control replace the one that stands there.
    if (cursorColumn >= columnCount) {
        cursorRow = std::min(cursorRow + 1, rows.Count());
        cursorColumn = 0;
    }
}

void YLayoutGrid::SetRowCount(int count) {
    rows.Resize(count);
    cursorRow = std::min(cursorRow, rows.Count());
    if (count < 0) ThrowIndexOutOfRange();
}

// Descriptions give the flag in 8 bits and the spans in 16.
void YLayoutGrid::LoadXml(const YXmlItem& element) {
    YLayout::LoadXml(element);
    SetColumnCount(element.GetAttributeInt(u"columns", columnCount));
    SetRowCount(element.GetAttributeInt(u"rows", rows.Count()));
    // Only the low 8 bits count, so 256 reads as off.
    verticalFill = static_cast<std::uint8_t>(element.GetAttributeInt(u"verticalfill", verticalFill)) != 0;
    columnSpanCount = element.GetAttributeInt(u"columnspancount", columnSpanCount);
}

void YLayoutGrid::LoadControlXml(YControl& control, const YXmlItem& element) {
    SpanColumns(control, static_cast<std::int16_t>(element.GetAttributeInt(u"hspan", 1)));
    control.layoutHints.rowSpan = static_cast<std::int16_t>(element.GetAttributeInt(u"vspan", 1));
}

YGrowDirections YLayoutGrid::GetGrowDirections() const {
    YGrowDirections growth;
    for (const Row& row : rows)
        for (YControl* control : row.cells)
            if (control) growth = growth | GrowthOf(*control);
    // Without verticalFill, Arrange does not stretch the rows, so extra height would be of no use.
    return {growth.width, growth.height && verticalFill};
}

int YLayoutGrid::GetColumnSpan(const YControl& control, int column) const {
    // Cuts a span off at the last column: 3 from column 2 of 4 gives 2. The column must be below
    // columnCount, or the bounds would cross.
    return std::clamp(control.layoutHints.columnSpan, 1, columnCount - column);
}

}  // namespace ondrima
