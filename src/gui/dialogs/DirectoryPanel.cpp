#include "gui/dialogs/DirectoryPanel.h"

#include <algorithm>

#include "base/core/StringFormatter.h"
#include "base/core/YException.h"
#include "base/streams/YFile.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YLayoutSide.h"
#include "gui/graphics/ImageFiles.h"
#include "gui/lists/FileIcons.h"
#include "gui/lists/YDirectoryTreeControl.h"
#include "gui/lists/YMenu.h"

namespace ondrima {
namespace {

struct Place {
    const char16_t* id;
    const char16_t* caption;
    std::optional<SystemPath> folder;  ///< None is the list of drives.
};

constexpr Place kPlaces[] = {{u"0", u"Root", std::nullopt},
                             {u"1", u"Documents", SystemPath::Documents},
                             {u"2", u"Home", SystemPath::UserHome},
                             {u"3", u"Desktop", SystemPath::Desktop}};

/// `levels` may name several, one inside the other, but none outside `folder`.
void CreateBelow(const YString& folder, YString levels) {
    levels.ReplaceChar(u'\\', u"/");
    const YString path = YFile::JoinPath(folder, levels);
    const auto leadsDown = [](const YString& level) { return level.IsEmpty() || IsEntryName(level); };
    if (!std::ranges::all_of(levels.Split(u'/'), leadsDown))
        throw YException(Format(Translate(u"Could not create path \"{0}\"."), path));
    YFile::CreatePath(path);
}

}  // namespace

DirectoryPanel::DirectoryPanel(YDirectoryTreeControl& tree, const FilePanelLook& look)
    : FileCommandPanel(tree, look),
      tree(tree),
      createButton(AddButton(GetCommandRow(), u"create", u"Create", [this] { OnCreateDirectory(); })),
      renameButton(AddButton(GetCommandRow(), u"rename", u"Rename", [this] { OnRenameDirectory(); })),
      deleteButton(AddButton(GetCommandRow(), u"delete", u"Delete", [this] { OnDeleteDirectory(); })) {
    if (tree.GetRootPath().IsEmpty()) AddPlaceButtons();
    UpdateButtons();
}

void DirectoryPanel::AddPlaceButtons() {
    auto& row = tree.AddLayout<YLayoutBottom>();
    for (const Place& place : kPlaces)
        AddButton(row, place.id, place.caption,
                  [this, &place] { tree.SetRoot(place.folder ? YFile::GetSystemPath(*place.folder) : u"", true); });
    AddButton(row, u"Drives", u"Drives", [this] { OnDrivesButton(); });
}

YString DirectoryPanel::GetTarget() const {
    return tree.GetSelectedPath();
}

bool DirectoryPanel::CanCreate() const {
    return !GetTarget().IsEmpty();
}

bool DirectoryPanel::CanRenameOrDelete() const {
    const YTreeNode* node = tree.GetSelectedItem();
    if (!node || !node->GetParent()) return false;
    // The colon keeps a drive from passing for an entry. Other systems can make a folder "Live.", whose path Windows
    // takes for that of its neighbour "Live".
    const YString name = node->GetText();
    return IsEntryName(name) && !name.EndsWith(u".") && !name.EndsWith(u" ");
}

void DirectoryPanel::UpdateButtons() {
    createButton.SetEnabled(CanCreate());
    renameButton.SetEnabled(CanRenameOrDelete());
    deleteButton.SetEnabled(CanRenameOrDelete());
}

void DirectoryPanel::OnCreateDirectory() {
    if (!CanCreate()) return;
    const std::optional<YString> name = AskName(u"Enter the name of the new directory");
    if (!name) return;

    const ControlRef alive(&tree);
    const YString folder = tree.GetNodeRelativePath(tree.GetSelectedItem());
    ReportingFailure([&] { CreateBelow(GetTarget(), *name); });
    // Even after a failure, some of the levels may be there.
    if (auto* node = alive ? tree.FindPathNode(folder, true) : nullptr) {
        tree.Relist(*node);
        tree.ShowPath(folder + u'/' + *name, true);
    }
}

void DirectoryPanel::OnRenameDirectory() {
    if (!CanRenameOrDelete()) return;
    const std::optional<YString> name = AskName(u"Rename directory \"{0}\" to", tree.GetSelectedItem()->GetText());
    if (!name || !CanRenameOrDelete()) return;
    ReportingFailure([&] {
        YDirectoryTreeDynamic& node = *tree.GetSelectedItem();
        RenameEntry(tree.Cast(node.GetParent())->GetPath(), node.GetText(), *name);
        node.SetName(*name);
        tree.InvalidateItem(&node);
        tree.OnSelect.Post({&tree});
    });
}

void DirectoryPanel::OnDeleteDirectory() {
    constexpr char16_t kQuestion[] =
        u"Are you sure you want to delete the directory \"{0}\" and all its subdirectories?";
    if (!CanRenameOrDelete() || !Confirm(kQuestion, tree.GetSelectedItem()->GetText()) || !CanRenameOrDelete()) return;
    ReportingFailure([&] {
        YDirectoryTreeDynamic& node = *tree.GetSelectedItem();
        tree.OnSelect.Post({&tree});  // The file list must follow even a deletion that stops half-way.
        try {
            YFile::ForEachFile(node.GetPath(), YFile::DeleteEntry);
        } catch (const YException&) {
            tree.Relist(node);
            throw;
        }
        // Left to itself, the tree could select a folder inside a closed one.
        tree.SetSelectedItem(tree.GetPreviousVisibleNode(node), false);
        tree.RemoveNode(node, false);
    });
}

void DirectoryPanel::OnDrivesButton() {
    YStringList drives;
    GetLogicalDriveList(drives);
    std::vector<YBitmap> icons(drives.Count());
    YMenu menu(&tree);
    for (int index = 0; index < drives.Count(); ++index) {
        LoadFileIconBitmap(YFile::GetAbsolutePath(drives[index]), icons[index], kFileIconSize);
        menu.AddMenuItem(drives[index], icons[index], index);
    }

    const ControlRef alive(&tree);
    const auto choice = static_cast<int>(menu.Run(&tree));
    if (alive && drives.IsValidIndex(choice)) tree.SetRoot(YFile::GetAbsolutePath(drives[choice]), true);
}

}  // namespace ondrima
