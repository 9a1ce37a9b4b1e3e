/*
 * Builds the settings window out of check boxes and connects each to the place where its value
 * lives. The general options go through KeepOption, which stores a click and takes it back on the
 * box if storing throws; the channel mode and the protection level are written straight into the
 * plug-in. The constructor lays out the panels and fills them from the values of that moment.
 * Switching surround on or off therefore leaves the channel mode panel as it was built until a new
 * window is made.
 */
#include "product/SettingsWindow.h"

#include "audio/plugin/PluginConfiguration.h"
#include "audio/presets/OnlineExchange.h"
#include "base/core/StringFormatter.h"
#include "base/module/Configuration.h"
#include "editor/parameters/YEditor.h"
#include "editor/presets/ExchangeWindow.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YPanel.h"
#include "gui/dialogs/ShowingFailure.h"
#include "product/ChannelModeTexts.h"
#include "product/SurroundSettingsWindow.h"
#include "product/YTavrinkoAudioEffectPlugin.h"

namespace ondrima {
namespace {

constexpr char16_t kExchangeText[] =
    u"<p><b>Enable online preset exchange</b><p>This feature shares your presets and receives presets from other "
    u"users.";
constexpr char16_t kConfirmationsText[] = u"<p><b>Show confirmations for destructive actions</b><p>Whether to ask for "
                                          u"confirmation before settings are reset and the like.";
constexpr char16_t kTabletText[] =
    u"<p><b>Tablet mode</b><p>Enables better support for tablets at the expense of mouse support.";
constexpr char16_t kSurroundText[] = u"<p><b>Activate surround</b><p>You may disable surround for older hosts "
                                     u"that do not support plugins with surround channels.";
constexpr char16_t kRestartMessage[] =
    u"Please restart your host for the settings to take effect. You may also need to make your host rescan the "
    u"plugins.";

/// In design pixels. On a lower screen the last two panels stand side by side, or the last could not be reached.
constexpr int kOneColumnHeight = 880;

// One choice of automation protection. The number of frames is what the plug-in stores, and a
// smaller one means stronger protection at a higher CPU cost.
struct ProtectionLevel {
    const char16_t* title;
    const char16_t* description;
    int frames;
};

constexpr ProtectionLevel kProtectionLevels[] = {
    {u"Minimal protection", u"Minimal quality, minimal CPU hit.", 2048},
    {u"Normal protection", u"Normal quality, average CPU hit, usually good enough.", 256},
    {u"High protection", u"High quality, higher CPU hit.", 32},
    {u"Very high protection", u"Very high quality, very high CPU hit, artifacts very rare.", 8},
    {u"Extreme protection", u"Maximum quality, extreme CPU hit, artifacts caused only by digital audio limitations.",
     1},
};

YPanel& AddPanel(YLayout& grid, const YString& id, const YString& caption) {
    auto& panel = grid.Add<YPanel>(id);
    panel.SetCaption(Translate(caption));
    return panel;
}

/// In a row of its own. The text is STML.
YCheckBox& AddBox(YControl& panel, const YString& id, const YString& text, const YBinding<YCheckBoxState>& state) {
    return panel.AddLayout<YLayoutTop>().Add<YCheckBox>(id, CreateStmlContent(text), state);
}

}  // namespace

SettingsWindow::SettingsWindow(YTavrinkoAudioEffectPlugin& owner)
    : YWindow(u"Settings", {.caption = Translate(u"Settings")}), plugin(owner) {
    flags.saveSubControlState = false;
    // The limit is scaled before it is compared with the real work area. At a scale of 1, a height
    // of 880 gives one column and 879 gives two.
    const int columnCount = GetWorkArea(plugin.GetEditor()).Height() >= ScaleY(kOneColumnHeight) ? 1 : 2;
    auto& grid = AddLayout<YLayoutGrid>(columnCount);
    YPanel& general = AddPanel(grid, u"general", u"General settings");
    // With two columns the general panel fills the whole first row, which leaves the second row to
    // the other two panels.
    grid.SpanColumns(general, columnCount);
    AddGeneralOptions(general);
    AddChannelModes(AddPanel(grid, u"Channel", u"Channel mode"));
    AddProtectionLevels(AddPanel(grid, u"Modulator", u"Automation protection"));
}

// ---- The general options ----

void SettingsWindow::AddGeneralOptions(YControl& panel) {
    YPresetManager& presets = plugin.GetPresetManager();
    // The stored switch, which stays on while no server is configured and the manager has no address.
    KeepOption(AddBox(panel, u"enableonlinepresetexchange", Translate(kExchangeText),
                      CheckStateOf(IsOnlinePresetExchangeOn())),
               [&presets](bool on) { SetOnlinePresetExchange(presets, on); });
    // The button joins the row that AddBox has just made for the exchange option, so no other row
    // may be added between the two.
    auto& exchange =
        panel.GetLastLayout()->Add<YButton>(u"onlinepresetexchangenow", CreateTextContent(u"Exchange now!"));
    exchange.layoutHints.ratio.x = 0;
    exchange.OnClick.Connect(this, &SettingsWindow::OnExchangeNow);

    KeepOption(
        AddBox(panel, u"showconfirmations", Translate(kConfirmationsText), CheckStateOf(GetConfirmationEnabled())),
        SetConfirmationEnabled);
    LoadTabletMode();  // Another program of the family may have changed it since the editor was made.
    // The box is bound to the setting itself, unlike its neighbours, which start from a copy. The
    // handler therefore ignores its argument and only has the setting stored.
    KeepOption(AddBox(panel, u"TabletMode", Translate(kTabletText), &TabletMode()), [](bool) { SetTabletMode(); });
    KeepOption(AddBox(panel, u"SurroundActivated", Translate(kSurroundText), CheckStateOf(GetSurroundSettings() != 0)),
               [this](bool on) { OnSurroundActivated(on); });
}

void SettingsWindow::KeepOption(YCheckBox& box, std::function<void(bool on)> store) {
    // The store function is moved into the handler because it must outlive this call. The box is
    // captured by reference, so it has to exist for as long as it can notify.
    box.OnNotify.Connect(this, [this, &box, store = std::move(store)] {
        const bool on = box.IsChecked();
        try {
            store(on);
        } catch (const YException& failure) {
            // The box already shows the new state, so it goes back to the opposite: if switching
            // on fails, it is unchecked again. Only a YException is handled this way.
            box.SetCheck(CheckStateOf(!on));
            ErrorBox(failure.Message(), this);
        }
    });
}

void SettingsWindow::OnExchangeNow() {
    // The window may be gone by the time the exchange returns, so the result is shown only if this
    // reference still holds.
    const ControlRef self(this);
    ShowingFailure(*this, [&] {
        const int added = ExchangePresetsNow(plugin.GetPresetManager(), *this);
        if (self) InformationBox(DescribeExchangeResult(added), this);
    });
}

void SettingsWindow::OnSurroundActivated(bool on) {
    // If this throws, the restart message is skipped, and KeepOption resets the box and shows the
    // failure instead.
    SetSurroundSettings(on);
    InformationBox(Translate(kRestartMessage), this);
}

// ---- The processing ----

void SettingsWindow::AddChannelModes(YControl& panel) {
    const bool hasSurround = GetSurroundSettings() != 0;
    for (int number = 0; number < kChannelModeCount; ++number) {
        // The modes are numbered from 0 without gaps, so the loop counter converts directly into a
        // mode.
        const PluginChannelMode mode{number};
        YCheckBox& box = AddBox(panel, {}, ComposeSettingHint(mode), CheckStateOf(mode == plugin.channelMode));
        box.AddToGroup(channelModes);
        // Without surround the mode stays in the list but cannot be chosen, even if it is the
        // current one and therefore checked.
        box.SetEnabled(mode != PluginChannelMode::Surround || hasSurround);
        box.OnNotify.Connect(this, [this, mode] { OnChannelMode(mode); });
    }
    if (!hasSurround) return;
    // The window is a temporary that lives until ShowModal returns, so the button needs no member
    // to hold it.
    panel.AddLayout<YLayoutTop>()
        .Add<YButton>(u"SurroundSettings", CreateTextContent(u"Surround settings"))
        .OnClick.Connect(this, [this] { SurroundSettingsWindow(plugin).ShowModal(this); });
}

void SettingsWindow::OnChannelMode(PluginChannelMode mode) {
    // The mode must be set before InitProcessing, so that the processing is prepared for the new
    // one. The caption in the editor follows last.
    plugin.channelMode = mode;
    plugin.InitProcessing();
    plugin.UpdateChannelModeCaption();
}

void SettingsWindow::AddProtectionLevels(YControl& panel) {
    for (const ProtectionLevel& level : kProtectionLevels) {
        const YString text = Format(u"<p><b>{0}</b><p>{1}", YString(level.title), YString(level.description));
        // The comparison is exact: a plug-in that holds a value outside the table, such as 64,
        // leaves all five boxes unchecked.
        YCheckBox& box = AddBox(panel, {}, text, CheckStateOf(level.frames == plugin.automationProtection));
        box.AddToGroup(protectionLevels);
        // Capturing the entry by reference works because the table is static and outlives the
        // window. A local table would leave the handler with a dangling reference.
        box.OnNotify.Connect(this, [this, &level] { plugin.automationProtection = level.frames; });
    }
}

}  // namespace ondrima
