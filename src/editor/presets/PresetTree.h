#pragma once

#include "gui/lists/YTreeControlT.h"

namespace ondrima {

class YXmlItem;

/// A folder of a presets document, as a node of the preset window's tree.
class PresetTree final : public YTreeNode {
public:
    /// With the nodes of all folders below it. It borrows the element; one without a parent is the top level. Throws a
    /// YException for a folder without a name.
    explicit PresetTree(YXmlItem& folderElement);

    YXmlItem& GetFolder() const { return folder; }
    /// Among this node and those below it; null if there is none.
    PresetTree* FindFolderNode(const YXmlItem& folderElement);

    /// Empty for the top level, which shows as "Default".
    YString GetText() const override { return name; }
    YContentDataRef GetContent(const YTreeControlBase& tree) const override;

private:
    void AddFolderNodes();

    YXmlItem& folder;
    const YString name;
};

using PresetTreeControl = YTreeControlT<PresetTree>;

}  // namespace ondrima
