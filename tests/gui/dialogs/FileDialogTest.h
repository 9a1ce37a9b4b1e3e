#pragma once

#include "base/streams/YFile.h"
#include "gui/controls/YStatic.h"
#include "gui/dialogs/YFileDialog.h"
#include "gui/inputs/YEdit.h"
#include "support/gui/GuiTest.h"

namespace ondrima {

inline const YFileFilterList kPresetFilter{{u"Presets", {u"ypresets"}}};

/// What a user does in a file dialog.
class FileDialogTest : public GuiTest {
protected:
    /// Ends the dialog before it, as its user would who cancels.
    void Open(FileDialogMode mode, const YString& root, OptionalFileFilters filters = kPresetFilter) {
        if (dialog) dialog->Close();
        dialog.emplace(u"Files", mode, u"Title", std::move(filters), root);
        dialog->Show();
        Settle();
    }

    bool IsAccepted() const { return !dialog->IsWindowVisible() && dialog->GetModalResult() == YModalValue::Ok; }
    YDirectoryTreeControl& Tree() { return dialog->GetSelector().GetTree(); }
    YFileListBox& List() { return dialog->GetSelector().GetList(); }
    YEdit& Edit(const YString& id) { return FindControl<YEdit>(*dialog, id); }
    void ClickOk() { Click(FindControl(*dialog, u"ok")); }
    YPoint RowOf(const YString& file) { return List().GetItemRect(List().FindItemIndexByName(file)).Center(); }

    void EnterPath(const YString& path) {
        Edit(u"path").SetText(path);
        Edit(u"path").SetFocus();
        HitKey(YKey::Enter);
    }

    // Steps for the boxes that the next action will bring up.
    void ThenDismiss(const YString& messageStart) {
        Then([this, messageStart] {
            const YString message = FindControl<YStatic>(FrontWindow(), u"Info").GetContent()->GetText();
            EXPECT_EQ(message.SubString(0, messageStart.Length()), messageStart);
            HitKey(YKey::Enter);  // To a question, this says No.
        });
    }
    void ThenSayYes() {
        Then([this] { Click(FindControl(FrontWindow(), u"Button")); });
    }
    void ThenEnter(const YString& text) {
        Then([this, text] {
            FindControl<YEdit>(FrontWindow(), u"Editor").SetText(text);
            HitKey(YKey::Enter);
        });
    }

    std::optional<YFileDialog> dialog;
};

}  // namespace ondrima
