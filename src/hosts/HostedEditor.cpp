/*
 * Carries a host's calls about size, opening, closing, idling and keys over to the plug-in's
 * editor. GetSize and Open go through MakeEditorReady, which creates the editor if need be; the
 * other calls that need it use FindReadyEditor and give up if there is none. Close hides and
 * detaches the editor without destroying it, so a later Open finds the same one as long as the
 * plug-in keeps it.
 */
#include "hosts/HostedEditor.h"

#include "audio/plugin/YAudioPlugin.h"
#include "editor/parameters/EditorOwner.h"
#include "editor/parameters/YEditor.h"
#include "gui/controls/YWindows.h"
#include "hosts/HostKeys.h"

namespace ondrima {
namespace {

/// A window no longer than this has not been measured yet.
constexpr int kUnmeasuredLength = 4;

}  // namespace

// The cast gives null for a plug-in that is no EditorOwner, and each use of owner tests for that.
HostedEditor::HostedEditor(YAudioPlugin& hosted) : plugin(hosted), owner(dynamic_cast<EditorOwner*>(&hosted)) {}

YEditor* HostedEditor::FindReadyEditor() const {
    return owner && plugin.HasEditor() ? owner->GetEditor() : nullptr;
}

YEditor* HostedEditor::MakeEditorReady() {
    // The size is updated only right after a successful creation; later calls fall through to the
    // lookup.
    if (owner && !plugin.HasEditor() && owner->CreateEditor()) owner->UpdateEditorSize();
    return FindReadyEditor();
}

std::optional<EditorSize> HostedEditor::GetSize() {
    YEditor* const editor = MakeEditorReady();
    if (!editor) return std::nullopt;
    if (editor->GetCurrentSize().width < kUnmeasuredLength) editor->RefreshWindow();
    // Each length is judged on its own, so 300 by 3 is reported as 300 by 0.
    const auto reported = [](int length) { return length > kUnmeasuredLength ? length : 0; };
    const YSize size = editor->GetCurrentSize();
    return EditorSize{reported(size.width), reported(size.height)};
}

bool HostedEditor::Open(void* hostWindow) {
    YEditor* const editor = MakeEditorReady();
    if (!editor) return false;
    // The host's window becomes the parent before the editor is shown, so that it appears inside
    // it. Changes made while it was closed are brought up to date last.
    editor->AttachToHostWindow(WindowHandle{reinterpret_cast<std::uintptr_t>(hostWindow)});
    plugin.SetEditorOpen(true);
    editor->ShowAsWindow();
    editor->ShowWhatChangedWhileClosed();
    return true;
}

void HostedEditor::Close() {
    YEditor* const editor = FindReadyEditor();
    if (!editor) return;
    plugin.SetEditorOpen(false);
    editor->CancelDialogs();
    editor->HideWindow();
    editor->AttachToHostWindow(WindowHandle::None);
}

void HostedEditor::Idle() {
    plugin.ProcessUpdate();
    GlobalEventProcessor().ExecutePendingEvents();
}

void HostedEditor::ShowError(const YString& message) {
    if (owner) owner->ShowError(message);
}

std::optional<EditorSize> HostedEditor::GetMinimumSize() const {
    const YEditor* const editor = FindReadyEditor();
    if (!editor) return std::nullopt;
    return EditorSize{editor->GetMinimumSize().width, editor->GetMinimumSize().height};
}

bool HostedEditor::SetSize(EditorSize size) {
    YEditor* const editor = FindReadyEditor();
    if (!editor) return false;
    editor->TakeHostSize({size.width, size.height});
    editor->Invalidate();
    return true;
}

// The result tells only whether there is an editor, not whether the windows took the size.
bool HostedEditor::ResizeHostWindows(EditorSize size) {
    YEditor* const editor = FindReadyEditor();
    if (editor) YWindows::Instance().GetWindowSystem().ResizeHostWindows(*editor, {size.width, size.height});
    return editor != nullptr;
}

bool HostedEditor::ProcessVSTKeyDown(char16_t character, int virtualKey, bool down) {
    const ControlRef editor(FindReadyEditor());
    if (!editor) return false;

    // Hosts disagree about their modifier bits, so the keyboard itself is asked.
    const YModifiers held = YControl::GetInputState();
    const YPoint pointer = editor->GetCursorPosition();
    const HostKey key = TranslateHostKey(character, virtualKey, held.shift);

    using enum YSystemEvent::Type;
    bool used = false;
    if (down && key.character)
        used |=
            editor->SendEvent({.type = Character, .position = pointer, .modifiers = held, .character = key.character});
    // The character goes first, and handling it may end the editor, so the reference is tested
    // again before the key event. A key release sends no character, only KeyUp.
    if (editor && key.code != YKey::None)
        used |= editor->SendEvent(
            {.type = down ? KeyDown : KeyUp, .position = pointer, .modifiers = held, .key = key.code});
    return used;
}

}  // namespace ondrima
