/*
 * Offers names that it does not own, from a table or a list. The count stays as it was at
 * construction, so names added to the list later are not offered.
 */
#include "base/values/YValueList.h"

#include "base/core/YStringList.h"

namespace ondrima {

YValueList::YValueList(YVariable<int> binding, std::span<const std::u16string_view> names)
    : YValueChoice(std::move(binding), static_cast<int>(names.size())), table(names) {}

YValueList::YValueList(YVariable<int> binding, const YStringList& names)
    : YValueChoice(std::move(binding), names.Count()), list(&names) {}

bool YValueList::ParseDisplayText(const YString& text) {
    // Of two names that differ only in case, a text always selects the earlier one, even if the
    // later one was stored.
    for (int index = 0; index < GetItemCount(); ++index)
        if (EqualsNoCase(GetItemName(index), text)) return SetItemIndex(index);
    return false;
}

YString YValueList::GetItemName(int index) const {
    if (index < 0 || index >= GetItemCount()) return {};
    if (!list) return table[index];
    return list->IsValidIndex(index) ? (*list)[index] : YString();  // Its owner may have shortened it.
}

}  // namespace ondrima
