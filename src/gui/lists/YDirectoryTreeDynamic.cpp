/*
 * Represents folders as nodes that know only their own name and find their path through their
 * parents. Subfolders are read when the children are first needed, and deleted again on closing.
 * Until a node is listed, a shorter scan tells whether it has anything to open, and that answer is
 * kept.
 */
#include "gui/lists/YDirectoryTreeDynamic.h"

#include "base/core/Guarded.h"
#include "base/platform/FileSystem.h"
#include "base/streams/YFile.h"
#include "base/text/XmlDocument.h"
#include "gui/graphics/ImageFiles.h"
#include "gui/lists/FileIcons.h"

namespace ondrima {
namespace {

// A missing folder, file or "font" attribute all give the row its own font.
YStdFont ReadFolderFont(const YString& folder) {
    return Guarded("Load directory settings", YStdFont::Own, [&] {
        const YString path = YFile::JoinPath(folder, u".dirsettings");
        if (!YFile::DirectoryExists(folder) || !YFile::Exists(path)) return YStdFont::Own;
        YXmlItem settings;
        LoadXmlFile(settings, path);
        const YString* font = settings.FindAttribute(u"font");
        return font ? ParseStdFont(*font) : YStdFont::Own;
    });
}

/// A drive that is not ready may be by the time that the user opens it.
bool MayHaveSubfolders(const YString& path) {
    if (path.IsEmpty()) return !platform::GetDriveLetters().empty();
    if (!YFile::DirectoryExists(path)) return true;
    const auto entries = platform::ListFolder(std::u16string(path), platform::ListingEnd::FirstFolder);
    // The listing ends at the first folder, so a subfolder can only be the last entry; any files
    // before it do not matter.
    return !entries.empty() && entries.back().isFolder;
}

}  // namespace

YDirectoryTreeDynamic::YDirectoryTreeDynamic(const YString& path, bool withIcons) : name(path), withIcons(withIcons) {}

YDirectoryTreeDynamic::YDirectoryTreeDynamic(const YString& parentPath, const YString& entryName, bool withIcons)
    : name(entryName), withIcons(withIcons) {
    // The qualified call passes by this class's override, which would also delete children and
    // reset the listing. A new node has neither.
    YTreeNode::SetOpen(false);
    // Without icons the settings file is not looked for either, so the font stays at its default.
    if (!withIcons) return;
    const YString path = YFile::JoinPath(parentPath, entryName);
    LoadFileIconBitmap(path, icon, kFileIconSize);
    font = ReadFolderFont(path);
}

YString YDirectoryTreeDynamic::GetPath() const {
    const auto* above = static_cast<const YDirectoryTreeDynamic*>(GetParent());
    // The recursion ends at the root, whose name is its whole path. As no node stores a full path,
    // a new name for one folder holds at once for all below it.
    return above ? YFile::JoinPath(above->GetPath(), name) : name;
}

YString YDirectoryTreeDynamic::GetRelativePath() const {
    const auto* above = static_cast<const YDirectoryTreeDynamic*>(GetParent());
    return above ? YFile::JoinPath(above->GetRelativePath(), name) : YString();
}

YContentDataRef YDirectoryTreeDynamic::GetContent(const YTreeControlBase& tree) const {
    return MakeTreeItemContent({GetParent() ? name : YString(), &icon, font}, tree);
}

void YDirectoryTreeDynamic::SetOpen(bool newOpen) {
    YTreeNode::SetOpen(newOpen);
    if (newOpen) return;
    DeleteChildren();
    listed = false;
}

bool YDirectoryTreeDynamic::IsLeaf() {
    // Once the node is listed its real children decide, even if the earlier scan said otherwise.
    if (listed) return YTreeNode::IsLeaf();
    if (!scannedAsLeaf) scannedAsLeaf = !MayHaveSubfolders(GetPath());
    return *scannedAsLeaf;
}

void YDirectoryTreeDynamic::ForgetListing() {
    // Closing a node keeps the answer of the scan; here it is dropped too, so the next IsLeaf asks
    // the disk.
    listed = false;
    scannedAsLeaf.reset();
}

void YDirectoryTreeDynamic::LoadChildren() {
    // Set before the disk is read, so a folder that fails counts as listed and empty, and is not
    // tried again at every request.
    listed = true;
    Guarded("YDirectoryTreeDynamic::LoadChildren", [&] {
        const YString path = GetPath();
        YStringList names;
        YFile::ListFiles(path, path, {.folders = true}, false, names);
        for (const YString& each : names) AddChild(std::make_unique<YDirectoryTreeDynamic>(path, each, withIcons));
    });
}

}  // namespace ondrima
