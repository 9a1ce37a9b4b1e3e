// What a tree's rows look like, and what the mouse and the keys do to them.

#include "base/core/YException.h"
#include "base/text/YXmlItem.h"
#include "gui/controls/UsageHelp.h"
#include "gui/controls/YScrollBar.h"
#include "gui/controls/YStyle.h"
#include "gui/graphics/DrawStateScope.h"
#include "gui/lists/YTreeControlBase.h"

namespace ondrima {
namespace {

using Type = YSystemEvent::Type;

// Pixels, which the style does not scale. Left of each node lies a column for each of its levels.
constexpr int kMargin = 2;
constexpr int kIndentation = 14;  ///< The width of a column.
constexpr int kLineOffset = 5;    ///< Of the vertical line in its column.
constexpr int kLineGap = 4;       ///< Between the horizontal line and the node.
constexpr int kExpandBoxSize = 9;
constexpr int kCheckBoxGap = 4;

bool IsTreeKey(YKey key) {
    using enum YKey;
    // Left and Right stay with the base class.
    return key == Enter || key == Space || (IsScrollKey(key) && key != Left && key != Right);
}

}  // namespace

YSize YTreeControlBase::GetContentSize() {
    return {0, SaturatingInt(std::int64_t{minVisibleRows} * GetRowHeight())};
}

int YTreeControlBase::GetIndentX(const YTreeNode& node) const {
    // A shown root needs a column of its own for its lines and expander. A node of depth 1 begins
    // 2 + 2 * 14 = 30 pixels in, or 16 with the root hidden.
    const int level = node.GetDepth() + (showRoot ? 1 : 0);
    return GetClientRect().left + kMargin + level * kIndentation;
}

YRect YTreeControlBase::GetCheckBoxRect(const YTreeNode& node, int rowTop) const {
    // Centred in the row: a height of 20 and a box of 13 leave 10 - 6 = 4 pixels above it.
    const int top = SaturatingSum(rowTop, GetRowHeight() / 2 - checkBoxSize / 2);
    return YRect::FromSize({GetIndentX(node), top}, {checkBoxSize, checkBoxSize});
}

void YTreeControlBase::PaintText(YDrawer& drawer) {
    const auto lock = LockShared();
    const YRect clip = drawer.GetClipRect().Intersection(GetClientRect());
    YTreeNode* node = GetFirstVisibleNode();
    // Goes one row past those that fit whole, for the one cut off at the bottom.
    for (int index = 0; node && index <= visibleRows; ++index, node = GetNextVisibleNode(*node)) {
        const YRect row = GetRowRect(index);
        // Rows outside the clip still have to be walked over, as a row is found only through the
        // one before.
        if (!row.Intersects(clip)) continue;
        const YClipRectangleSaver clipped(drawer, row.Intersection(clip));
        PaintItem(drawer, row.Shrunk(kMargin, 0), *node);
    }
}

void YTreeControlBase::PaintItem(YDrawer& drawer, const YRect& rect, YTreeNode& node) {
    YDrawState drawState = GetDrawState();
    // A row looks disabled if either the control or its node is.
    drawState.enabled = drawState.enabled && node.enabled;
    const DrawStateScope rowState(drawer, drawState);

    // The highlight begins in the gap before the node, so that it leaves its lines and expander clear.
    const bool isSelected = &node == selected;
    const YRect highlight{GetIndentX(node) - kLineGap / 2, rect.top, rect.right, rect.bottom};
    // A disabled node can be selected, but shows just the cursor.
    GetStyle().DrawItemBackground(
        *this, drawer, highlight,
        {.enabled = node.enabled, .selected = isSelected && node.enabled, .cursor = isSelected});
    PaintConnectors(drawer, rect, node);

    const YRect checkBox = GetCheckBoxRect(node, rect.top);
    // A check box moves the content right: a node at 30 with a box of 13 has its content at 30 +
    // 13 + 4 = 47.
    const int contentLeft = ShowsCheckBox(node) ? SaturatingSum(checkBox.right, kCheckBoxGap) : GetIndentX(node);
    if (const YContentDataRef content = node.GetContent(*this))
        content->Draw(drawer, {contentLeft, rect.top, rect.right, rect.bottom});
    if (ShowsCheckBox(node)) GetStyle().DrawCheckIcon(*this, drawer, node.check, checkBox);
}

void YTreeControlBase::PaintConnectors(YDrawer& drawer, const YRect& rect, YTreeNode& node) {
    YStyle& style = GetStyle();
    const int indent = GetIndentX(node);
    // The point in the node's own column where its lines meet and its expander is centred. A node
    // at 30 has it at 30 - 14 + 5 = 21, and its horizontal line ends at 26.
    const YPoint joint{indent - kIndentation + kLineOffset, rect.Center().y};
    // Nothing lies above the first row for its line to come from.
    const int lineTop = &node == GetFirstNode() ? joint.y : rect.top;
    // Runs on to the next row only if a sibling follows; else it ends at the joint.
    style.DrawTreeLine(*this, drawer, {joint.x, lineTop}, {joint.x, node.GetNextSibling() ? rect.bottom : joint.y});
    style.DrawTreeLine(*this, drawer, joint, {indent - kLineGap, joint.y});
    if (!node.IsLeaf()) {
        // Half of 9 is 4, so a joint at 21 gives a box from 17 up to 26, with the joint in its
        // middle pixel.
        const YPoint corner = joint - YPoint{kExpandBoxSize / 2, kExpandBoxSize / 2};
        const YRect box{corner.x, corner.y, corner.x + kExpandBoxSize, corner.y + kExpandBoxSize};
        style.DrawTreeExpander(*this, drawer, box, joint, node.IsOpen());
    }

    // The lines that pass this row on their way to an ancestor's next sibling.
    int x = joint.x;
    for (const YTreeNode* above = node.GetParent(); above; above = above->GetParent()) {
        // One column to the left is the joint of the parent, at 21 - 14 = 7 for the node at 30.
        x -= kIndentation;
        if (above->GetNextSibling()) style.DrawTreeLine(*this, drawer, {x, rect.top}, {x, rect.bottom});
    }
}

YTreeNode* YTreeControlBase::GetCheckBoxNodeAt(YPoint point) const {
    const auto lock = LockShared();
    YTreeNode* node = GetNodeAtPoint(point.y);
    if (!node || !ShowsCheckBox(*node)) return nullptr;
    const int left = GetIndentX(*node);
    // Only x is compared, so the whole height of the row counts, not just that of the box.
    return point.x >= left && point.x - left <= checkBoxSize ? node : nullptr;
}

YTreeNode* YTreeControlBase::GetExpandBoxNodeAt(YPoint point) const {
    const auto lock = LockShared();
    YTreeNode* node = GetNodeAtPoint(point.y);
    if (!node) return nullptr;
    const int right = GetIndentX(*node);
    // The target is the whole column left of the node, 14 pixels rather than the 9 of the box, at
    // the full height of the row. Its right edge is also the first pixel of a check box, which
    // ProcessEvent asks first.
    return point.x >= right - kIndentation && point.x <= right && !node->IsLeaf() ? node : nullptr;
}

YMouseCursor YTreeControlBase::GetMouseCursor(YPoint local) {
    if (GetCheckBoxNodeAt(local) || GetExpandBoxNodeAt(local)) return YStdCursor::Link;
    return YControl::GetMouseCursor(local);
}

bool YTreeControlBase::ProcessEvent(YSystemEvent& event) {
    const auto lock = LockShared();
    if (!root) return YControl::ProcessEvent(event);

    const YPoint point = ToLocal(event.position);
    const bool twice = event.type == Type::LeftDoubleClick;
    // Clicks outside the client area are kept out here, because GetNodeAtPoint gives the top row
    // for a point above it.
    if ((event.type == Type::LeftButtonDown || twice) && GetClientRect().Contains(point)) {
        if (!ClickCheckBox(point) && !ClickExpandBox(point)) ClickRow(point, twice);
    } else if (event.type == Type::MouseWheel) {
        TurnWheel(event);
    } else if ((event.type == Type::KeyDown || event.type == Type::KeyUp) && IsTreeKey(event.key)) {
        // The release of a tree key is consumed too, without doing anything, so that the base
        // class does not see half of a key stroke.
        if (event.type == Type::KeyDown) PressKey(event.key);
    } else {
        return YControl::ProcessEvent(event);
    }
    return true;
}

bool YTreeControlBase::ClickCheckBox(YPoint point) {
    YTreeNode* node = GetCheckBoxNodeAt(point);
    if (node) ToggleItemCheck(*node);
    // True even for a disabled node, whose check stays as it is: the click is used up and selects
    // nothing.
    return node != nullptr;
}

bool YTreeControlBase::ClickExpandBox(YPoint point) {
    YTreeNode* node = GetExpandBoxNodeAt(point);
    if (node) ToggleNode(*node);
    return node != nullptr;
}

void YTreeControlBase::ClickRow(YPoint point, bool twice) {
    YTreeNode* node = GetNodeAtPoint(point.y);
    // Below the last row there is no node, and the selection stays.
    if (!node) return;
    SetSelectedItem(node, true);
    // Does nothing for a leaf, so a double click there only selects.
    if (twice) ToggleNode(*node);
}

void YTreeControlBase::TurnWheel(YSystemEvent& event) {
    // With no scroll bar in use, a negative turn moves the selection down by one row and a
    // positive one up, whatever its size.
    if (scrollBar.IsShown())
        scrollBar.ProcessEvent(event);
    else if (event.wheel != 0)
        MoveSelectionByRow(event.wheel < 0 ? 1 : -1);
}

void YTreeControlBase::PressKey(YKey key) {
    if (key == YKey::Home || key == YKey::End) {
        YTreeNode* end = key == YKey::Home ? GetFirstNode() : GetLastNode();
        SetSelectedItem(end, true);
        // For End the last node is put on top first, then the redraw moves the top back until the
        // rows are full: of 30 rows with 10 fitting, index 29 becomes 20.
        SetFirstVisibleNode(end);
    } else if (key == YKey::Up || key == YKey::Down) {
        MoveSelectionByRow(key == YKey::Down ? 1 : -1);
    } else if (key == YKey::PageUp) {
        PageUp();
    } else if (key == YKey::PageDown) {
        PageDown();
    } else if (selected && key == YKey::Space && ShowsCheckBox(*selected)) {
        ToggleItemCheck(*selected);
    } else if (selected) {
        // Enter comes here, and so does Space on a node without a check box.
        ToggleNode(*selected);
    }
}

void YTreeControlBase::MoveSelectionByRow(int direction) {
    YTreeNode* target = selected ? GetNeighbour(*selected, direction) : nullptr;
    if (!target) return;
    // Selected before the scrolling, so OnSelect is posted while the view may still be where it
    // was.
    SetSelectedItem(target, true);
    EnsureVisible(target);
}

void YTreeControlBase::GetUsageHelp(YXmlItem& element) const {
    const auto lock = LockShared();
    YControl::GetUsageHelp(element);
    element.SetAttribute("controlname", Translate("Tree-control"));
    AddUsageGesture(
        element,
        "<control>Left mouse button</control> selects an item. A click on a check box checks or unchecks the item.");
    AddUsageGesture(element,
                    "<control>Up</control> and <control>Down</control> arrow keys, <control>Page Up</control> and "
                    "<control>Page Down</control> move the selection.");
    AddUsageGesture(element,
                    "<control>Mouse wheel</control> scrolls the view, or moves the selection where all the items fit.");
    AddUsageGesture(element, "<control>Enter</control> opens or closes the selected item.");
    AddUsageGesture(element,
                    "<control>Space</control> checks or unchecks the selected item, or opens or closes one without a "
                    "check box.");
    AddUsageGesture(element,
                    "<control>Home key</control> selects the first item, <control>End key</control> the last one.");
}

}  // namespace ondrima
