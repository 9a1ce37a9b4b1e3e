/*
 * Builds the settings menu anew for each showing and carries out the command that the user picks.
 * Each item carries its command's number as its id; when the menu closes, OnClose reads that
 * number back and Run dispatches it. Showing and running are separate calls, so the editor is
 * looked up again in between. Commands that open a box or rebuild the editor are arranged so that
 * whatever needs the editor comes before that, or after a check that it still exists.
 */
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

// The menu and the settings window are members, destroyed after this body; their close signals
// must not reach a partly destroyed object.
MainMenu::~MainMenu() {
    DisconnectAll();  // A window that is still open closes as it is destroyed.
}

// ---- The menu ----

void MainMenu::Show() {
    // The editor must be open here, as the pointer is used without a test. OnClose does test it,
    // because the editor can vanish while the menu is up.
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

// The number given here comes back as the menu's result, so an item needs nothing more than a case
// in Run to work.
void MainMenu::AddItem(Command command, YStdIcon icon, const YString& caption, const YString& help) {
    menu->AddMenuItem(caption, help, icon, static_cast<int>(command));
}

void MainMenu::AddWindowItems() {
    AddItem(Command::Settings, YStdIcon::Process, Translate(u"Settings"),
            Translate(
                u"Displays the processing settings of the plugin, which mostly define audio quality and performance."));
    AddItem(Command::MIDISettings, YStdIcon::Process, Translate(u"MIDI settings"),
            Translate(u"Displays the setup of external MIDI controllers."));
    AddItem(Command::Style, YStdIcon::Eye, Translate(u"Style"),
            Translate(u"Shows the style configuration, which defines the appearance and the size of the plugin."));
}

void MainMenu::AddDefaultsItems(const YControl& editor) {
    // A window of fixed size has no size of its own worth keeping, so the item is left out.
    if (editor.windowFlags.IsResizable())
        AddItem(Command::SetDefaultSize, YStdIcon::Process, Translate(u"Set default editor size"),
                Translate(u"Sets the current size of the editor as the default for all new instances of this plugin."));
    AddItem(Command::ResetSizeAndStyle, YStdIcon::Process, Translate(u"Reset default editor size and style"),
            Translate(u"Reverts to the original style and default size of the editor."));
    AddItem(Command::SetDefaultSettings, YStdIcon::Process, Translate(u"Set default settings"),
            Translate(u"Sets the current settings as the defaults, which are used every time the plugin is opened."));
}

void MainMenu::AddEditorModeItems() {
    const YString help = Translate(
        u"Changes the editor mode for all instances of the plugin. The change may need a restart of your host.");
    // The boxes act as a group of alternatives: with Knobs as the current mode, Knobs gets the
    // ticked icon and Sliders and Buttons the empty one. The mode is read as the menu is built, so
    // a change shows the next time it opens.
    const auto add = [&](Command command, EditorMode mode, const YString& caption) {
        const bool current = mode == plugin.GetProcessingContext().editorMode;
        AddItem(command, current ? YStdIcon::CheckBoxOn : YStdIcon::CheckBoxOff, caption, help);
    };
    add(Command::Sliders, EditorMode::Sliders, u"Sliders");
    add(Command::Knobs, EditorMode::Knobs, u"Knobs");
    add(Command::Buttons, EditorMode::Buttons, u"Buttons");
}

void MainMenu::AddOnlineItems() {
    // Loaded for each menu, so the help texts follow the server settings of that moment.
    const MakerServer server = MakerServer::Load();
    // An address from the settings is escaped, since it is put into help text that may be read as
    // markup; the fallback is fixed wording and goes in as it is. With no host set, the Home
    // item's help reads "Opens the Tavrinko web site."
    const auto opens = [](const YString& address, const YString& fallback) {
        return u"Opens " + (address.IsEmpty() ? fallback : EscapeXmlText(address));
    };
    AddItem(Command::CheckForUpdates, YStdIcon::Process, Translate(u"Check for updates"),
            Translate(u"Checks the Tavrinko server for updates."));
    AddItem(Command::Home, YStdIcon::Www, Translate(u"Home"), Translate(opens(server.host, u"the Tavrinko web site.")));
    AddItem(Command::Tutorials, YStdIcon::Www, Translate(u"Audio tutorials"),
            Translate(u"Opens the page of Tavrinko's audio processing tutorials."));
    AddItem(Command::ContactSupport, YStdIcon::Pencil, Translate(u"Contact support"),
            Translate(u"Lets you write a message to Tavrinko."));
    // The ending is joined on before Translate is called, so the whole sentence is looked up and
    // not its pieces.
    AddItem(Command::MailSupport, YStdIcon::Mail, Translate(u"Mail support"),
            Translate(opens(server.supportAddress, u"a message to Tavrinko's support") + u" in your mail client."));
}

// ---- The commands ----

void MainMenu::OnClose() {
    // The editor may have closed with the menu still open, and dismissing the menu without a pick
    // is a normal end. Neither case runs a command.
    YControl* const editor = plugin.GetEditor();
    if (!editor || menu->GetResult() == YMenu::kNoChoice) return;
    ShowingFailure(*editor, [&] { Run(static_cast<Command>(menu->GetResult()), *editor); });
}

// Each case returns, so nothing here touches the plug-in or the editor after a command. A new
// command needs its own case; an id without one does nothing.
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
            // Saved before the box opens, so the size is kept even if the editor goes away while
            // the box is up.
            SaveEditorSizeAsDefault(plugin);
            return InformationBox(Translate(u"The default editor size has been set."), &editor);
        case Command::SetDefaultSettings: return SetDefaultSettings(editor);
        case Command::ResetSizeAndStyle: return ResetSizeAndStyle(editor);
        case Command::Sliders: return ChangeEditorMode(EditorMode::Sliders);
        case Command::Knobs: return ChangeEditorMode(EditorMode::Knobs);
        case Command::Buttons: return ChangeEditorMode(EditorMode::Buttons);
    }
}

