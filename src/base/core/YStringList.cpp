/*
 * Searches, joins and cuts lists of texts. The two ways to cut differ: Split matches one unit
 * exactly and skips separators at the front, while SplitString ignores case and keeps an empty
 * part before each leading separator. A single separator after the last text adds no part in
 * either.
 */
#include "base/core/YStringList.h"

#include <algorithm>

#include "base/core/SortedByName.h"

namespace ondrima {

int YStringList::AddSorted(YString text) {
    return InsertSortedByName(*this, std::move(text));
}

int YStringList::IndexOfNoCase(std::u16string_view text) const {
    return IndexWhere([&](const YString& other) { return EqualsNoCase(other, text); });
}

YString YStringList::GetFirst() const {
    return IsEmpty() ? YString() : First();
}

YString YStringList::Join(const YString& separator) const {
    YString text = GetFirst();
    for (int index = 1; index < Count(); ++index) text.Append(separator).Append((*this)[index]);
    return text;
}

void SortStrings(std::span<YString> texts) {
    SortByName(texts);
}

YStringList YString::Split(char16_t separator) const {
    YStringList parts;
    std::size_t start = std::min(units.find_first_not_of(separator), units.size());
    // Runs at least once, which gives the empty text its one part. In ",a,,b," start goes 1, 3, 4
    // and ends at 6.
    do {
        // Without the min, npos + 1 would wrap to 0 and the loop would start over.
        const std::size_t stop = std::min(units.find(separator, start), units.size());
        parts.Add(View().substr(start, stop - start));
        start = stop + 1;
    } while (start < units.size());
    return parts;
}

YStringList SplitString(const YString& text, const YString& separator) {
    YStringList parts;
    int start = 0;
    for (int found = text.FindNoCase(separator); found >= 0; found = text.FindNoCase(separator, start)) {
        parts.Add(text.SubString(start, found - start));
        start = found + separator.Length();
    }
    if (start < text.Length()) parts.Add(text.SubString(start));
    return parts;
}

YString GetFirstFilledList(std::span<const YStringList> lists) {
    const auto filled = std::ranges::find_if_not(lists, &YStringList::IsEmpty);
    return filled == lists.end() ? YString() : filled->First();
}

}  // namespace ondrima
