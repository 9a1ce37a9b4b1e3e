#pragma once

#include <vector>

#include "base/text/YXmlItem.h"

namespace ondrima {

/// Steps through the sub-items of one name, for a caller that takes them one at a time. A loop is simpler with
/// YXmlItem::SubItems.
class YXmlItemIterator {
public:
    YXmlItemIterator(YXmlItem& element, const YString& itemName) { Start(element, itemName); }

    /// Stands before the first sub-item.
    void Start(YXmlItem& element, const YString& itemName);
    /// Null at the end.
    YXmlItem* Next();
    /// What Next gave last; throws before the first step and after the end.
    YXmlItem& GetItem() const;

private:
    YXmlItem* parent = nullptr;
    YXmlItem* current = nullptr;
    YString name;
    int nextIndex = 0;
};

/// Walks everything below an element in document order, parents before their sub-items. The sub-items of the current
/// element may be changed or cleared before the next step.
///
///     for (YXmlTreeIterator walk(root); YXmlItem* item = walk.Next();)
///         if (IsStale(*item)) walk.RemoveCurrent();
class YXmlTreeIterator {
public:
    explicit YXmlTreeIterator(YXmlItem& root) { Start(root); }

    /// Makes `root` the current element. Next never gives it.
    void Start(YXmlItem& root);
    /// Null at the end.
    YXmlItem* Next();
    /// Throws when there is no current element.
    YXmlItem& GetItem() const;
    /// Deletes the element that Next gave last, with everything in it. The walk goes on with what followed it.
    void RemoveCurrent();

private:
    struct Level {
        YXmlItem* element;
        int nextIndex;
    };

    std::vector<Level> path;  // From the root down to the current element.
    YXmlItem* current = nullptr;
};

}  // namespace ondrima
