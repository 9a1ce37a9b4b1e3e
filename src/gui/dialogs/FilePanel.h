#pragma once

#include "gui/dialogs/FileCommandPanel.h"

namespace ondrima {

class YFileListBox;

/// The buttons under a file list, which rename and delete the selected file.
class FilePanel final : public FileCommandPanel {
public:
    explicit FilePanel(YFileListBox& list, const FilePanelLook& look = {});

private:
    YString GetTarget() const override;
    void OnRename();
    void OnDelete();

    YFileListBox& list;
};

}  // namespace ondrima
