// The commands of the preset window. Each notes where its subject is before it asks the user anything, because the
// file is read anew once they have answered.

#include "audio/presets/PresetDocument.h"
#include "audio/presets/YPresetManager.h"
#include "base/core/YException.h"
#include "base/text/XmlDocument.h"
#include "editor/presets/FolderView.h"
#include "editor/presets/PresetNameDialog.h"
#include "editor/presets/PresetWindow.h"
#include "gui/dialogs/AskForFile.h"
#include "gui/dialogs/MessageBoxes.h"
#include "gui/lists/YListBox.h"

namespace ondrima {
namespace {

FileRequest ExportedFolderRequest(const YString& title) {
    return {u"ExportPresets", Translate(title), Translate(u"Preset directories"), u"ypresets"};
}

// OnImportDirectory calls this before it asks its question, so a file without a root element
// throws while the library is still untouched.
YXmlItem ReadExportedFolder(const YString& path) {
    YXmlItem folder;
    LoadXmlFile(folder, path, XmlKind::PresetsFile);
    // A blank file would otherwise pass for an empty folder, and wipe the one that it is imported into.
    if (folder.GetName().IsEmpty()) ThrowXmlWithoutElements();
    CheckPresetFolders(folder);
    return folder;
}

}  // namespace

void PresetWindow::OnLoadPreset() {
    YXmlItem* preset = GetSelectedPreset();
    if (!preset) return;
    // Loading can end with this window destroyed, so its members are used again only if the
    // reference still holds.
    const ControlRef self(this);
    manager.LoadPresetItem(*preset);
    if (self) MakeCurrent(*preset);
}

void PresetWindow::OnAddPreset() {
    const FolderLocation folder(GetSelectedFolder());
    const std::optional<YXmlItem> preset = manager.CreatePresetItem(list->GetItemCount(), PromptOver(*this));
    if (!preset) return;

    // Set inside the change. Commit rethrows a failure of the change or of the save, so the
    // dereference below is reached only once this points to the new item.
    const YXmlItem* added = nullptr;
    Commit([&](FolderLocation&) { added = &library.AddPreset(folder, *preset); });
    MakeCurrent(*added);
    EndModal(YModalValue::Cancel);
}

void PresetWindow::OnReplacePreset() {
    const YXmlItem* selected = GetSelectedPreset();
    if (!selected) return;
    const PresetLocation preset(*selected);
    // The manager works on a copy. If it returns false, the item in the library is as it was.
    YXmlItem replacement = *selected;
    // The order matters: Confirm is also false when the window has gone, and then the manager is
    // not reached through it.
    if (!Confirm(u"Are you sure you want to replace the selected preset?") || !manager.ReplacePresetItem(replacement))
        return;

    const YXmlItem* replaced = nullptr;
    Commit([&](FolderLocation&) { replaced = &library.ReplacePreset(preset, replacement); });
    MakeCurrent(*replaced);
    EndModal(YModalValue::Cancel);
}

void PresetWindow::OnDeletePreset() {
    const YXmlItem* selected = GetSelectedPreset();
    if (!selected) return;
    const PresetLocation preset(*selected);
    if (Confirm(u"Are you sure you want to delete the selected preset?"))
        Commit([&](FolderLocation&) { library.DeletePreset(preset); });
}

void PresetWindow::OnNewFolder() {
    const FolderLocation parent(GetSelectedFolder());
    const auto name = PromptOver(*this)(Translate(u"Enter the name of the new folder"), Translate(u"New folder "));
    if (!name) return;

    const YXmlItem* added = nullptr;
    Commit([&](FolderLocation&) { added = &library.AddFolder(parent, *name); });
    // Only after Commit has the tree been rebuilt with the new folder in it.
    SelectFolder(*added);
}

void PresetWindow::OnRenameFolder() {
    const YXmlItem& shown = GetSelectedFolder();
    // The root folder has no parent, and is not renamed.
    if (!shown.GetParent()) return;
    const FolderLocation folder(shown);
    const auto name = PromptOver(*this)(Translate(u"Enter the new name of the folder"),
                                        shown.GetAttributeDefault(kPresetFolderNameAttribute));
    // The location is taken anew from the renamed item, so that the rebuilt tree selects the
    // folder under its new name.
    if (name) Commit([&](FolderLocation& selected) { selected = FolderLocation(library.RenameFolder(folder, *name)); });
}

void PresetWindow::OnDeleteFolder() {
    const YXmlItem& shown = GetSelectedFolder();
    // Keeps the root from being deleted, and makes the dereference of the parent below valid.
    if (!shown.GetParent()) return;
    const FolderLocation folder(shown), parent(*shown.GetParent());
    if (!Confirm(u"Are you sure you want to delete the selected folder, including all its presets and subfolders?"))
        return;
    // The deleted folder cannot be selected again, so its parent takes its place. If the deletion
    // throws, the selection stays where it was.
    Commit([&](FolderLocation& selected) {
        library.DeleteFolder(folder);
        selected = parent;
    });
}

void PresetWindow::OnExportDirectory() {
    // A copy, so that the file gets the folder as it was when the command began, whatever happens
    // while the dialog is open.
    const YXmlItem folder = GetSelectedFolder();
    if (const auto path = AskFileToSave(ExportedFolderRequest(u"Export preset directory"), this))
        SaveXmlFile(folder, *path, XmlKind::PresetsFile);  // Import reads it so.
}

void PresetWindow::OnImportDirectory() {
    const FolderLocation folder(GetSelectedFolder());
    const ControlRef self(this);
    const auto path = AskFileToOpen(ExportedFolderRequest(u"Import preset directory"), this);
    if (!path || !self) return;
    const YXmlItem imported = ReadExportedFolder(*path);
    if (!Confirm(u"This removes all the presets in the selected folder and replaces them with the presets loaded from "
                 u"the file. Are you sure you want to continue?"))
        return;
    Commit([&](FolderLocation& selected) {
        library.ReplaceFolderContents(folder, imported);
        selected = {};
    });
}

// True only if the user agreed and the window still exists, which is tested after the box has
// closed. On false, a caller must return without touching a member.
bool PresetWindow::Confirm(const YString& question) {
    const ControlRef self(this);
    return QuestionBox(Translate(question), this) && self;
}

// Every change to the library from this window runs through here. The change may set `selected` to
// the folder that the rebuilt tree is to select. If it does not, the folder selected before is
// kept.
void PresetWindow::Commit(const std::function<void(FolderLocation& selected)>& change) {
    const auto lock = LockExclusive();
    FolderView view(*tree);
    pendingPreset = nullptr;
    // A failure is held back until the tree has been rebuilt. The change may already be in the
    // document when the save throws, and the controls have to match the document in either case.
    std::exception_ptr failure;
    try {
        change(view.selected);
        library.Save();
    } catch (...) {
        failure = std::current_exception();
    }
    view.Rebuild(*tree, library.GetDocument());
    Redraw();
    if (failure) std::rethrow_exception(failure);
}

// The index is looked up in the library's document as it stands, so the handlers pass the item
// that the library returned, after Commit, and not their own copy.
void PresetWindow::MakeCurrent(const YXmlItem& preset) {
    manager.SetCurrentPresetIndex(FindPresetIndex(library.GetDocument(), preset));
}

}  // namespace ondrima
