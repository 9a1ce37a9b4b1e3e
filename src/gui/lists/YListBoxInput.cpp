// What the mouse and the keys do in a list box, and the help that tells the user of it.

#include <algorithm>

#include "base/core/YException.h"
#include "base/text/YXmlItem.h"
#include "gui/controls/UsageHelp.h"
#include "gui/controls/YScrollBar.h"
#include "gui/lists/YListBoxBase.h"

namespace ondrima {
namespace {

using Type = YSystemEvent::Type;

}  // namespace

// Offers each event to the list first and passes it to YControl only when HandleEvent returns
// false. HandleEvent has released its lock by then, so the base class does not run under it.
bool YListBoxBase::ProcessEvent(YSystemEvent& event) {
    return HandleEvent(event) || YControl::ProcessEvent(event);
}

// The count check covers every handler below. PressAt and DragTo use the result of GetItemIndexAt
// without testing it for the -1 of an empty list.
bool YListBoxBase::HandleEvent(YSystemEvent& event) {
    const auto lock = LockExclusive();
    if (GetItemCount() == 0) return false;
    switch (event.type) {
        case Type::LeftButtonDown: PressAt(event); return true;
        // With `selectOnMove` no move reaches DragTo, so items cannot be dragged then, even if
        // `itemMovable` is set.
        case Type::MouseMove: listFlags.selectOnMove ? PressAt(event) : DragTo(ToLocal(event.position)); return true;
        case Type::LeftButtonUp: return ReleaseAt(event);
        // Amid a drag this means that the capture is lost, and that no release will come.
        case Type::MouseLeave: EndDrag(); return false;
        case Type::MouseWheel: TurnWheel(event); return true;
        case Type::KeyDown: return PressKey(event);
        case Type::KeyUp: return TakesRelease(event.key);
        default: return false;
    }
}

// ---- The mouse ----

bool YListBoxBase::IsOnCheckBox(int index, YPoint point) const {
    return ShowsCheckBox(index) && GetCheckBoxRect(index).Contains(point);
}

// The drag is reset first, so that a press outside the rows, on a check box or on a skipped
// disabled item leaves none behind. GetItemIndexAt clamps, so without the test of the client
// rectangle a press beside the rows would select the nearest item. A press in the room below the
// last row does select the last item.
void YListBoxBase::PressAt(const YSystemEvent& event) {
    drag = Drag::None;
    const YPoint point = ToLocal(event.position);
    if (!GetClientRect().Contains(point)) return;
    const int index = GetItemIndexAt(point);
    // This begins no drag: the selected item would jump to this row at the slightest move.
    if (event.type == Type::LeftButtonDown && IsOnCheckBox(index, point)) return ToggleItemCheck(index, true);
    if (listFlags.skipDisabledItems && !GetItemFlags(index).enabled) return;
    drag = Drag::Pressed;
    ClickItem(event, index);
}

// Moves the selected items as soon as the mouse reaches another row; moves within the row of the
// cursor do nothing. The point may lie outside the control: with rows of 20 pixels, five of them
// showing from item 5 on, y = 110 gives item 10, and EnsureVisible then scrolls to item 6.
void YListBoxBase::DragTo(YPoint point) {
    if (drag == Drag::None || !listFlags.itemMovable) return;
    const int target = GetItemIndexAt(point);
    if (target == selectedIndex) return;
    MoveSelectedItems(target);
    selectedIndex = anchorIndex = target;
    EnsureVisible(target);
    Invalidate();
    OnItemMove.Post({this});
    drag = Drag::Moved;
}

// The exchange makes the end of a drag count once, even if a MouseLeave follows the release. A
// press that moved nothing posts nothing.
void YListBoxBase::EndDrag() {
    if (std::exchange(drag, Drag::None) == Drag::Moved) OnItemMoveEnd.Post({this});
}

// The drag ends wherever the button is released. The ClickItem of this class ignores releases; the
// call is there for classes that override it.
bool YListBoxBase::ReleaseAt(const YSystemEvent& event) {
    EndDrag();
    const YPoint point = ToLocal(event.position);
    if (!GetClientRect().Contains(point)) return false;
    if (GetItemIndexAt(point) == selectedIndex) ClickItem(event, selectedIndex);
    return true;
}

// An active scroll bar takes the wheel. Otherwise the selection moves by whole rows: with three
// columns, one step up from item 7 selects item 4. A step past either end is ignored by ClickItem,
// not clamped, and the 64-bit product keeps a large number of steps from overflowing.
void YListBoxBase::TurnWheel(YSystemEvent& event) {
    if (listFlags.selectOnMove) return;
    if (scrollBar.IsShown() && scrollBar.IsEnabledForInput())
        scrollBar.ProcessEvent(event);
    else
        ClickItem(event, SaturatingInt(selectedIndex - std::int64_t{GetWheelSteps(event)} * GetRowStep()));
}

YMouseCursor YListBoxBase::GetMouseCursor(YPoint local) {
    const auto lock = LockShared();
    const int index = GetItemIndexAt(local);
    if (!IsOnCheckBox(index, local)) return YControl::GetMouseCursor(local);
    return GetItemFlags(index).enabled ? YStdCursor::Link : YStdCursor::No;
}

// ---- The keys ----

bool YListBoxBase::PressKey(const YSystemEvent& event) {
    if (event.key == YKey::Enter) return PressEnter();
    if (event.key == YKey::Space) return PressSpace();
    // The key counts as handled even when its target lies outside the list, so Up on the first
    // item does not go on to the base class.
    if (IsScrollKey(event.key)) {
        ClickItem(event, FindKeyTarget(event.key));
        return true;
    }
    if (event.key != KeyOf(u'A') || !event.modifiers.ctrl || !listFlags.multiSelect) return false;
    SelectAll(true, true);
    return true;
}

// Enter leaves a row's check to Space, so that in a window with OK it reaches the default button.
bool YListBoxBase::PressEnter() {
    // In multiple selection Enter toggles the row with the cursor, and OnChoose is not posted.
    if (!IsValidIndex(selectedIndex)) return false;
    if (!listFlags.multiSelect) return OnChoose.Post({this});
    SetItemSelected(selectedIndex, !GetItemFlags(selectedIndex).selected, true);
    return true;
}

bool YListBoxBase::PressSpace() {
    if (!ShowsCheckBox(selectedIndex)) return false;
    ToggleItemCheck(selectedIndex, true);
    return true;
}

// Mirrors PressKey, so that a release goes where its press went. For Enter it counts the handlers
// instead of posting, since a post would choose a second time.
bool YListBoxBase::TakesRelease(YKey key) const {
    if (key == YKey::Space) return ShowsCheckBox(selectedIndex);
    if (key != YKey::Enter) return IsScrollKey(key);
    return listFlags.multiSelect || OnChoose.HandlerCount() > 0;
}

/// It may lie outside the list, and then the key does nothing.
int YListBoxBase::FindKeyTarget(YKey key) const {
    switch (key) {
        // A page includes the rows cut off at the bottom. With 12 visible items, Page Up goes from
        // item 30 to 18, but from item 5 to -7, so the selection stays.
        case YKey::PageUp: return selectedIndex - visibleCount;
        case YKey::PageDown: return SaturatingSum(selectedIndex, visibleCount);
        case YKey::Home: return 0;
        case YKey::End: return GetItemCount() - 1;
        case YKey::Up: return selectedIndex - GetRowStep();
        case YKey::Down: return selectedIndex + GetRowStep();
        default: return FindNeighbour(key == YKey::Left ? -1 : 1);
    }
}

/// The item to the left (-1) or to the right (1) of the selected one.
int YListBoxBase::FindNeighbour(int direction) const {
    // -1 is no valid index, so with one column Left and Right do nothing.
    if (columnCount == 1) return -1;
    // Left and Right follow the order of the items across the ends of rows: with three columns,
    // Left on item 3 gives item 2.
    if (HasFixedHeight()) return selectedIndex + direction;
    const YRect rect = GetItemRect(selectedIndex);
    const YRect client = GetClientRect();
    // From the outermost columns the keys go to the first or the last visible item. In between,
    // the item is looked up one column width to the side, level with the top of the selected one:
    // from a column spanning 100 to 200, Right looks near x = 250.
    if (direction < 0 && rect.left < client.left + columnWidth) return firstVisibleIndex;
    if (direction > 0 && rect.right > client.right - columnWidth) return firstVisibleIndex + visibleCount - 1;
    return GetItemIndexAt({rect.Center().x + direction * columnWidth, rect.top});
}

// ---- Selecting ----

void YListBoxBase::ClickItem(const YSystemEvent& event, int index) {
    // Ignoring the release keeps a click with Ctrl from toggling the item twice. Keys and the
    // wheel rely on the index check when they point past the ends.
    if (event.type == Type::LeftButtonUp || !IsValidIndex(index)) return;
    if (!listFlags.multiSelect) return SetSelectedIndex(index, true);
    ClickInMultipleSelection(event.modifiers, index);
    OnSelect.Post({this});
}

// Changes the marks without notifying; ClickItem posts OnSelect once for the whole click.
void YListBoxBase::ClickInMultipleSelection(YModifiers held, int index) {
    // A press on the item with the cursor keeps the others selected, so that all can be dragged.
    const bool elsewhere = index != selectedIndex;
    if (elsewhere && !held.ctrl) SelectAll(false);
    InvalidateItem(index);
    if (held.shift) {
        // The anchor stays where it is, so a range can be changed by another click: with the
        // anchor at 3, Shift on item 7 selects 3 to 7, and Shift on item 1 then selects 1 to 3.
        // With Ctrl held as well, the range is added to what was selected.
        for (int each = std::min(anchorIndex, index); each <= std::max(anchorIndex, index); ++each)
            SetItemSelected(each, true);
        // The row that loses the cursor needs repainting too; the new one was invalidated above.
        InvalidateItem(std::exchange(selectedIndex, index));
        return;
    }
    if (held.ctrl)
        SetItemSelected(index, !GetItemFlags(index).selected);
    else if (elsewhere)
        SetItemSelected(index, true);
    SetSelectedIndex(index);
}

// ---- Help ----

void YListBoxBase::GetUsageHelp(YXmlItem& element) const {
    const auto lock = LockShared();
    YControl::GetUsageHelp(element);
    element.SetAttribute(u"controlname", Translate(listFlags.multiSelect ? u"Multi-selection listbox" : u"Listbox"));

    const auto add = [&](const YString& gesture) { AddUsageGesture(element, gesture); };
    add(u"<control>Left mouse button</control> selects an item. A click on a check box checks or unchecks the item.");
    if (listFlags.itemMovable)
        add(u"<control>Left mouse button drag</control> changes the order of the items by moving the selected ones.");
    add(u"<control>Mouse wheel</control> scrolls the view.");
    add(u"<control>Arrow keys</control>, <control>Page Up</control> and <control>Page Down</control> "
        u"move the selection.");
    add(u"<control>Space</control> checks or unchecks the selected items.");
    add(u"<control>Home key</control> selects the first item, <control>End key</control> the last one.");
    if (!listFlags.multiSelect) return;
    add(u"<control>Click with Ctrl</control> selects or deselects an item.");
    add(u"<control>Click with Shift</control> selects all the items from the selected one to the clicked one.");
}

}  // namespace ondrima
