/*
 * Fills one row with the controls for gain compensation, preset slots and the clipboard, and
 * forwards their clicks to the plug-in, its slots or a helper. The AGC button and the slot
 * selector are bound to fields of the plug-in and of the slots, so their handlers only have to act
 * on a value that is already there. Copy and paste carry the plug-in's settings as XML under a
 * shared format name.
 */
#include "product/Toolbar.h"

#include "base/core/Guarded.h"
#include "base/module/YModule.h"
#include "base/text/XmlDocument.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YSelector.h"
#include "gui/controls/YWindows.h"
#include "gui/dialogs/ShowingFailure.h"
#include "gui/window/Clipboard.h"
#include "product/ABCDEditor.h"
#include "product/OutputGainRun.h"
#include "product/YTavrinkoAudioEffectPlugin.h"

namespace ondrima {
namespace {

/// Names both the clipboard format and its element.
constexpr char16_t kSettingsFormat[] = u"YAudioPluginSettings";

/// Of the row, where each button has 100.
constexpr int kSelectorShare = 400;

constexpr char16_t kSetHelp[] =
    u"<name>Set button</name> uses the AGC (automatic gain compensation) processor to calculate the ideal output gain, "
    u"which makes the loudness of the output equal to the input level. If AGC is on, you can turn it off afterwards. "
    u"If AGC is off, clicking this button enables it for a while. To get correct results, feed the plugin a "
    u"\"universal\" signal, in most cases white noise. Note, however, that the resulting output gain will probably not "
    u"suit every case, and in many cases (a tremolo, for example) it is not even wanted.";
constexpr char16_t kABHelp[] =
    u"<name>A/B button</name> switches between this and the previous preset. You can do the same by clicking the "
    u"particular preset, but this makes it easier: you can close your eyes and listen, and so avoid prejudice.";
constexpr char16_t kCopyHelp[] = u"<name><img icon=clipboardcopy> button</name> copies the current settings to the "
                                 u"clipboard. The other presets and the upsampling settings are not copied.";
constexpr char16_t kPasteHelp[] =
    u"<name><img icon=clipboardpaste> button</name> pastes the settings from the clipboard into the current preset.";

YString Documentation(const YString& key) {
    return YModule::Instance().LoadDocumentation(key);
}

Clipboard& SystemClipboard() {
    return YWindows::Instance().GetWindowSystem().GetPort().GetClipboard();
}

}  // namespace

// The members are initialised first, since the three calls below add to the row. Their order is
// the order of the controls in it.
Toolbar::Toolbar(YControl* parent, YTavrinkoAudioEffectPlugin& owner)
    : YContainer(parent, u"container"), plugin(owner), slots(owner.GetSlots()), row(AddLayout<YLayoutTop>()) {
    AddGainButtons();
    AddSlotControls();
    AddClipboardButtons();
}

YButton& Toolbar::AddButton(const YString& id, const YContentDataRef& content, const YString& help) {
    auto& button = row.Add<YButton>(id, content);
    button.SetHelp(help);
    return button;
}

void Toolbar::AddGainButtons() {
    YContentDataRef caption = CreateTextContent(Translate(u"AGC"));
    YButton& agc = AddButton(u"AGC", caption, Documentation(u"FAGC"));
    // The same caption turns green for the switched state. The edit comes after the button has
    // been made with the plain caption, or both states would be green.
    caption.Edit().color = YStdColor::Green;
    agc.switchable = true;
    agc.SetSwitchedContent(caption);
    agc.BindSwitchedState(&plugin.agcEnabled);
    agc.OnClick.Connect(this, &Toolbar::OnAGCChange);

    // The call is made for its answer: an effect that reports no output gain to adjust gets no Set
    // button.
    const bool hasOutputGain = plugin.AdjustOutputGain(1);
    if (hasOutputGain)
        AddButton(u"SetAGC", CreateTextContent(Translate(u"Set")), Translate(kSetHelp))
            .OnClick.Connect(this, &Toolbar::OnSetAGC);
}

void Toolbar::AddSlotControls() {
    auto& selector = row.Add<YSelector>(u"presets");
    for (int slot = 0; slot < PresetSlots::kCount; ++slot)
        selector.AddItem(CreateTextContent(PresetSlots::NameOf(slot), kCenteredTextFlags));
    // With the Set button there are six buttons of 100 each, so the selector takes 400 parts of
    // 1000; without it, 400 of 900.
    selector.layoutHints.ratio.x = kSelectorShare;
    selector.SetFont(YStdFont::Bold);
    selector.SetHelp(Documentation(u"FAHPresets"));
    // The selector works on the requested slot, not on the current one. The two differ between a
    // click and the switch that OnPresetSelectorClick makes.
    selector.SetSelectedItem(&slots.requested);
    selector.OnNotify.Connect(this, &Toolbar::OnPresetSelectorClick);

    AddButton(u"AH", CreateTextContent(u"A/B"), Translate(kABHelp)).OnClick.Connect(this, &Toolbar::OnABSwitch);
    AddButton(u"Morph", CreateIconContent(YStdIcon::Arrow), Documentation(u"FAHMorphing"))
        .OnClick.Connect(this, &Toolbar::OnPresetMorph);
}

void Toolbar::AddClipboardButtons() {
    AddButton(u"copy", CreateIconContent(YStdIcon::ClipboardCopy), Translate(kCopyHelp))
        .OnClick.Connect(this, &Toolbar::OnCopySettings);
    AddButton(u"paste", CreateIconContent(YStdIcon::ClipboardPaste), Translate(kPasteHelp))
        .OnClick.Connect(this, &Toolbar::OnPasteSettings);
}

void Toolbar::OnAGCChange() {
    // The binding has already changed agcEnabled, so only the processing has to be set up again.
    plugin.InitProcessing();
}

void Toolbar::OnSetAGC() {
    OutputGainRun run(plugin, GetWindow());
    // The keys are read at the time of the click. The preset batch needs Ctrl, Alt and Shift
    // together; with any of them missing, the normal AGC run starts.
    const YModifiers held = GetInputState();
    if (held.ctrl && held.alt && held.shift)
        run.RunPresetBatch();
    else
        run.RunAGC();
}

void Toolbar::OnPresetSelectorClick() {
    slots.SwitchTo(slots.requested);
}

void Toolbar::OnABSwitch() {
    // Switching makes the slot just left the previous one, so repeated clicks go back and forth
    // between the same two.
    slots.SwitchTo(slots.GetPrevious());
}

void Toolbar::OnPresetMorph() {
    RunMorphing(plugin, slots, GetWindow());
}

void Toolbar::OnCopySettings() {
    Guarded("OnCopySettings", [&] {
        YXmlItem settings(kSettingsFormat);
        // If the plug-in cannot give its settings, the handler ends here and the clipboard keeps
        // what it had.
        if (!plugin.StoreSettings(YXmlStore::Saving(settings))) return;
        ShowingFailure(*this, [&] {
            // Paste reads it with the budget of a document, and would refuse it without a word.
            RefusingWith(u"The settings are too large to be pasted again, so they were not copied.",
                         [&] { CheckXmlReadsBack(settings, XmlKind::Document); });
            // This comes after the check, so settings that are refused do not replace the earlier
            // contents of the clipboard.
            SystemClipboard().SaveXmlToClipboard(kSettingsFormat, settings);
        });
    });
}

void Toolbar::OnPasteSettings() {
    Guarded("OnPasteSettings", [&] {
        YXmlItem settings;
        // The format name must be the one that OnCopySettings writes, or copied settings would not
        // be found. They are loaded into the live plug-in, and so into the current slot, while the
        // other slots stay as they are.
        SystemClipboard().LoadXmlFromClipboard(kSettingsFormat, settings);
        // A block without markup gives an empty element, which would reset every setting.
        if (!settings.GetName().IsEmpty()) plugin.StoreSettings(YXmlStore::Loading(settings));
    });
}

}  // namespace ondrima
