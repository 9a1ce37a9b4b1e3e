#include "editor/parameters/YEditor.h"

#include <utility>

#include "audio/plugin/YAudioPlugin.h"
#include "gui/controls/WindowState.h"

namespace ondrima {
namespace {

constexpr int kTickPeriod = 50;  // Milliseconds.

/// A window that blocks nothing, such as that of the presets, stays; but it may have dialogs of its own.
void CancelDialogsOver(YControl& window) {
    for (const auto& owned : WeakCopy(window.GetOwnedWindows())) {
        if (!owned) continue;
        if (owned->IsModalRunning())
            owned->Close();
        else
            CancelDialogsOver(*owned);
    }
}

}  // namespace

YEditor::Link::Link(YEditor& shown) : window(shown), refresh([&shown] { shown.ShowSettings(); }) {}

EditorSize YEditor::Link::GetSize() const {
    const YSize size = window.GetCurrentSize();
    return {size.width, size.height};
}

YEditor::YEditor(const YString& name, YAudioPlugin& owner) : YWindow(name), plugin(owner) {
    // The host decides where it is and when it closes, and all that it shows is the project's to keep.
    windowFlags.centerOnFirstShow = false;
    windowFlags.closeOnEscape = false;
    windowFlags.autoSaveState = false;
    flags.editorWindow = true;
    SetCaptionButtons({.help = true});
    StartTimer(kTickPeriod);
}

void YEditor::TakeHostSize(YSize size) {
    struct Taking {
        bool& flag;
        const bool was;
        ~Taking() { flag = was; }
    } taking{takingHostSize, std::exchange(takingHostSize, true)};
    SetSize(size);
}

void YEditor::CancelDialogs() {
    CancelDialogsOver(*this);
}

void YEditor::RepaintNow() {
    if (plugin.IsEditorOpen()) plugin.ProcessUpdate();
}

void YEditor::ShowSettings() {
    // Nobody sees a closed editor, and laying it out copies the curve under the processing lock, for which a block
    // would wait.
    settingsReplacedWhileClosed = !plugin.IsEditorOpen();
    if (settingsReplacedWhileClosed) return;
    OnRefresh.Fire({this});
    Refresh();
}

void YEditor::ShowWhatChangedWhileClosed() {
    plugin.UpdatePendingEditors();
    if (settingsReplacedWhileClosed) ShowSettings();
}

void YEditor::OnResized(YSize, YSize newSize) {
    // A host that does not show the editor yet asks for the size by itself.
    if (!takingHostSize && plugin.hostAdapter && plugin.IsEditorOpen())
        plugin.hostAdapter->ChangeEditorSize({newSize.width, newSize.height});
}

}  // namespace ondrima
