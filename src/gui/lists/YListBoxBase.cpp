// The selection and the check states of a list box.

#include "gui/lists/YListBoxBase.h"

#include "base/core/StringCompare.h"
#include "gui/controls/YLayoutSide.h"
#include "gui/controls/YScrollBar.h"
#include "gui/controls/YStyle.h"

namespace ondrima {

YListBoxBase::YListBoxBase(YControl* parent, const YString& id)
    : YControl(parent, id), scrollBar(Add<YScrollBar>(u"VScrollBar")) {
    SetControlType(YControlType::ListBox);
    flags.pressedLook = false;
    scrollBar.OnNotify.Connect(this, &YListBoxBase::OnScrollBarChange);
    AddLayout<YLayoutRight>().AddControl(scrollBar);
    SetDefaultSize();
}

int YListBoxBase::FindItemByText(const YString& text) const {
    // Empty text finds nothing, even if a row without text exists.
    if (text.IsEmpty()) return -1;
    const auto lock = LockShared();
    for (int index = 0; index < GetItemCount(); ++index)
        if (EqualsNoCase(GetItemText(index), text)) return index;
    return -1;
}

void YListBoxBase::Redraw() {
    const auto lock = LockExclusive();
    // Comes first because the rows may have changed since the index was set, and the steps below
    // rely on it.
    SettleSelectedIndex();
    UpdateColumns();
    UpdateScrollBar();
    // A list with multiple selection is not left without a marked row. If it has no rows at all,
    // SetItemSelected refuses the index.
    if (listFlags.multiSelect && GetFirstSelectedIndex() < 0) SetItemSelected(selectedIndex, true);
    Invalidate();
}

// ---- Selection ----

void YListBoxBase::SettleSelectedIndex() {
    // The search only goes down the list and may run past its end; the limit below brings it back.
    // In the same way, index 7 becomes 4 when only 5 rows are left.
    if (listFlags.skipDisabledItems)
        while (IsValidIndex(selectedIndex) && !GetItemFlags(selectedIndex).enabled) ++selectedIndex;
    selectedIndex = Limited(selectedIndex, 0, GetItemCount() - 1);
}

void YListBoxBase::SetSelectedIndex(int index, bool notify) {
    const auto lock = LockExclusive();
    // Choosing the current row again neither posts OnSelect nor scrolls it into view.
    if (!IsValidIndex(index) || index == selectedIndex) return;
    if (HasFixedHeight()) {
        // The old row must be invalidated while `selectedIndex` still names it. With fixed heights
        // these two rows are enough to repaint.
        InvalidateItem(selectedIndex);
        InvalidateItem(index);
    } else {
        Invalidate();
    }
    selectedIndex = anchorIndex = index;
    EnsureVisible(index);
    if (notify) OnSelect.Post({this});
}

int YListBoxBase::GetFirstSelectedIndex() const {
    const auto lock = LockShared();
    for (int index = 0; index < GetItemCount(); ++index)
        if (GetItemFlags(index).selected) return index;
    return -1;
}

// Writes the flag and nothing else: the lock, the repainting and the event are up to the caller.
void YListBoxBase::MarkSelected(int index, bool selected) {
    YListItemFlags item = GetItemFlags(index);
    item.selected = selected;
    StoreItemFlags(index, item);
}

// The mark of a row is separate from `selectedIndex`, which stays where it is. A row that already
// has the wanted state causes no event.
void YListBoxBase::SetItemSelected(int index, bool selected, bool notify) {
    const auto lock = LockExclusive();
    if (!listFlags.multiSelect || !IsValidIndex(index) || GetItemFlags(index).selected == selected) return;
    MarkSelected(index, selected);
    InvalidateItem(index);
    if (notify) OnSelect.Post({this});
}

void YListBoxBase::SelectAll(bool selected, bool notify) {
    const auto lock = LockExclusive();
    if (!listFlags.multiSelect || GetItemCount() == 0) return;
    for (int index = 0; index < GetItemCount(); ++index) MarkSelected(index, selected);
    // One event stands for the whole list, and it is posted even if no mark has changed.
    if (notify) OnSelect.Post({this});
    Invalidate();
}

/// The selected items keep their order and their distances, but pile up at the end of the list that they run into.
void YListBoxBase::MoveSelectedItems(int target) {
    if (!listFlags.multiSelect) {
        if (IsValidIndex(selectedIndex)) MoveItem(selectedIndex, target);
        return;
    }
    const int distance = target - selectedIndex;
    // Going up, the first rows move first, so those still to come keep their numbers. `free` is
    // the highest place not yet taken. With a distance of -3 and rows 1, 5 and 6 selected, row 1
    // stops at 0, and the others reach 2 and 3.
    if (distance < 0) {
        for (int index = 0, free = 0; index < GetItemCount(); ++index)
            if (GetItemFlags(index).selected) MoveItem(index, std::max(index + distance, free++));
    } else {
        // The mirror image, from the last row up. Among 8 rows with a distance of 3, row 6 stops
        // at 7, row 5 at 6, and row 1 reaches 4.
        for (int index = GetItemCount() - 1, free = index; index >= 0; --index)
            if (GetItemFlags(index).selected) MoveItem(index, std::min(index + distance, free--));
    }
}

// ---- Check states ----

bool YListBoxBase::ShowsCheckBox(int index) const {
    // The list's switch and the row's own flag must both be on. The index is checked before the
    // flags are read.
    return listFlags.itemChecks && IsValidIndex(index) && GetItemFlags(index).hasCheckBox;
}

void YListBoxBase::SetItemCheckState(int index, YCheckBoxState state, bool notify) {
    const auto lock = LockExclusive();
    if (!IsValidIndex(index)) return;
    YListItemFlags item = GetItemFlags(index);
    // Stores the new state in the copy and compares the old one, so an unchanged row is neither
    // repainted nor reported.
    if (std::exchange(item.check, state) == state) return;
    StoreItemFlags(index, item);
    InvalidateItem(index);
    if (notify) NotifyItemCheck(index);
}

void YListBoxBase::SetCheckStateOfSelected(YCheckBoxState state, bool notify) {
    const auto lock = LockExclusive();
    if (!listFlags.multiSelect) return;
    for (int index = 0; index < GetItemCount(); ++index) {
        const YListItemFlags item = GetItemFlags(index);
        // Disabled rows keep their state. Each row that does change posts its own event.
        if (item.selected && item.enabled) SetItemCheckState(index, state, notify);
    }
    Invalidate();
}

void YListBoxBase::ToggleItemCheck(int index, bool notify) {
    const auto lock = LockExclusive();
    if (!IsValidIndex(index)) return;
    const YListItemFlags item = GetItemFlags(index);
    const YCheckBoxState toggled = item.IsChecked() ? YCheckBoxState::Off : YCheckBoxState::On;
    // The row at `index` sets the new state for the whole selection, instead of each row flipping
    // its own. If the selected rows are on, off and off, toggling the second turns all three on,
    // and only the last two post an event.
    if (listFlags.multiSelect && item.selected)
        SetCheckStateOfSelected(toggled, notify);
    else if (item.enabled)
        SetItemCheckState(index, toggled, notify);
}

// Leaves the other flags alone, and neither repaints nor posts anything.
void YListBoxBase::ClearItemMarks(int index) {
    YListItemFlags item = GetItemFlags(index);
    item.check = YCheckBoxState::Off;
    item.selected = false;
    StoreItemFlags(index, item);
}

}  // namespace ondrima
