#pragma once

#include <deque>

#include "gui/richtext/YSTMLTableCell.h"

namespace ondrima {

/// `<tr>`: cells side by side. There is no table: each row divides its own width, so rows line up only as far as the
/// widths of their cells agree.
class YSTMLTableRow final : public YSTMLItem {
public:
    explicit YSTMLTableRow(const YSTMLAttributes& attributes = YSTMLAttributes());

    /// The cell keeps its address.
    YSTMLTableCell& AddCell(const YSTMLAttributes& attributes = YSTMLAttributes());
    /// Null in a row without cells.
    YSTMLTableCell* GetLastCell() { return cells.empty() ? nullptr : &cells.back(); }

    std::unique_ptr<YSTMLItem> Clone() const override { return std::make_unique<YSTMLTableRow>(*this); }
    YSize Measure(const YSTMLContext& context, int width) const override;
    int GetMinimalWidth(const YSTMLContext& context) const override;
    int GetMinimalHeight(const YSTMLContext& context) const override;
    bool IsMultiLine() const override;
    void Paint(const YSTMLContext& context, const YRect& rect, bool inverted) const override;

private:
    int Arrange(const YSTMLContext& context, YSize available) override;
    /// For each cell, its percentage of the width that the fixed part leaves; 0 for one that is not flexible.
    std::vector<int> GetShares() const;
    /// The frame, the spaces between the cells, and the cells that are not flexible.
    int GetFixedPart(const YSTMLContext& context) const;
    /// The width of each cell in a row of that width. It is negative where nothing is left.
    std::vector<int> Distribute(const YSTMLContext& context, int width) const;

    std::deque<YSTMLTableCell> cells;
    YSTMLSize heightSpec;
    YSTMLFrame frame;
    std::int16_t cellSpaces = 0;
};

}  // namespace ondrima
