#include "editor/presets/PresetTree.h"

#include "audio/presets/PresetDocument.h"
#include "base/core/YException.h"

namespace ondrima {

PresetTree::PresetTree(YXmlItem& folderElement)
    : folder(folderElement),
      name(folder.GetParent() ? folder.GetRequiredAttribute(kPresetFolderNameAttribute) : YString()) {
    AddFolderNodes();
}

void PresetTree::AddFolderNodes() {
    for (YXmlItem& inner : folder.SubItems(kPresetFolderElement)) AddChild(std::make_unique<PresetTree>(inner));
}

PresetTree* PresetTree::FindFolderNode(const YXmlItem& folderElement) {
    if (&folder == &folderElement) return this;
    for (const auto& child : GetChildren())
        if (PresetTree* found = PresetTreeControl::Cast(child.get())->FindFolderNode(folderElement)) return found;
    return nullptr;
}

YContentDataRef PresetTree::GetContent(const YTreeControlBase& tree) const {
    if (GetParent()) return YTreeNode::GetContent(tree);
    return MakeTreeItemContent({.text = Translate(u"Default"), .font = YStdFont::Italic}, tree);
}

}  // namespace ondrima
