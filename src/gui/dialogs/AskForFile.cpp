#include "gui/dialogs/AskForFile.h"

#include "gui/controls/YWindows.h"
#include "gui/dialogs/YFileDialog.h"

namespace ondrima {
namespace {

std::optional<YString> AskForFile(FileDialogMode mode, const FileRequest& request, YControl* parent) {
    YFileFilter filter{request.description, request.extensions.Split(u';')};
    SortStrings(filter.patterns);

    const OverrideCursorScope ownCursors(std::nullopt);
    YFileDialog dialog(request.id, mode, request.title, YFileFilterList{std::move(filter)});
    if (dialog.ShowModal(parent) != YModalValue::Ok) return std::nullopt;
    return dialog.GetSelectedPath();
}

}  // namespace

std::optional<YString> AskFileToOpen(const FileRequest& request, YControl* parent) {
    return AskForFile(FileDialogMode::Open, request, parent);
}

std::optional<YString> AskFileToSave(const FileRequest& request, YControl* parent) {
    return AskForFile(FileDialogMode::Save, request, parent);
}

}  // namespace ondrima
