#include "gui/richtext/YSTMLTableRow.h"

#include <algorithm>

namespace ondrima {
namespace {

/// The width of which `share` percent come to at least `part`. A cell without a share asks for nothing.
int WidthToHold(int part, int share) {
    return share > 0 ? SaturatingInt((std::int64_t{part} * 100 + share - 1) / share) : 0;
}

}  // namespace

YSTMLTableRow::YSTMLTableRow(const YSTMLAttributes& attributes) {
    attributes.Read(u"height", heightSpec);
    attributes.Read(u"cellspaces", cellSpaces);
    frame.Read(attributes);
}

YSTMLTableCell& YSTMLTableRow::AddCell(const YSTMLAttributes& attributes) {
    return cells.emplace_back(attributes);
}

YSize YSTMLTableRow::Measure(const YSTMLContext& context, int width) const {
    if (heightSpec.IsFixed()) return {GetMinimalWidth(context), heightSpec.ResolveY(context.drawer)};

    const std::vector<int> shares = GetShares();
    const std::vector<int> widths = Distribute(context, width);
    int flexiblePart = 0;
    int highest = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const YSize size = cells[i].Measure(context, widths[i]);
        flexiblePart = std::max(flexiblePart, WidthToHold(size.width, shares[i]));
        highest = std::max(highest, size.height);
    }
    return {SaturatingSum(GetFixedPart(context), flexiblePart), SaturatingSum(highest, frame.GetInsets())};
}

int YSTMLTableRow::GetMinimalWidth(const YSTMLContext& context) const {
    const std::vector<int> shares = GetShares();
    int flexiblePart = 0;
    for (std::size_t i = 0; i < cells.size(); ++i)
        flexiblePart = std::max(flexiblePart, WidthToHold(cells[i].GetMinimalWidth(context), shares[i]));
    return SaturatingSum(GetFixedPart(context), flexiblePart);
}

int YSTMLTableRow::GetMinimalHeight(const YSTMLContext& context) const {
    if (heightSpec.IsFixed()) return heightSpec.ResolveY(context.drawer);
    int highest = 0;
    for (const YSTMLTableCell& cell : cells) highest = std::max(highest, cell.GetMinimalHeight(context));
    return SaturatingSum(highest, frame.GetInsets());
}

bool YSTMLTableRow::IsMultiLine() const {
    return std::ranges::any_of(cells, &YSTMLTableCell::IsMultiLine);
}

void YSTMLTableRow::Paint(const YSTMLContext& context, const YRect& rect, bool inverted) const {
    frame.Paint(context, rect, inverted);
    const YRect inside = frame.GetInside(rect);
    const std::vector<int> widths = Distribute(context, rect.Width());
    int left = inside.left;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i].Paint(context, YRect::FromSize({left, inside.top}, {widths[i], inside.Height()}), inverted);
        left = SaturatingInt(std::int64_t{left} + widths[i] + cellSpaces);
    }
}

int YSTMLTableRow::Arrange(const YSTMLContext& context, YSize available) {
    const std::vector<int> widths = Distribute(context, available.width);
    const int heightInside = SaturatingDifference(available.height, frame.GetInsets());
    int highest = 0;
    for (std::size_t i = 0; i < cells.size(); ++i)
        highest = std::max(highest, cells[i].Layout(context, {widths[i], heightInside}));

    const int content = SaturatingSum(highest, frame.GetInsets());
    if (!heightSpec.IsGiven()) return content;
    if (heightSpec.IsPercent()) return std::max(content, PercentOf(available.height, heightSpec.value));
    return std::max(content, std::min(available.height, heightSpec.ResolveY(context.drawer)));
}

std::vector<int> YSTMLTableRow::GetShares() const {
    std::int64_t unclaimed = 100;
    int cellsWithoutShare = 0;
    for (const YSTMLTableCell& cell : cells) {
        if (!cell.IsFlexible()) continue;
        unclaimed -= cell.GetShare();
        cellsWithoutShare += cell.GetShare() == 0;
    }

    std::vector<int> shares(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i].IsFlexible()) continue;
        shares[i] = cells[i].GetShare();
        if (shares[i] != 0) continue;
        // Dividing what is left each time hands the remainder to the last cells: 33, 33, 34.
        shares[i] = SaturatingInt(unclaimed / cellsWithoutShare--);
        unclaimed -= shares[i];
    }
    return shares;
}

int YSTMLTableRow::GetFixedPart(const YSTMLContext& context) const {
    std::int64_t width = frame.GetInsets() + cellSpaces * (std::ssize(cells) - 1);
    for (const YSTMLTableCell& cell : cells)
        if (!cell.IsFlexible()) width += cell.GetFixedWidth(context);
    return SaturatingInt(width);
}

std::vector<int> YSTMLTableRow::Distribute(const YSTMLContext& context, int width) const {
    const int flexiblePart = SaturatingDifference(width, GetFixedPart(context));
    const std::vector<int> shares = GetShares();
    std::vector<int> widths(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        widths[i] = cells[i].IsFlexible() ? PercentOf(flexiblePart, shares[i]) : cells[i].GetFixedWidth(context);
    return widths;
}

}  // namespace ondrima
