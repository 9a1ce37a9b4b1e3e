#include "editor/presets/PresetButtons.h"

#include "audio/presets/YPresetManager.h"
#include "base/core/YException.h"
#include "editor/presets/PresetMenu.h"
#include "editor/presets/RefusedMerge.h"
#include "editor/presets/ShowPresetWindow.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YControl.h"

namespace ondrima {
namespace {

constexpr char16_t kWindowHelp[] = u"<name>Presets button</name> displays a window where you can load and manage the "
                                   u"available presets. Hold <control>Ctrl</control> to load a random preset instead.";
constexpr char16_t kMenuHelp[] =
    u"<name>Presets button</name> displays a menu where you can load and manage the available presets.";

/// Runs a command that reads the presets file, then tells of an older file that it could not take over.
template <class Command>
void Telling(YPresetManager& manager, YControl& container, Command command) {
    const ControlRef alive(&container);
    command();
    if (alive) TellOfRefusedMerge(manager, container);
}

void OnPresetButtonClick(YPresetManager& manager, YControl& container) {
    if (YControl::GetInputState().ctrl)
        Telling(manager, container, [&] { manager.LoadRandomPreset(); });
    else
        ShowPresetWindow(manager, container);
}

void OnPresetButtonMenu(YPresetManager& manager, YControl& container) {
    if (ShowPresetMenu(manager, container, Translate(u"Shows a preset editor providing additional features."),
                       Translate(u"Closes this menu.")))
        ShowPresetWindow(manager, container);
}

YCaptionButton& AddPresetButton(YControl& container, const YString& name, const YContentDataRef& content,
                                const YString& help) {
    YCaptionButton& button = container.AddCaptionButton(name, content);
    button.help = Translate(help);
    return button;
}

/// Gives the last of the two.
YCaptionButton& AddStepButtons(YPresetManager& manager, YControl& container) {
    AddPresetButton(container, u"presetprevious", CreateIconContent(YStdIcon::Left),
                    u"<name><img icon=left> button</name> loads the previous preset.")
        .OnClick.Connect(
            &manager, [&manager, &container] { Telling(manager, container, [&] { manager.LoadAdjacentPreset(-1); }); });

    YCaptionButton& next = AddPresetButton(container, u"presetnext", CreateIconContent(YStdIcon::Right),
                                           u"<name><img icon=right> button</name> loads the next preset.");
    next.OnClick.Connect(
        &manager, [&manager, &container] { Telling(manager, container, [&] { manager.LoadAdjacentPreset(1); }); });
    return next;
}

}  // namespace

YCaptionButton& CreatePresetButtons(YPresetManager& manager, YControl& container, PresetButtonOptions options) {
    const YContentDataRef content = options.full ? CreateTextIconContent(Translate(u"Presets"), YStdIcon::Process)
                                                 : CreateIconContent(YStdIcon::Process);
    YCaptionButton& presets =
        AddPresetButton(container, u"presetbutton", content, options.asMenu ? kMenuHelp : kWindowHelp);
    const auto handler = options.asMenu ? OnPresetButtonMenu : OnPresetButtonClick;
    presets.OnClick.Connect(&manager, [handler, &manager, &container] { handler(manager, container); });

    YCaptionButton& last = options.full ? AddStepButtons(manager, container) : presets;
    last.flags.gapBefore = true;
    return presets;
}

void CreateRandomButton(YPresetManager& manager, YControl& container) {
    YCaptionButton& random =
        AddPresetButton(container, u"Random", CreateTextContent(Translate(u"Random")),
                        u"<name>Random button</name> generates random settings using existing presets.");
    random.OnClick.Connect(
        &manager, [&manager, &container] { Telling(manager, container, [&] { manager.RandomizeFromPresets(); }); });
    random.flags.gapBefore = true;
}

}  // namespace ondrima
