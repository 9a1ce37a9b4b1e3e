#pragma once

#include <cstdint>
#include <memory>

#include "base/core/YEventTarget.h"
#include "gui/graphics/StyleNames.h"

namespace ondrima {

class SettingsWindow;
class YControl;
class YMenu;
class YString;
class YTavrinkoAudioEffectPlugin;
enum class EditorMode;

/// The menu behind the editor's "Settings" button, and its commands. It belongs to the plug-in, because some commands
/// build the editor's contents anew. A host may end the plug-in while a command shows a box, so nothing follows one
/// without a look at whether the editor still lives. User-interface thread.
class MainMenu : public YEventTarget {
public:
    /// The ids of the items.
    enum class Command {
        MIDISettings = 0,
        Style = 1,
        Home = 10,
        ContactSupport = 11,
        MailSupport = 12,
        Tutorials = 13,
        SubmitPreset = 14,  ///< No item offers it.
        CheckForUpdates = 15,
        Settings = 20,
        SetDefaultSize = 21,
        SetDefaultSettings = 22,
        ResetSizeAndStyle = 23,
        Sliders = 30,
        Knobs = 31,
        Buttons = 32,
    };

    explicit MainMenu(YTavrinkoAudioEffectPlugin& owner);
    ~MainMenu() override;

    /// Builds the menu and shows it over the editor. It returns at once.
    void Show();

private:
    void AddItem(Command command, YStdIcon icon, const YString& caption, const YString& help);
    void AddWindowItems();
    void AddDefaultsItems(const YControl& editor);
    void AddEditorModeItems();
    void AddOnlineItems();

    void OnClose();
    void Run(Command command, YControl& editor);
    void OpenSettings(YControl& editor);
    void SetDefaultSettings(YControl& editor);
    void ResetSizeAndStyle(YControl& editor);
    void ChangeEditorMode(EditorMode mode);

    YTavrinkoAudioEffectPlugin& plugin;
    // Each stays, hidden, until the next one is opened.
    std::unique_ptr<YMenu> menu;
    std::unique_ptr<SettingsWindow> settingsWindow;
};

}  // namespace ondrima
