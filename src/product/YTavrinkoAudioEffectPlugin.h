#pragma once

#include <memory>

#include "audio/plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "editor/parameters/EditorOwner.h"
#include "product/PresetSlots.h"

namespace ondrima {

class ControllerEditor;
class EditorFrame;
class MainMenu;

/// What every plug-in of the family puts between its host adapter and its effect: the preset slots A to H, and an
/// editor in the family's frame.
class YTavrinkoAudioEffectPlugin : public YAudioEffectPluginToAudioPluginAdapter, public EditorOwner {
public:
    YTavrinkoAudioEffectPlugin();
    ~YTavrinkoAudioEffectPlugin() override;

    /// Loads the effect, and fills every slot with the settings that it starts with. Never throws.
    void Initialize(const YString& name, const YString& maker, YPluginInterfaceFunction effectInterface,
                    EditorSize editorSize);

    PresetSlots& GetSlots() { return slots; }
    /// Null without an editor.
    EditorFrame* GetFrame() const { return frame.get(); }

    // ---- The windows beside the editor. User-interface thread.

    void ShowMainMenu();
    /// Shows the MIDI settings, in place of any that are open. See ControllerEditor for the arguments.
    void OpenControllerEditor(int controllerIndex = -1, bool learn = false);
    /// Lets the editor, if there is one, show the channel mode.
    void UpdateChannelModeCaption();
    /// The MIDI settings close with the editor, and a slot that a program change asked for is forgotten.
    void SetEditorOpen(bool open) override;

    // ---- The state and MIDI.

    bool Store(YXmlStore store) override;
    /// Asks for a slot, but only while the editor is open. The next CarryOutRequests switches to it, unless the editor
    /// has closed or the host's state has been loaded meanwhile.
    void ProcessProgramChange(int sampleOffset, double position, int channel, int program) override;
    /// The slot and the sum of the preset steps asked for, in the order of the last program change and the last step.
    void CarryOutRequests() override;

private:
    bool InitializeYWindows() override;
    void CreateEditorContents(YEditor& window) override;
    void DestroyEditorContents() override;

    void StoreGainCompensation(YXmlStore store);

    PresetSlots slots{*this};
    std::unique_ptr<EditorFrame> frame;
    std::unique_ptr<MainMenu> mainMenu;
    std::unique_ptr<ControllerEditor> controllerEditor;
};

}  // namespace ondrima
