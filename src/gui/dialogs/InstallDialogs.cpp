/*
 * Fills the registry's three hooks with real dialogs, so that controls can open them through
 * YWindows without depending on this folder. The first two run a modal box and return when it
 * closes, while the text entry is only built here and handed to the caller.
 */
#include "gui/dialogs/InstallDialogs.h"

#include "gui/controls/YWindows.h"
#include "gui/dialogs/MessageBoxes.h"
#include "gui/dialogs/YEditTextDialog.h"

namespace ondrima {
namespace {

std::unique_ptr<YControl> CreateTextEntry(const YTextEntryRequest& request) {
    auto dialog = std::make_unique<YEditTextDialog>(&request.owner, CreateTextContent(request.prompt), request.text,
                                                    YEditTextOptions{.filter = &request.filter});
    // The dialog closes after this function has returned, so the handler holds its own copy of the
    // callback and no reference to the request.
    dialog->OnTextEntered.Connect(
        dialog.get(), [onEntered = request.onEntered](YOnStringParams& entered) { onEntered(entered.text); });
    return dialog;
}

}  // namespace

void InstallDialogs(YWindows& registry) {
    registry.askQuestion = [](YControl& over, const YString& question) { return QuestionBox(question, &over); };
    registry.showError = [](YControl& over, const YString& message) { ErrorBox(message, &over); };
    registry.createTextEntry = CreateTextEntry;
}

}  // namespace ondrima
