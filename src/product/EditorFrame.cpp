/*
 * Builds the surroundings of the editor window and keeps its channel mode button in step with the
 * plug-in. Construction fills the caption first, then adds the buttons, then the toolbar at the
 * bottom. A click on the channel mode button opens a menu whose result arrives later, in the close
 * handler, which writes the mode to the plug-in and renews the button's text. The settings button
 * only passes the click on to the plug-in.
 */
#include "product/EditorFrame.h"

#include "audio/plugin/PluginConfiguration.h"
#include "audio/presets/OnlineExchange.h"
#include "base/core/Guarded.h"
#include "base/core/StringFormatter.h"
#include "base/module/YModule.h"
#include "editor/parameters/YEditor.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YStyle.h"
#include "gui/controls/YWindows.h"
#include "gui/lists/YMenu.h"
#include "product/ChannelModeTexts.h"
#include "product/Product.h"
#include "product/ProductStyle.h"
#include "product/Toolbar.h"
#include "product/YTavrinkoAudioEffectPlugin.h"

namespace ondrima {

EditorFrame::EditorFrame(YTavrinkoAudioEffectPlugin& owner, YEditor& editorWindow)
    : plugin(owner), window(editorWindow), adapterPart(plugin, window) {
    LoadOnlinePresetExchange(plugin.GetPresetManager());
    Guarded("Main CreateEditorContents", [&] {
        SetUpCaption();
        AddCaptionButtons();
        auto& bottom = window.AddLayout<YLayoutBottom>();
        bottom.Add<Toolbar>(plugin);
        window.MoveLayoutToFront(bottom);
    });
}

// The menu member is destroyed after this body, so without the disconnection its closing could
// still call OnChannelModeMenuClose.
EditorFrame::~EditorFrame() {
    DisconnectAll();  // A menu that is still open closes as it is destroyed.
}

void EditorFrame::SetUpCaption() {
    window.SetCaptionContent(
        CreateStmlContent(Format(u"<p singleline=1>{0} <normal>({1})", plugin.pluginName, YString(kProductVersion))));
    window.SetHelp(YModule::Instance().LoadDocumentation(plugin.pluginName));
}

void EditorFrame::AddCaptionButtons() {
    // The initial text matches no mode's short name, so the first UpdateChannelModeCaption
    // replaces it whatever the mode is.
    channelModeButton = &window.AddCaptionButton(u"ChannelMode", CreateTextContent(u"AAA"));
    channelModeButton->help = YModule::Instance().LoadDocumentation(u"FChannelMode");
    channelModeButton->flags.opensMenu = true;
    channelModeButton->OnClick.Connect(this, &EditorFrame::ShowChannelModeMenu);
    UpdateChannelModeCaption();
    // The host's state has a channel mode too.
    window.OnRefresh.Connect(this, &EditorFrame::UpdateChannelModeCaption);

    YCaptionButton& settings = window.AddCaptionButton(u"settings", CreateTextContent(Translate(u"Settings")));
    settings.help = YModule::Instance().LoadDocumentation(u"FPluginSettings");
    settings.flags.opensMenu = true;
    settings.OnClick.Connect(this, [this] { plugin.ShowMainMenu(); });
}

void EditorFrame::ShowChannelModeMenu() {
    // The menu is a member because its result is read after this method has returned. Assigning a
    // new one destroys the one opened before.
    channelModeMenu = std::make_unique<YMenu>(nullptr, u"ChannelModeMenu");
    for (int number = 0; number < kChannelModeCount; ++number) {
        const PluginChannelMode mode{number};
        // The item's id is the mode's number, which the close handler casts back.
        YMenuItem& item = channelModeMenu->AddMenuItem(CreateStmlContent(ComposeSettingHint(mode)), number);
        item.flags.enabled = mode != PluginChannelMode::Surround || GetSurroundSettings() != 0;
    }
    channelModeMenu->OnClose.Connect(this, &EditorFrame::OnChannelModeMenuClose);
    channelModeMenu->Show(&window);
}

void EditorFrame::OnChannelModeMenuClose() {
    const std::int64_t choice = channelModeMenu->GetResult();
    // Zero is a real choice, the first mode in the menu; only a negative result means that nothing
    // was chosen.
    if (choice < 0) return;
    plugin.channelMode = static_cast<PluginChannelMode>(choice);
    plugin.InitProcessing();
    UpdateChannelModeCaption();
}

void EditorFrame::UpdateChannelModeCaption() {
    const YString name = GetChannelModeShortName(plugin.channelMode);
    // The button is null until AddCaptionButtons has made it. The comparison also ends the circle
    // with OnRefresh, which is connected to this method: once the text matches, no further Refresh
    // is asked for.
    if (!channelModeButton || EqualsNoCase(channelModeButton->content->GetText(), name)) return;
    channelModeButton->content = CreateTextContent(name);
    window.Refresh();
}

void EditorFrame::OnEditStyle() {
    Guarded("YSpecialEventTarget::OnEditStyle", [&] {
        // The editor may close while the configuration window is open, and this frame goes with
        // it. After that neither the window nor a member may be touched.
        const ControlRef alive(&window);
        YStyle& style = YWindows::Instance().GetDefaultStyle();
        style.OpenConfiguration(&window);
        if (!alive) return;
        SaveUserStyle(style);
        // Read only now, because the new style may have changed the window's size.
        const YSize size = window.GetCurrentSize();
        plugin.ResizeEditor({size.width, size.height});
    });
}

}  // namespace ondrima