void MainMenu::OpenSettings(YControl& editor) {
    // Held in a member because the window has to outlive this call. Replacing it destroys the
    // window opened before.
    settingsWindow = std::make_unique<SettingsWindow>(plugin);
    // The channel mode may have been changed in the window, so the caption button is brought up to
    // date when it closes.
    settingsWindow->OnClose.Connect(this, [this] { plugin.UpdateChannelModeCaption(); });
    settingsWindow->Show(&editor);
}

void MainMenu::SetDefaultSettings(YControl& editor) {
    SetDefaultSettingsToCurrent(plugin);
    InformationBox(Translate(u"The default settings have been set."), &editor);
}

void MainMenu::ResetSizeAndStyle(YControl& editor) {
    // Taken before the question, because the host may remove the plug-in while it is on screen;
    // then even the members of this menu are out of reach.
    const ControlRef alive(&editor);
    const YString question = Translate(u"Are you sure you want to reset the default editor size and style?");
    // With confirmations switched off no question is asked, and the reset goes ahead as if it had
    // been confirmed.
    const bool confirmed = !GetConfirmationEnabled() || QuestionBox(question, &editor, false);
    if (!confirmed || !alive) return;
    ResetDefaultEditorSize(plugin);
    // A user who never changed the style may have no file, which counts as already reset.
    if (const YString path = StyleFilePath(); YFile::Exists(path)) YFile::Delete(path);
    InformationBox(Translate(u"The default editor size and style have been reverted to the original settings. Please "
                             u"restart your host for the changes to take effect."),
                   &editor);
}

void MainMenu::ChangeEditorMode(EditorMode mode) {
    // The stored mode serves other instances, and the context's copy serves this one. Both are set
    // before the editor is rebuilt, so that its new contents can find the new mode. The rebuild
    // comes last because it discards the old contents, frame included.
    SetEditorMode(mode);
    plugin.GetProcessingContext().editorMode = mode;
    plugin.RecreateEditor(true);  // Controls that take less room then leave it to the graph.
}

}  // namespace ondrima
