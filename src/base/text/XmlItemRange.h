#pragma once

#include <iterator>
#include <optional>
#include <utility>

#include "base/core/YString.h"

namespace ondrima {

/// The sub-items of an element, all or those of one name, for a range-based loop; see YXmlItem::SubItems.
/// Sub-items may be appended during the loop. To remove some on the way, use YXmlTreeIterator or go by index.
template <class Item>
class XmlItemRange {
public:
    class Iterator {
    public:
        explicit Iterator(const XmlItemRange& items) : range(&items), index(items.FindFrom(0)) {}

        Item& operator*() const { return range->parent.GetSubItem(index); }
        Item* operator->() const { return &**this; }
        Iterator& operator++() {
            index = range->FindFrom(index + 1);
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return index >= range->parent.GetSubItemCount(); }

    private:
        const XmlItemRange* range;
        int index;
    };

    XmlItemRange(Item& element, std::optional<YString> onlyName) : parent(element), name(std::move(onlyName)) {}

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    int GetCount() const {
        int count = 0;
        for (Iterator item = begin(); item != end(); ++item) ++count;
        return count;
    }

private:
    int FindFrom(int index) const {
        while (name && index < parent.GetSubItemCount() && !parent.GetSubItem(index).IsNamed(*name)) ++index;
        return index;
    }

    Item& parent;
    std::optional<YString> name;
};

}  // namespace ondrima
