/*
 * Keeps no rows of its own: reads copy one area out through GetArea, a changed check box is
 * written back through EditArea, and a move reorders the shared vector in place. Each of them
 * looks the index up anew, because the vector may have changed since the row was shown.
 */
#include "editor/equalizer/YAreasList.h"

#include "gui/controls/YStyle.h"

namespace ondrima {

YAreasList::YAreasList(YControl* parent, const YString& id, FrequencyAreas& listed)
    : YListBoxBase(parent, id), areas(listed) {
    listFlags.itemChecks = listFlags.itemMovable = true;
    flags.enableSaveState = false;  // The check states belong to the plug-in, not to the window.
}

FrequencyAreas::Item YAreasList::GetArea(int index) const {
    // Held over both the test and the copy, so the vector cannot shrink between them.
    const YLocker locker(areas.lock);
    return IsValidIndex(index) ? areas.items[index] : FrequencyAreas::Item();
}

bool YAreasList::EditArea(int index, const std::function<void(FrequencyAreas::Item&)>& edit) {
    const YLocker locker(areas.lock);
    if (!IsValidIndex(index)) return false;
    edit(areas.items[index]);
    return true;
}

int YAreasList::GetItemCount() const {
    const YLocker locker(areas.lock);
    return static_cast<int>(areas.items.size());
}

YListItemFlags YAreasList::GetItemFlags(int index) const {
    return {.check = CheckStateOf(GetArea(index).checkState)};
}

int YAreasList::ComputeItemHeight(int) const {
    return GetStyle().GetMetric(YStyleMetric::DefaultListBoxItemHeight);
}

void YAreasList::StoreItemFlags(int index, YListItemFlags itemFlags) {
    EditArea(index, [&](FrequencyAreas::Item& area) { area.checkState = static_cast<int>(itemFlags.check); });
}

void YAreasList::MoveItem(int from, int to) {
    const YLocker locker(areas.lock);
    if (!IsValidIndex(from) || !IsValidIndex(to)) return;
    // Only the rows between the two places shift, by one. Moving 1 to 3 turns A B C D into A C D
    // B; moving 3 to 1 gives A D B C.
    const auto first = areas.items.begin() + std::min(from, to), end = areas.items.begin() + std::max(from, to) + 1;
    std::rotate(first, from < to ? first + 1 : end - 1, end);
}

}  // namespace ondrima
