#pragma once

#include <optional>

#include "audio/plugin/YAudioPluginAdapter.h"
#include "base/core/YString.h"

namespace ondrima {

class EditorOwner;
class YAudioPlugin;
class YEditor;

/// A plug-in's editor as a host drives it, through either interface. The first question about its size, or the first
/// opening, makes it; closing only hides it. The host's user-interface thread; failures throw.
class HostedEditor {
public:
    explicit HostedEditor(YAudioPlugin& hosted);

    /// Whether the plug-in can have an editor at all.
    bool IsOffered() const { return owner != nullptr; }

    /// Nothing if no editor can be made.
    std::optional<EditorSize> GetSize();
    /// Shows it inside a native window of the host's.
    bool Open(void* hostWindow);
    void Close();
    void Idle();
    /// As EditorOwner::ShowError; nothing for a plug-in that can have no editor.
    void ShowError(const YString& message);

    // These make no editor, and fail without one.

    std::optional<EditorSize> GetMinimumSize() const;
    /// The host has resized its window, and is not asked for that size again.
    bool SetSize(EditorSize size);
    /// Resizes the host's windows around the editor, for a host that refuses to.
    bool ResizeHostWindows(EditorSize size);
    /// A key that the host has taken for us, as a character or, if that is 0, by the virtual-key number that both
    /// interfaces share. True if the editor used it.
    bool ProcessVSTKeyDown(char16_t character, int virtualKey, bool down);

private:
    /// Null until the editor has been made and sized.
    YEditor* FindReadyEditor() const;
    YEditor* MakeEditorReady();

    YAudioPlugin& plugin;
    EditorOwner* const owner;
};

}  // namespace ondrima
