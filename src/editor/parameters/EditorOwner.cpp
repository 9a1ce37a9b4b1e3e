#include "editor/parameters/EditorOwner.h"

#include <algorithm>

#include "audio/plugin/PluginConfiguration.h"
#include "audio/plugin/YAudioPlugin.h"
#include "base/core/RepeatingThread.h"
#include "base/module/YModule.h"
#include "editor/parameters/YEditor.h"
#include "gui/controls/YWindows.h"
#include "gui/dialogs/MessageBoxes.h"

namespace ondrima {

/// Automation only notes which controls are out of date. This has them redrawn, ten times a second at most, while the
/// editor is open; a closed one catches up as it opens (YEditor::ShowWhatChangedWhileClosed).
class EditorOwner::AutomationUpdateRequestThread {
public:
    explicit AutomationUpdateRequestThread(YAudioPlugin& plugin)
        : update([&plugin] {
              // Nobody sees a closed editor, and redrawing its graph copies the curve under the processing lock, for
              // which a block would wait. It may have closed since the request.
              if (plugin.IsEditorOpen()) plugin.UpdatePendingEditors();
          }),
          thread(YThread::Priority::Lowest, kPeriod, [this, &plugin] {
              if (plugin.IsEditorOpen() && plugin.HasPendingEditorUpdates()) update.Request();
          }) {
        thread.Start();
    }

private:
    static constexpr int kPeriod = 100;  // Milliseconds.

    DeferredCall update;
    RepeatingThread thread;
};

EditorOwner::EditorOwner(YAudioPlugin& owner) : plugin(owner) {}

EditorOwner::~EditorOwner() = default;

bool EditorOwner::CreateEditor() {
    return Guarded("YAudioPlugin::CreateEditor", false, [&] {
        LoadTabletMode();
        const YLocker locker(plugin.editorLock);
        if (editor || (!YWindows::Find() && !InitializeYWindows())) return false;
        editor = std::make_unique<YEditor>(YModule::Instance().GetName(), plugin);
        CreateEditorContents(*editor);
        if (!updateThread) updateThread = std::make_unique<AutomationUpdateRequestThread>(plugin);
        return true;
    });
}

void EditorOwner::ShowError(const YString& message) {
    if (!YWindows::Find() && !InitializeYWindows()) return;
    ErrorBox(message, plugin.IsEditorOpen() ? editor.get() : nullptr);
}

// Resizing calls the host, which may answer by asking for the state or setting up the processing. The plug-in's locks
// are therefore not held meanwhile.
void EditorOwner::UpdateEditorSize() {
    plugin.SetEditor(&editor->GetLink());
    editor->layoutHints.minClientSize = {plugin.defaultEditorSize.width, plugin.defaultEditorSize.height};
    ApplyStoredSize();
    editor->BuildTabOrder();
    editor->Refresh();
}

void EditorOwner::ApplyStoredSize() {
    const EditorSize stored = GetDefaultEditorSize(plugin, YControl::GetWorkArea(nullptr).Width());
    if (stored.width > 0) ResizeWithin(stored);
}

void EditorOwner::ResizeWithin(EditorSize wanted) {
    editor->RefreshWindow();
    const YSize least = editor->GetMinimumSize();
    editor->SetSize({std::max(wanted.width, least.width), std::max(wanted.height, least.height)});
}

bool EditorOwner::RecreateEditor(bool keepSize) {
    if (!editor) return CreateEditor();
    return Guarded("YAudioPlugin::CreateEditor", false, [&] {
        const EditorSize shown{editor->GetSize().width, editor->GetSize().height};
        {
            const YLocker locker(plugin.editorLock);
            DestroyEditorContents();
            editor->DeleteChildren();
            editor->RemoveCaptionButtons();
            CreateEditorContents(*editor);
        }
        editor->SetMinimumSize({});
        editor->StoreSize({});
        editor->windowFlags.minimumSizeDetected = false;
        editor->RefreshWindow();
        UpdateEditorSize();
        if (keepSize) ResizeWithin(shown);
        return true;
    });
}

void EditorOwner::DestroyEditor() {
    Guarded("YAudioPlugin::DestroyEditor", [&] {
        const YLocker locker(plugin.editorLock);
        if (!editor) return;
        plugin.SetEditorOpen(false);
        plugin.SetEditor(nullptr);
        DestroyEditorContents();
        editor.reset();
    });
}

bool EditorOwner::ResizeEditor(EditorSize size) {
    if (!editor || !plugin.hostAdapter || !plugin.hostAdapter->ChangeEditorSize(size)) return false;
    editor->TakeHostSize({size.width, size.height});
    return true;
}

}  // namespace ondrima
