/*
 * Walks a YXmlItem tree by index: YXmlItemIterator over the direct sub-items of one name,
 * YXmlTreeIterator over everything below a root, with a path of open levels in place of recursion.
 */
#include "base/text/XmlIterators.h"

#include "base/core/YException.h"
#include "base/core/YList.h"

namespace ondrima {
namespace {

YXmlItem& RequireCurrent(YXmlItem* current) {
    if (!current) throw YException("XML item iterator has not been initialized.");
    return *current;
}

}  // namespace

void YXmlItemIterator::Start(YXmlItem& element, const YString& itemName) {
    parent = &element;
    current = nullptr;
    name = itemName;
    nextIndex = 0;
}

YXmlItem* YXmlItemIterator::Next() {
    while (nextIndex < parent->GetSubItemCount()) {
        current = &parent->GetSubItem(nextIndex++);
        if (current->IsNamed(name)) return current;
    }
    return current = nullptr;
}

YXmlItem& YXmlItemIterator::GetItem() const {
    return RequireCurrent(current);
}

void YXmlTreeIterator::Start(YXmlItem& root) {
    path = {{&root, 0}};
    current = &root;
}

YXmlItem* YXmlTreeIterator::Next() {
    // A level whose sub-items are used up is popped, and its parent goes on from its own next
    // index.
    for (; !path.empty(); path.pop_back()) {
        Level& level = path.back();
        if (level.nextIndex < level.element->GetSubItemCount()) {
            current = &level.element->GetSubItem(level.nextIndex++);
            path.push_back({current, 0});
            return current;
        }
    }
    return current = nullptr;
}

YXmlItem& YXmlTreeIterator::GetItem() const {
    return RequireCurrent(current);
}

void YXmlTreeIterator::RemoveCurrent() {
    const YXmlItem& item = GetItem();
    if (path.size() < 2) ThrowIndexOutOfRange();  // The root is not part of the walk.
    path.pop_back();
    path.back().element->RemoveSubItem(item);
    // The index already stood past the removed item: after giving sub-item 2 it is 3, and the old
    // sub-item 3 has now moved to 2.
    --path.back().nextIndex;
    current = nullptr;
}

}  // namespace ondrima
