// Selecting, scrolling, opening and removing in a tree.

#include <algorithm>

#include "base/core/YList.h"
#include "gui/controls/YScrollBar.h"
#include "gui/lists/ScrollBarBesideRows.h"
#include "gui/lists/YTreeControlBase.h"

namespace ondrima {
namespace {

bool IsInSubtree(const YTreeNode* node, const YTreeNode& top) {
    return node && (node == &top || node->IsBelow(top));
}

/// In the order of all the nodes that exist, open or not. Null for the root.
YTreeNode* GetNodeBefore(const YTreeNode& node) {
    YTreeNode* before = node.GetPreviousSibling();
    if (!before) return node.GetParent();
    while (before->IsListed() && before->GetLastChild()) before = before->GetLastChild();
    return before;
}

}  // namespace

void YTreeControlBase::SetRootNode(std::unique_ptr<YTreeNode> node) {
    const auto lock = LockExclusive();
    // Cleared before the old nodes are deleted, as both point into them.
    selected = firstVisible = nullptr;
    root = std::move(node);
    if (IsWindowOpen()) Redraw();
}

void YTreeControlBase::SetSelectedItem(YTreeNode* node, bool notify) {
    const auto lock = LockExclusive();
    if (node == selected) return;
    // Both the row left and the row entered need painting; a node out of view has no rectangle and
    // is passed over.
    InvalidateItem(std::exchange(selected, node));
    InvalidateItem(selected);
    if (notify) OnSelect.Post({this});
}

void YTreeControlBase::InvalidateItem(const YTreeNode* node) {
    const auto lock = LockExclusive();
    if (const auto row = node ? GetItemRect(node) : std::nullopt) InvalidateRect(*row);
}

void YTreeControlBase::SetFirstVisibleNode(YTreeNode* node) {
    const auto lock = LockExclusive();
    if (!HasRoom() || !node || node == GetFirstVisibleNode() || IsHiddenRoot(node)) return;
    firstVisible = node;
    // The ancestors must be open before Redraw, because UpdateScrollBar drops a top node that has
    // no row. It may also move the top back up to fill the view.
    for (YTreeNode* above = node->GetParent(); above; above = above->GetParent()) above->SetOpen(true);
    Redraw();
    OnScroll.Post({this});
}

void YTreeControlBase::EnsureVisible(YTreeNode* node) {
    const auto lock = LockExclusive();
    if (!node) return;
    const int index = GetNodeIndex(node);
    const int top = GetNodeIndex(GetFirstVisibleNode());
    // The view may be lower than a single row.
    const int rows = std::max(visibleRows, 1);
    // With 5 rows, the top at index 4 and the node at 11, the distance of 7 is too far, so row 11
    // - 5 + 1 = 7 goes to the top and the node becomes the last whole row. A node above the view,
    // or below a closed one, goes to the top itself.
    if (index < 0 || index < top)
        SetFirstVisibleNode(node);
    else if (index - top >= rows)
        SetFirstVisibleNode(GetNodeAt(index - rows + 1));
}

void YTreeControlBase::OnScrollBarChange() {
    const auto lock = LockExclusive();
    SetFirstVisibleNode(GetNodeAt(scrollBar.GetScrollPosition()));
}

void YTreeControlBase::MoveSelectionByPage(int direction) {
    const auto lock = LockExclusive();
    if (!selected) return;
    YTreeNode* target = selected;
    // Stops early where the rows end, so a page of 10 with 3 rows left moves by 3.
    for (int row = 0; row < visibleRows; ++row) {
        YTreeNode* next = GetNeighbour(*target, direction);
        if (!next) break;
        target = next;
    }
    // Silent here, so that the event comes after the scrolling.
    SetSelectedItem(target, false);
    EnsureVisible(target);
    OnSelect.Post({this});
}

void YTreeControlBase::ToggleNode(YTreeNode& node) {
    const auto lock = LockExclusive();
    if (node.IsLeaf()) return;
    if (node.IsOpen()) {
        LeaveSubtree(node, true);
        node.SetOpen(false);
    } else {
        node.SetOpen(true);
        // As much of what has opened as fits, with the node itself in view.
        EnsureVisible(node.GetLastChild());
        // The node comes last and wins. With 5 rows, the top at 0, the node at index 2 and 8
        // closed children after it, the last child moves the top to 6, and this moves it back to
        // 2.
        EnsureVisible(&node);
    }
    Redraw();
    PostItemOpen(node);
}

void YTreeControlBase::ToggleItemCheck(YTreeNode& node) {
    const auto lock = LockExclusive();
    if (!node.enabled) return;
    // Only Off turns to On; any other state turns to Off.
    node.check = node.check == YCheckBoxState::Off ? YCheckBoxState::On : YCheckBoxState::Off;
    InvalidateItem(&node);
    PostItemCheck(node);
}

void YTreeControlBase::LeaveSubtree(YTreeNode& node, bool notify) {
    if (selected && selected->IsBelow(node)) SetSelectedItem(&node, notify);
    if (firstVisible && firstVisible->IsBelow(node)) firstVisible = nullptr;
}

void YTreeControlBase::RemoveNode(YTreeNode& node, bool notify) {
    const auto lock = LockExclusive();
    if (!root || !IsInSubtree(&node, *root)) ThrowIndexOutOfRange();
    // Must come before the deletion, while the node before can still be found from this one.
    if (IsInSubtree(selected, node)) SetSelectedItem(GetNodeBefore(node), notify);
    if (IsInSubtree(firstVisible, node)) firstVisible = nullptr;
    if (YTreeNode* above = node.GetParent())
        above->DeleteChild(node);
    else
        root.reset();
    Redraw();
}

void YTreeControlBase::RemoveChildNodes(YTreeNode& node) {
    const auto lock = LockExclusive();
    // Comes first, since afterwards the selection and the top row could point to deleted nodes.
    LeaveSubtree(node, false);
    node.DeleteChildren();
}

void YTreeControlBase::Redraw() {
    const auto lock = LockExclusive();
    UpdateScrollBar();
    Invalidate();
}

void YTreeControlBase::Arrange() {
    const auto lock = LockExclusive();
    YControl::Arrange();
    FitScrollBarBesideRows(scrollBar, GetClientRect());
    UpdateScrollBar();
}

void YTreeControlBase::UpdateScrollBar() {
    // The owner, or a state file, may have closed a node around the top row.
    if (firstVisible && GetNodeIndex(firstVisible) < 0) firstVisible = nullptr;
    if (!HasRoom()) return;
    // Noted before a first selection is made below. Once laid out, a redraw does not scroll to an
    // existing selection, so the user can scroll it out of view.
    const bool revealSelection = !selected || !IsLaidOut();
    if (!selected) selected = GetFirstNode();
    visibleRows = GetClientRect().Height() / GetRowHeight();
    if (visibleRows == 0) return;

    ClampFirstVisible();
    if (revealSelection) EnsureVisible(selected);
    // With 30 rows, 10 of them fitting and the top at index 12, this gives the range 0 to 29,
    // position 12 and a page of 10. OnScrollBarChange reads the position back as a row index.
    scrollBar.SetRange(0, CountVisibleNodes() - 1, GetNodeIndex(GetFirstVisibleNode()), visibleRows);
}

void YTreeControlBase::ClampFirstVisible() {
    if (!firstVisible) return;
    // With 10 rows fitting and 7 from the top row on, 3 are empty and the top moves back by 3.
    // Each step back adds one row, so counting once is enough.
    for (int emptyRows = visibleRows - CountRowsFrom(firstVisible); emptyRows > 0; --emptyRows) {
        YTreeNode* previous = GetPreviousVisibleNode(*firstVisible);
        if (!previous || IsHiddenRoot(previous)) return;
        firstVisible = previous;
    }
}

}  // namespace ondrima
