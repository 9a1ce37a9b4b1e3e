#include "editor/parameters/YEditor.h"

#include "audio/plugin/YAudioPlugin.h"

namespace ondrima {
namespace {

constexpr int kTickPeriod = 50;  // Milliseconds.

}  // namespace

YEditor::Link::Link(YEditor& shown)
    : window(shown), refresh([&shown] { shown.ShowSettings(); }), invalidate([&shown] { shown.Invalidate(); }) {}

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

void YEditor::CancelDialogs() {
    const std::vector<ControlRef<>> owned(GetOwnedWindows().begin(), GetOwnedWindows().end());
    for (const ControlRef<>& dialog : owned)
        if (dialog && dialog->IsModalRunning()) dialog->Close();
}

void YEditor::RepaintNow() {
    if (plugin.IsEditorOpen()) plugin.ProcessUpdate();
}

void YEditor::ShowSettings() {
    OnRefresh.Fire({this});
    Refresh();
}

void YEditor::OnResized(YSize, YSize newSize) {
    // A host that does not show the editor yet asks for the size by itself.
    if (plugin.hostAdapter && plugin.IsEditorOpen())
        plugin.hostAdapter->ChangeEditorSize({newSize.width, newSize.height});
}

}  // namespace ondrima
