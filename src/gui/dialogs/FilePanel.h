#pragma once

#include "gui/dialogs/FileCommandPanel.h"

namespace ondrima {

class YButton;
class YFileListBox;

/// The buttons under a file list, which rename and delete the selected file.
class FilePanel final : public FileCommandPanel {
public:
    explicit FilePanel(YFileListBox& list, const FilePanelLook& look = {});

    /// The buttons are enabled while a file is selected: an empty folder leaves nothing to rename or delete.
    void UpdateButtons();

private:
    YString GetTarget() const override;
    void OnRename();
    void OnDelete();

    YFileListBox& list;
    YButton& renameButton;
    YButton& deleteButton;
};

}  // namespace ondrima
