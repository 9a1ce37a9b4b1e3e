#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "base/core/YList.h"
#include "base/core/YString.h"

namespace ondrima {

/// A list of texts. IndexOf, Contains and Remove compare exactly.
class YStringList : public YList<YString> {
public:
    using YList::YList;

    void Add(YString text) { Append(std::move(text)); }
    /// Keeps the order of CompareNoCase, inserting before equal texts. Returns the index.
    int AddSorted(YString text);
    /// The first text that is equal ignoring case and accents, or -1.
    int IndexOfNoCase(std::u16string_view text) const;
    /// The empty text if there is none.
    YString GetFirst() const;
    YString Join(const YString& separator) const;
};

/// Into the order of CompareNoCase.
void SortStrings(std::span<YString> texts);

/// Cuts where FindNoCase finds the separator: ",a,,b," gives "", "a", "" and "b"; the empty text gives no part.
YStringList SplitString(const YString& text, const YString& separator);

/// The first text of the first list that has one, or the empty text.
YString GetFirstFilledList(std::span<const YStringList> lists);

}  // namespace ondrima
