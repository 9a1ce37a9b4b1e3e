/*
 * Adds Rename and Delete buttons under a file list and keeps the list in step with the disk. The
 * list's current selection is the only state: GetTarget reads its path afresh each time, and an
 * empty path means that there is nothing to act on. Each command asks the user first, then changes
 * the file and the list's entry together inside ReportingFailure.
 */
#include "gui/dialogs/FilePanel.h"

#include "base/streams/YFile.h"
#include "gui/controls/YButton.h"
#include "gui/lists/YFileListBox.h"

namespace ondrima {

FilePanel::FilePanel(YFileListBox& list, const FilePanelLook& look)
    : FileCommandPanel(list, look),
      list(list),
      renameButton(AddButton(GetCommandRow(), u"rename", u"Rename", [this] { OnRename(); })),
      deleteButton(AddButton(GetCommandRow(), u"delete", u"Delete", [this] { OnDelete(); })) {
    UpdateButtons();
}

void FilePanel::UpdateButtons() {
    const bool selected = !GetTarget().IsEmpty();
    renameButton.SetEnabled(selected);
    deleteButton.SetEnabled(selected);
}

YString FilePanel::GetTarget() const {
    return list.GetSelectedListItemPath();
}

void FilePanel::OnRename() {
    if (GetTarget().IsEmpty()) return;
    const std::optional<YString> name = AskName(u"Rename file \"{0}\" to", list.GetSelectedListItemName());
    if (!name) return;

    const std::optional<YString> hiddenExtension = GetOnlyPattern(list.GetFilters());
    const YString ending = hiddenExtension ? u'.' + *hiddenExtension : YString();
    // RenameEntry comes first: if it throws, RenameItem is skipped and the list still shows the
    // name that is on the disk. With "txt" as the only pattern, typing "b" makes both of them use
    // "b.txt".
    ReportingFailure([&] {
        RenameEntry(list.GetPath(), list.GetSelectedListItemText(), *name, ending);
        list.RenameItem(list.GetSelectedIndex(), *name + ending);
    });
}

void FilePanel::OnDelete() {
    if (GetTarget().IsEmpty()) return;
    if (!Confirm(u"Are you sure you want to delete the file \"{0}\"?", list.GetSelectedListItemName())) return;
    ReportingFailure([&] {
        YFile::Delete(GetTarget());
        list.RemoveItem(list.GetSelectedIndex());
    });
    // The removed item may have been the last one, so the buttons are set again, after a failure
    // too.
    UpdateButtons();
}

}  // namespace ondrima
