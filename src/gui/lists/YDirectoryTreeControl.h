#pragma once

#include "gui/lists/YDirectoryTreeDynamic.h"
#include "gui/lists/YTreeControlT.h"

namespace ondrima {

/// The tree of a folder and all below it or, for the empty path, of all drives. In a GUI description it is a
/// "directorytree". Its operations may wait for the disk.
class YDirectoryTreeControl : public YTreeControlT<YDirectoryTreeDynamic> {
public:
    using Node = YDirectoryTreeDynamic;

    YDirectoryTreeControl(YControl* parent, const YString& id, const YString& rootPath = {}, bool withIcons = true);

    /// `notify` posts OnNotify and OnSelect.
    void SetRoot(const YString& path, bool notify);
    /// Drops all below the node, which takes over a selection there, to read it from the disk again. Posts nothing.
    void Relist(Node& node);

    /// The path counts from the root, with either kind of slash. If a folder on the way is missing, the result is null
    /// or, with `nearest`, the last one that was found.
    Node* FindPathNode(const YString& path, bool nearest) const;
    /// Selects the node nearest to such a path, and brings it into view.
    void ShowPath(const YString& path, bool notify);

    YString GetRootPath() const { return GetNodeOrRootPath(nullptr); }
    YString GetSelectedPath() const { return GetNodeOrRootPath(GetSelectedItem()); }
    YString GetNodeOrRootPath(const Node* node) const;
    /// Empty for the root, and for null.
    YString GetNodeRelativePath(const Node* node) const;

private:
    void DropNodeEvents();

    const bool withIcons;
};

}  // namespace ondrima
