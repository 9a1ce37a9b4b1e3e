// The order of a tree's rows, and the ways to find one.

#include "gui/lists/YTreeControlBase.h"

#include <algorithm>

#include "gui/controls/YLayoutSide.h"
#include "gui/controls/YScrollBar.h"
#include "gui/controls/YStyle.h"

namespace ondrima {

YTreeControlBase::YTreeControlBase(YControl* parent, const YString& id)
    : YControl(parent, id),
      checkBoxSize(GetStyle().GetMetric(YStyleMetric::TreeItemCheckBoxSize)),
      scrollBar(AddLayout<YLayoutRight>().Add<YScrollBar>(u"VScrollBar")) {
    flags.pressedLook = false;
    scrollBar.OnNotify.Connect(this, &YTreeControlBase::OnScrollBarChange);
    SetControlType(YControlType::TreeControl);
    SetDefaultSize();
}

YTreeNode* YTreeControlBase::GetFirstNode() const {
    const auto lock = LockShared();
    // A hidden root has no row, so the rows begin with its first child, if it has one.
    return root && !showRoot ? root->GetFirstChild() : root.get();
}

YTreeNode* YTreeControlBase::GetLastNode() const {
    const auto lock = LockShared();
    YTreeNode* last = nullptr;
    // Starting at the top row gives the same last node with a shorter walk.
    for (YTreeNode* node = GetFirstVisibleNode(); node; node = GetNextVisibleNode(*node)) last = node;
    return last;
}

YTreeNode* YTreeControlBase::GetFirstVisibleNode() const {
    const auto lock = LockShared();
    return firstVisible ? firstVisible : GetFirstNode();
}

YTreeNode* YTreeControlBase::GetNextVisibleNode(YTreeNode& node) const {
    const auto lock = LockShared();
    if (YTreeNode* child = ShowsChildrenOf(node) ? node.GetFirstChild() : nullptr) return child;
    // With A open over A1 and A2, and B after A: A2 has no next sibling, so the climb to A finds
    // B. After the last row it runs past the root and gives null.
    for (const YTreeNode* above = &node; above; above = above->GetParent())
        if (YTreeNode* sibling = above->GetNextSibling()) return sibling;
    return nullptr;
}

YTreeNode* YTreeControlBase::GetPreviousVisibleNode(const YTreeNode& node) const {
    const auto lock = LockShared();
    // The way back: from B to A, then down to A2, the last child of an open node. A closed A would
    // itself be the answer, and a first child gives its parent.
    YTreeNode* previous = node.GetPreviousSibling();
    if (!previous) return node.GetParent();
    while (previous->IsOpen() && previous->GetLastChild()) previous = previous->GetLastChild();
    return previous;
}

YTreeNode* YTreeControlBase::GetNeighbour(YTreeNode& node, int direction) const {
    return direction > 0 ? GetNextVisibleNode(node) : GetPreviousVisibleNode(node);
}

YTreeNode* YTreeControlBase::SkipRows(YTreeNode* from, int count) const {
    const auto lock = LockShared();
    // A count of zero or less gives `from` itself, which GetNodeAtPoint needs for points above the
    // top row.
    for (; from && count > 0; --count) from = GetNextVisibleNode(*from);
    return from;
}

int YTreeControlBase::FindRow(YTreeNode* from, const YTreeNode* node, int lastIndex) const {
    const auto lock = LockShared();
    for (int index = 0; from && index <= lastIndex; ++index, from = GetNextVisibleNode(*from))
        if (from == node) return index;
    return -1;
}

int YTreeControlBase::CountRowsFrom(YTreeNode* from) const {
    const auto lock = LockShared();
    int count = 0;
    for (; from; from = GetNextVisibleNode(*from)) ++count;
    return count;
}

int YTreeControlBase::GetNodeIndex(const YTreeNode* node) const {
    // The walk does not enter closed nodes, so a node below one gives -1, which callers take as
    // having no row.
    return FindRow(GetFirstNode(), node, std::numeric_limits<int>::max());
}

YTreeNode* YTreeControlBase::GetNodeAt(int index) const {
    return SkipRows(GetFirstNode(), index);
}

int YTreeControlBase::GetVisibleIndex(const YTreeNode* node) const {
    // Index `visibleRows` is included for a row that is cut off at the bottom.
    return FindRow(GetFirstVisibleNode(), node, visibleRows);
}

YTreeNode* YTreeControlBase::GetNodeAtPoint(int y) const {
    // With a client top of 5 and rows of 20, y = 47 gives 42 / 20 = 2, the third row shown.
    return SkipRows(GetFirstVisibleNode(), SaturatingDifference(y, GetClientRect().top) / GetRowHeight());
}

std::optional<YRect> YTreeControlBase::GetItemRect(const YTreeNode* node) const {
    const int index = GetVisibleIndex(node);
    return index >= 0 ? std::optional(GetRowRect(index)) : std::nullopt;
}

YRect YTreeControlBase::GetRowRect(int visibleIndex) const {
    const YRect& client = GetClientRect();
    // Computed in 64 bits, as the product may not fit an int.
    const int top = SaturatingInt(client.top + std::int64_t{visibleIndex} * GetRowHeight());
    return YRect::FromSize({client.left, top}, {client.Width(), GetRowHeight()});
}

YContentDataRef YTreeControlBase::GetDefaultItemContent() const {
    const auto lock = LockShared();
    return defaultItemContent;
}

void YTreeControlBase::SetDefaultItemContent(YContentDataRef content) {
    const auto lock = LockExclusive();
    // Never left null, so that a node without content still has something to draw.
    defaultItemContent = content ? std::move(content) : CreateTextContent({});
    Invalidate();
}

void YTreeControlBase::SetItemHeight(int height) {
    const auto lock = LockExclusive();
    // The height is stored in either case; without an open window the selection and the top row
    // are kept.
    if (std::exchange(itemHeight, height) == height || !IsWindowOpen()) return;
    selected = firstVisible = nullptr;
    Redraw();
}

int YTreeControlBase::GetRowHeight() const {
    // At least one, because GetNodeAtPoint and UpdateScrollBar divide by it.
    return std::max(itemHeight ? ScaleY(*itemHeight) : GetStyle().GetMetric(YStyleMetric::DefaultTreeItemHeight), 1);
}

}  // namespace ondrima
