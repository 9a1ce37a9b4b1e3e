#pragma once

#include "gui/dialogs/FileCommandPanel.h"

namespace ondrima {

class YDirectoryTreeControl;

/// The buttons under a directory tree. One row creates, renames and deletes folders. A tree that spans all drives gets
/// another above it, which makes a well-known folder or a drive its root.
class DirectoryPanel final : public FileCommandPanel {
public:
    explicit DirectoryPanel(YDirectoryTreeControl& tree, const FilePanelLook& look = {});

    /// Enables the commands that suit the selected folder. To be called when that has changed.
    void UpdateButtons();

private:
    YString GetTarget() const override;
    bool CanCreate() const;
    bool CanRenameOrDelete() const;

    void AddPlaceButtons();
    void OnCreateDirectory();
    void OnRenameDirectory();
    void OnDeleteDirectory();
    void OnDrivesButton();

    YDirectoryTreeControl& tree;
    YButton& createButton;
    YButton& renameButton;
    YButton& deleteButton;
};

}  // namespace ondrima
