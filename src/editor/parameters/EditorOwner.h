#pragma once

#include <memory>

#include "audio/plugin/YAudioPluginAdapter.h"
#include "base/core/YString.h"

namespace ondrima {

class YAudioPlugin;
class YEditor;

/// The second base of a plug-in that has an editor: it makes the window on demand, sizes it, and keeps it until the
/// plug-in ends. Until CreateEditor, no code of the user interface runs. User-interface thread.
///
/// The derived class fills the window, and must call DestroyEditor in its own destructor.
class EditorOwner {
public:
    /// Null until it has been created.
    YEditor* GetEditor() const { return editor.get(); }

    /// False if there is an editor already, or there can be none. UpdateEditorSize is to follow. Never throws.
    bool CreateEditor();
    /// Gives the editor the user's default size, if there is one, and announces it to the plug-in.
    void UpdateEditorSize();
    /// Builds the contents anew, in the same window. With `keepSize` the window keeps its size as far as the new
    /// contents allow, so that contents which need less room leave it to those that grow. Never throws.
    bool RecreateEditor(bool keepSize = false);
    /// Never throws.
    void DestroyEditor();
    /// False, with nothing changed, if the host refuses.
    bool ResizeEditor(EditorSize size);
    /// An error box over the editor while the host shows it, else one of its own. The window registry is made if the
    /// process has none yet; without one, nothing is shown.
    void ShowError(const YString& message);

protected:
    explicit EditorOwner(YAudioPlugin& owner);
    virtual ~EditorOwner();

    /// Makes the window registry, which the process does not have yet. False if it cannot.
    virtual bool InitializeYWindows() = 0;
    virtual void CreateEditorContents(YEditor& window) = 0;
    /// Lets go of the controls, which the window deletes afterwards.
    virtual void DestroyEditorContents() = 0;

private:
    class AutomationUpdateRequestThread;

    void ApplyStoredSize();
    /// Or the least that the contents need, where that is more.
    void ResizeWithin(EditorSize wanted);

    YAudioPlugin& plugin;
    std::unique_ptr<YEditor> editor;
    std::unique_ptr<AutomationUpdateRequestThread> updateThread;
};

}  // namespace ondrima
