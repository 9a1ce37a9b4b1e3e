#pragma once

#include <vector>

#include "audio/presets/PresetLocation.h"
#include "editor/presets/PresetTree.h"

namespace ondrima {

/// What the user has made of a tree of preset folders, in terms that outlast its nodes and their document.
class FolderView {
public:
    /// The tree must have its root.
    explicit FolderView(const PresetTreeControl& tree);

    /// Gives the tree new nodes for `document`, and the same view as far as its folders are left. Posts nothing.
    void Rebuild(PresetTreeControl& tree, YXmlItem& document) const;

    FolderLocation selected;

private:
    void NoteClosedFolders(YTreeNode& node);

    FolderLocation firstVisible;
    std::vector<FolderLocation> closed;
};

}  // namespace ondrima
