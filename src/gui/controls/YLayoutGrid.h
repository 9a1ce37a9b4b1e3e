#pragma once

#include <array>

#include "gui/controls/GridColumns.h"
#include "gui/controls/YLayout.h"

namespace ondrima {

/// Lines its controls up in a table at the top of its area, and passes on what lies below. Controls are added in
/// reading order, at a cursor; rows come as they are needed. Columns share the spare width by their controls' ratios.
///
///     auto& grid = panel.AddLayout<YLayoutGrid>(2);
///     grid.SpanColumns(grid.Add<YStatic>(u"Title", title), 2);
///     grid.NextCell();  // Stays empty.
///     grid.Add<YButton>(u"Reset", reset);
class YLayoutGrid final : public YLayout {
public:
    /// There are 1 to 32 columns.
    explicit YLayoutGrid(YControl& owner, int columnCount = 1, int rowCount = 0);

    /// Rows share the spare height, as columns do the width.
    bool verticalFill = false;
    /// If above 0, columns this far apart are kept in line with each other.
    int columnSpanCount = 0;

    /// The control takes the cursor's cell, from the one that it may hold, and the cursor moves on.
    void AddControl(YControl& control) override;
    /// A row that is left empty goes, too.
    void RemoveControl(YControl& control) override;
    /// Lets the control that was just added cover that many columns, and moves the cursor past them.
    void SpanColumns(YControl& control, int span);

    /// Leaves a cell empty.
    void NextCell();
    void AddCells(int count);
    /// Moves the cursor to a new last row.
    void AppendRow();

    int GetColumnCount() const { return columnCount; }
    int GetRowCount() const { return rows.Count(); }
    /// The controls of dropped columns leave the grid.
    void SetColumnCount(int count);
    /// The controls of dropped rows stay attached, without a cell. Throws for a negative count.
    void SetRowCount(int count);

    void LoadXml(const YXmlItem& element) override;
    /// Reads "hspan" and "vspan". The cells below a control that spans rows are not skipped.
    void LoadControlXml(YControl& control, const YXmlItem& element) override;

    YRect Arrange(const YRect& area) override;
    YGrowDirections GetGrowDirections() const override;

private:
    struct Row {
        /// A control stands in the top left one of the cells that it spans.
        std::array<YControl*, GridColumns::kMaxCount> cells{};
        // Worked out anew by each pass.
        int height = 0;
        int weight = 0;
        bool plastic = false;  ///< No rigid control gives it a height, which then follows from the columns' widths.
    };

    int GetColumnSpan(const YControl& control, int column) const;

    // The steps of the two passes (YLayoutGridSizing.cpp).
    void ComputeSize(LayoutSums& sums, SizeComputer computer) override;
    template <class HeightOf>
    void MeasureRows(HeightOf heightOf);
    void FillHeight(int height);
    GridColumns GetColumnsToArrange() const;
    void MakeRoomForFixedSpans(GridColumns& columns) const;
    GridColumns GetNeededColumns(SizeComputer computer) const;
    void MakeRoomForVisibleSpans(GridColumns& columns, SizeComputer computer) const;
    void MeasurePlasticRows(const GridColumns& columns);
    int GetSpannedHeight(const YControl& control, int row) const;
    void PlaceRow(int row, YPoint start, const GridColumns& columns);

    YList<Row> rows;
    int columnCount = 1;
    int cursorRow = 0;  ///< The row count, when the next control starts a new row.
    int cursorColumn = 0;
};

}  // namespace ondrima
