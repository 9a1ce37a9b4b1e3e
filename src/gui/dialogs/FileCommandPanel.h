#pragma once

#include <functional>
#include <optional>

#include "gui/controls/YControl.h"

namespace ondrima {

class YButton;

struct FilePanelLook {
    YLayout* row = nullptr;  ///< A layout of the served control for the commands; null makes one at its bottom.
    bool compact = false;    ///< The buttons have no background.
};

/// What the buttons under a directory tree and those under a file list have in common. The buttons are children of the
/// control that they serve, and work for as long as the panel lives, which must not be longer than that control.
///
/// Texts are English and translated here, with "{0}" standing for `name`. Other events are handled while a prompt is
/// up, so it counts as refused if the control has gone meanwhile, or has come to select something else.
class FileCommandPanel : public YEventTarget {
protected:
    FileCommandPanel(YControl& served, const FilePanelLook& look);

    /// The full path of what the commands would act on now.
    virtual YString GetTarget() const = 0;

    YLayout& GetCommandRow() const { return commandRow; }
    YButton& AddButton(YLayout& row, const YString& id, const YString& caption, std::function<void()> command);

    /// Starts from `name`. The answer is trimmed.
    std::optional<YString> AskName(const YString& prompt, const YString& name = {});
    bool Confirm(const YString& question, const YString& name);
    /// Runs it under the window's lock, and shows its failure in an error box.
    void ReportingFailure(const std::function<void()>& operation);

private:
    /// Runs a prompt. False also if its answer is no longer about the same thing.
    bool AskAboutTarget(const std::function<bool()>& prompt);

    YControl& served;
    YLayout& commandRow;
    const bool compact;
};

/// Whether it names an entry of a folder, and cannot lead to the folder itself or out of it.
bool IsEntryName(const YString& name);

/// Gives an entry of `folder` the name `typedName` + `ending`. Throws if that fails, or would move it.
void RenameEntry(const YString& folder, const YString& oldName, const YString& typedName, const YString& ending = {});

}  // namespace ondrima
