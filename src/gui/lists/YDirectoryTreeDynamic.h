#pragma once

#include <optional>

#include "gui/graphics/YBitmap.h"
#include "gui/lists/YTreeNode.h"

namespace ondrima {

/// A folder in a directory tree. It reads its subfolders when they are first asked for and forgets them as it closes,
/// so opening it again shows what the disk holds then. A folder that cannot be read simply has none.
///
/// With icons, a folder may choose the font of its own row in a file ".dirsettings": `<settings font="bold"/>`.
class YDirectoryTreeDynamic final : public YTreeNode {
public:
    /// A root, which starts open. The empty path stands for the list of drives.
    YDirectoryTreeDynamic(const YString& path, bool withIcons);
    /// A subfolder or a drive ("C:"), which starts closed.
    YDirectoryTreeDynamic(const YString& parentPath, const YString& entryName, bool withIcons);

    /// Its name; for a root, its path.
    YString GetText() const override { return name; }
    /// The folder has been given this name on the disk.
    void SetName(const YString& newName) { name = newName; }
    YString GetPath() const;
    /// The names below the root, down to its own; empty for the root.
    YString GetRelativePath() const;

    /// Has the disk asked again. Its children must have been removed.
    void ForgetListing();

    YContentDataRef GetContent(const YTreeControlBase& tree) const override;
    void SetOpen(bool newOpen) override;
    bool IsLeaf() override;
    bool IsListed() const override { return listed; }

private:
    void LoadChildren() override;

    YString name;
    const bool withIcons;
    YBitmap icon;
    YStdFont font = YStdFont::Own;
    bool listed = false;
    std::optional<bool> scannedAsLeaf;  ///< Every paint asks, so the disk is asked only once.
};

}  // namespace ondrima
