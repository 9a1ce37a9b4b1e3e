#include "product/MainMenu.h"

#include "audio/plugin/PluginConfiguration.h"
#include "base/net/MakerServer.h"
#include "base/streams/YFile.h"
#include "base/text/XmlEntities.h"
#include "editor/parameters/YEditor.h"
#include "gui/dialogs/ShowingFailure.h"
#include "gui/lists/YMenu.h"
#include "product/EditorFrame.h"
#include "product/OnlineCommands.h"
#include "product/Product.h"
#include "product/ProductStyle.h"
#include "product/SettingsWindow.h"
#include "product/YTavrinkoAudioEffectPlugin.h"

namespace ondrima {

MainMenu::MainMenu(YTavrinkoAudioEffectPlugin& owner) : plugin(owner) {}

MainMenu::~MainMenu() {
    DisconnectAll();  // A window that is still open closes as it is destroyed.
}

// ---- The menu ----

void MainMenu::Show() {
    YControl& editor = *plugin.GetEditor();
    ShowingFailure(editor, [&] {
        menu = std::make_unique<YMenu>(nullptr, u"MixerModeMenu");
        AddWindowItems();
        menu->AddSeparator();
        AddDefaultsItems(editor);
        menu->AddSeparator();
        AddEditorModeItems();
        menu->AddSeparator();
        AddOnlineItems();
        menu->OnClose.Connect(this, &MainMenu::OnClose);
        menu->Show(&editor);
    });
}

void MainMenu::AddItem(Command command, YStdIcon icon, const YString& caption, const YString& help) {
    menu->AddMenuItem(caption, help, icon, static_cast<int>(command));
}

void MainMenu::AddWindowItems() {
    AddItem(Command::Settings, YStdIcon::Process, Translate(u"Settings"),
            Translate(u"Displays plugin processing settings defining mostly audio quality and performance."));
    AddItem(Command::MIDISettings, YStdIcon::Process, Translate(u"MIDI settings"),
            Translate(u"Displays a setup for external MIDI controllers."));
    AddItem(Command::Style, YStdIcon::Eye, Translate(u"Style"),
            Translate(u"Shows a style configuration, which defines appearance and size of the plugin."));
}

void MainMenu::AddDefaultsItems(const YControl& editor) {
    if (editor.windowFlags.IsResizable())
        AddItem(Command::SetDefaultSize, YStdIcon::Process, Translate(u"Set default editor size"),
                Translate(u"Sets current size of the GUI as default for all new instances of this plugin."));
    AddItem(Command::ResetSizeAndStyle, YStdIcon::Process, Translate(u"Reset default editor size and style"),
            Translate(u"Reverts to original style and default size of the GUI."));
    AddItem(Command::SetDefaultSettings, YStdIcon::Process, Translate(u"Set default settings"),
            Translate(u"Sets current settings as defaults which will be used everytime the plugin is open."));
}

void MainMenu::AddEditorModeItems() {
    const YString help = Translate(
        u"Changes the editor mode for all instances of the plugin, the change may need restart of your host.");
    const auto add = [&](Command command, EditorMode mode, const YString& caption) {
        const bool current = mode == plugin.GetProcessingContext().editorMode;
        AddItem(command, current ? YStdIcon::CheckBoxOn : YStdIcon::CheckBoxOff, caption, help);
    };
    add(Command::Sliders, EditorMode::Sliders, u"Sliders");
    add(Command::Knobs, EditorMode::Knobs, u"Knobs");
    add(Command::Buttons, EditorMode::Buttons, u"Buttons");
}

void MainMenu::AddOnlineItems() {
    const MakerServer server = MakerServer::Load();
    const auto opens = [](const YString& address, const YString& fallback) {
        return u"Opens " + (address.IsEmpty() ? fallback : EscapeXmlText(address));
    };
    AddItem(Command::CheckForUpdates, YStdIcon::Process, Translate(u"Check for updates"),
            Translate(u"Checks Tavrinko server for potential updates."));
    AddItem(Command::Home, YStdIcon::Www, Translate(u"Home"), Translate(opens(server.host, u"Tavrinko web site.")));
    AddItem(Command::Tutorials, YStdIcon::Www, Translate(u"Audio tutorials"),
            Translate(u"Opens Tavrinko audio processing tutorials page."));
    AddItem(Command::ContactSupport, YStdIcon::Pencil, Translate(u"Contact support"),
            Translate(u"Lets you write a message to Tavrinko."));
    AddItem(Command::MailSupport, YStdIcon::Mail, Translate(u"Mail support"),
            Translate(opens(server.supportAddress, u"a message to the support") + u" in your mail client."));
}

// ---- The commands ----

void MainMenu::OnClose() {
    YControl* const editor = plugin.GetEditor();
    if (!editor || menu->GetResult() == YMenu::kNoChoice) return;
    ShowingFailure(*editor, [&] { Run(static_cast<Command>(menu->GetResult()), *editor); });
}

void MainMenu::Run(Command command, YControl& editor) {
    switch (command) {
        case Command::MIDISettings: return plugin.OpenControllerEditor();
        case Command::Style: return plugin.GetFrame()->OnEditStyle();
        case Command::Home: return MakerServer::Load().OpenProductPage(kProductName);
        case Command::ContactSupport: return PostUserNote(editor);
        case Command::MailSupport: return OpenMailToMaker(editor);
        case Command::Tutorials: return MakerServer::Load().OpenTutorialsPage();
        case Command::SubmitPreset: return SubmitPreset(plugin, editor);
        case Command::CheckForUpdates: return CheckForUpdates(editor);
        case Command::Settings: return OpenSettings(editor);
        case Command::SetDefaultSize:
            SaveEditorSizeAsDefault(plugin);
            return InformationBox(Translate(u"Default editor size has successfuly been set."), &editor);
        case Command::SetDefaultSettings: return SetDefaultSettings(editor);
        case Command::ResetSizeAndStyle: return ResetSizeAndStyle(editor);
        case Command::Sliders: return ChangeEditorMode(EditorMode::Sliders);
        case Command::Knobs: return ChangeEditorMode(EditorMode::Knobs);
        case Command::Buttons: return ChangeEditorMode(EditorMode::Buttons);
    }
}

void MainMenu::OpenSettings(YControl& editor) {
    settingsWindow = std::make_unique<SettingsWindow>(plugin);
    settingsWindow->OnClose.Connect(this, [this] { plugin.UpdateChannelModeCaption(); });
    settingsWindow->Show(&editor);
}

void MainMenu::SetDefaultSettings(YControl& editor) {
    if (!SetDefaultSettingsToCurrent(plugin)) throw YException(Translate(u"Could not store the default settings."));
    InformationBox(Translate(u"Default settings have successfuly been set."), &editor);
}

void MainMenu::ResetSizeAndStyle(YControl& editor) {
    const ControlRef alive(&editor);
    const YString question = Translate(u"Are you sure you want to reset the default editor size and style?");
    const bool confirmed = !GetConfirmationEnabled() || QuestionBox(question, &editor, false);
    if (!confirmed || !alive) return;
    ResetDefaultEditorSize(plugin);
    if (const YString path = StyleFilePath(); YFile::Exists(path)) YFile::Delete(path);
    InformationBox(Translate(u"Default editor size and style has successfuly been reverted to original settings. "
                             u"Please restart your host for the changes to take effect."),
                   &editor);
}

void MainMenu::ChangeEditorMode(EditorMode mode) {
    SetEditorMode(mode);
    plugin.GetProcessingContext().editorMode = mode;
    plugin.RecreateEditor(true);  // Controls that take less room then leave it to the graph.
}

}  // namespace ondrima
