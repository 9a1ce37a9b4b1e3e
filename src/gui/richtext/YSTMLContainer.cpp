/*
 * Stacks child items from top to bottom and passes each operation on to them. Widths combine by
 * the maximum and heights by a saturating sum, so a very tall text stops at the limit instead of
 * wrapping round. Arrange lays the children out, and Paint then places them by their heights.
 */
#include "gui/richtext/YSTMLContainer.h"

#include <algorithm>

namespace ondrima {

YSTMLContainer::YSTMLContainer(const YSTMLContainer& other) : YSTMLItem(other) {
    children.reserve(other.children.size());
    // Clone keeps the actual kind of each child, and the copy owns its own items.
    for (const auto& child : other.children) children.push_back(child->Clone());
}

std::unique_ptr<YSTMLItem> YSTMLContainer::Clone() const {
    return std::make_unique<YSTMLContainer>(*this);
}

YSize YSTMLContainer::Measure(const YSTMLContext& context, int width) const {
    YSize total;
    for (const auto& child : children) {
        const YSize size = child->Measure(context, width);
        total = {std::max(total.width, size.width), SaturatingSum(total.height, size.height)};
    }
    return total;
}

int YSTMLContainer::GetMinimalWidth(const YSTMLContext& context) const {
    int widest = 0;
    for (const auto& child : children) widest = std::max(widest, child->GetMinimalWidth(context));
    return widest;
}

int YSTMLContainer::GetMinimalHeight(const YSTMLContext& context) const {
    int total = 0;
    for (const auto& child : children) total = SaturatingSum(total, child->GetMinimalHeight(context));
    return total;
}

bool YSTMLContainer::IsMultiLine() const {
    return std::ranges::any_of(children, &YSTMLItem::IsMultiLine);
}

void YSTMLContainer::Paint(const YSTMLContext& context, const YRect& rect, bool inverted) const {
    int top = rect.top;
    for (const auto& child : children) {
        const int next = SaturatingSum(top, child->GetHeight());
        // The bottom edge is inclusive. From top 10, children 20 and 5 high get rows 10 to 29 and
        // 30 to 34.
        child->Paint(context, {rect.left, top, rect.right, SaturatingDifference(next, 1)}, inverted);
        top = next;
    }
}

int YSTMLContainer::Arrange(const YSTMLContext& context, YSize available) {
    int used = 0;
    for (const auto& child : children) {
        // Each child is offered what those above it left: of 100, after one that used 30, the next
        // gets 70.
        const YSize left{available.width, SaturatingDifference(available.height, used)};
        used = SaturatingSum(used, child->Layout(context, left));
    }
    // Children may use more than there is, but the height reported is capped at the available one.
    return std::min(used, available.height);
}

}  // namespace ondrima
