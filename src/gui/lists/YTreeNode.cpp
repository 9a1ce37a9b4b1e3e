/*
 * Keeps the links between a node and its children, and builds the content of a row from a label.
 * Adopt and DeleteChild keep indexInParent equal to a node's place in its parent's vector, and
 * GetSibling relies on that. GetFirstChild, GetLastChild and FindChild go through GetChildren and
 * so may set off LoadChildren, whereas GetSibling, GetDepth and IsBelow follow stored links and
 * load nothing.
 */
#include "gui/lists/YTreeNode.h"

#include "base/core/StringCompare.h"
#include "gui/graphics/YBitmap.h"
#include "gui/lists/YTreeControlBase.h"

namespace ondrima {

YContentDataRef YTreeNode::GetContent(const YTreeControlBase& tree) const {
    return MakeTreeItemContent({.text = GetText()}, tree);
}

// IsListed is asked on every call, so LoadChildren runs again for as long as it stays false.
const YTreeNode::Children& YTreeNode::GetChildren() {
    if (!IsListed()) LoadChildren();
    return children;
}

YTreeNode* YTreeNode::GetFirstChild() {
    return GetChildren().empty() ? nullptr : children.front().get();
}

YTreeNode* YTreeNode::GetLastChild() {
    return GetChildren().empty() ? nullptr : children.back().get();
}

YTreeNode* YTreeNode::FindChild(const YString& text) {
    if (text.IsEmpty()) return nullptr;
    for (const auto& child : GetChildren())
        if (EqualsNoCase(child->GetText(), text)) return child.get();
    return nullptr;
}

YTreeNode* YTreeNode::GetSibling(int offset) const {
    const int index = indexInParent + offset;
    // The vector is read directly, since this node already stands in it. At index 0 an offset of
    // -1 fails the range test and gives null.
    return parent && index >= 0 && index < std::ssize(parent->children) ? parent->children[index].get() : nullptr;
}

int YTreeNode::GetDepth() const {
    int depth = 0;
    for (const YTreeNode* above = parent; above; above = above->parent) ++depth;
    return depth;
}

bool YTreeNode::IsBelow(const YTreeNode& ancestor) const {
    const YTreeNode* above = parent;
    while (above && above != &ancestor) above = above->parent;
    return above != nullptr;
}

YTreeNode& YTreeNode::Adopt(std::unique_ptr<YTreeNode> child) {
    child->parent = this;
    child->indexInParent = static_cast<int>(children.size());
    return *children.emplace_back(std::move(child));
}

void YTreeNode::DeleteChild(const YTreeNode& child) {
    // The erase destroys the child, so its index is read before. Without index 1 of four, the
    // nodes at 2 and 3 become 1 and 2.
    for (auto later = children.erase(children.begin() + child.indexInParent); later != children.end(); ++later)
        --(*later)->indexInParent;
}

YContentDataRef MakeTreeItemContent(const YTreeItemLabel& label, const YTreeControlBase& tree) {
    if (label.text.IsEmpty()) return tree.GetDefaultItemContent();
    YContentDataRef made = CreateTextContent(label.text);
    YContentData& content = made.Edit();
    if (label.icon && !label.icon->GetSize().IsEmpty()) content.SetBitmapObject(*label.icon);
    content.fontId = label.font;
    return made;
}

}  // namespace ondrima
