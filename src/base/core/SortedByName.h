#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>
#include <utility>

#include "base/core/StringCompare.h"
#include "base/core/YList.h"

namespace ondrima {

// Lists in the order of CompareNoCase. `nameOf` gives an item's name: a lambda or a member pointer, which also reaches
// through pointers (&Attribute::name). Texts need none.

/// Equal names keep their order.
template <class Range, class NameOf = std::identity>
void SortByName(Range&& items, NameOf nameOf = {}) {
    std::stable_sort(std::begin(items), std::end(items), [&](const auto& a, const auto& b) {
        return CompareNoCase(std::invoke(nameOf, a), std::invoke(nameOf, b)) < 0;
    });
}

/// The index of the first item whose name is not less than `name`, or the count: where that name goes. A bisection,
/// so that a long list, such as a bucket that many names share, is not walked.
template <class Range, class NameOf = std::identity>
int LowerBoundByName(const Range& items, std::u16string_view name, NameOf nameOf = {}) {
    const auto place = std::partition_point(std::begin(items), std::end(items), [&](const auto& item) {
        return CompareNoCase(std::invoke(nameOf, item), name) < 0;
    });
    return static_cast<int>(place - std::begin(items));
}

/// Inserts before the first name that is not less, and returns the index.
template <class T, class NameOf = std::identity>
int InsertSortedByName(YList<T>& list, std::type_identity_t<T> item, NameOf nameOf = {}) {
    const int index = LowerBoundByName(list, std::invoke(nameOf, item), nameOf);
    return list.Insert(index, std::move(item));
}

/// The index of an item with this name, or -1. Of several, it is the one that the bisection meets first.
template <class Range, class NameOf = std::identity>
int BinarySearchNoCase(const Range& items, std::u16string_view name, NameOf nameOf = {}) {
    const auto first = std::begin(items);
    for (int low = 0, high = static_cast<int>(std::end(items) - first) - 1; low <= high;) {
        const int middle = low + (high - low) / 2;
        const int order = CompareNoCase(std::invoke(nameOf, first[middle]), name);
        if (order == 0) return middle;
        if (order < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

}  // namespace ondrima
