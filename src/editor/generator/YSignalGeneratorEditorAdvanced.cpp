/*
 * Builds a window whose trackers and graphs are bound straight to one generator's sample,
 * operation and envelope settings. An edit writes through the bound value and raises the window's
 * OnNotify, or OnHarmonicChange for the added harmonics; rendering is left to the listeners.
 * Loading a sample is the exception, since it renders before it notifies. Parts that hang on an
 * on/off setting are collected in switchedParts during construction, and Redraw walks that list,
 * so it has to follow the last addition and each change of a switch.
 */
#include "editor/generator/YSignalGeneratorEditorAdvanced.h"

#include "audio/audiofiles/AudioFiles.h"
#include "audio/plugin/GeneratorEditor.h"
#include "base/core/YException.h"
#include "base/values/DisplayKinds.h"
#include "editor/curve/YEnvelopeEditor.h"
#include "editor/generator/GeneratorControls.h"
#include "gui/controls/ButtonRow.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YPanel.h"
#include "gui/dialogs/ShowingFailure.h"
#include "gui/inputs/ValueControls.h"
#include "gui/inputs/YTracker.h"

namespace ondrima {
namespace {

YControl& StackPanel(YControl& container, const YString& id, const YString& caption, const YString& help) {
    YControl& panel = AddCaptionedPanel(container, id, caption, help);
    // A new top layout for each call puts the panels one below the other, in the order of the
    // calls.
    container.AddLayout<YLayoutTop>().AddControl(panel);
    return panel;
}

YControl& AddTracker(YControl& panel, const YString& id, YContentDataRef label, YValuePointer value) {
    return *CreateValueControl(panel, YValueControlKind::Tracker, std::move(label), id, std::move(value));
}

}  // namespace

YSignalGeneratorEditorAdvanced::YSignalGeneratorEditorAdvanced(YSignalGenerator& edited, GeneratorEditor& owner)
    : YWindow(u"AdvancedShapeEditor", {.caption = Translate(u"Advanced settings")}), generator(edited) {
    layoutHints.minClientSize.width = 300;
    // The controls show the generator's own values, and remembered ones would overwrite them when
    // the window is opened again.
    flags.saveSubControlState = false;
    AddOkCancelButtons(*this, false);

    auto& container = AddLayout<YLayoutTop>().Add<YContainer>(u"Container");
    AddCustomSamplePanel(container);
    AddShapePanel(container, owner);
    AddHarmonicsPanel(container);

    auto& row = AddLayout<YLayoutHorizontal>();
    ShapeOperations& operations = generator.operations;
    AddTransformation(row, u"Transform", u"Shape transformation",
                      u"<name>Shape transformation graph</name> lets you modify the shape of the graph freely. The Y "
                      u"axis gives the position in the source signal that each position in the target signal takes.",
                      operations.transform, operations.transformEnabled);
    AddTransformation(row, u"AmplitudeTransform", u"Amplitude transformation",
                      u"<name>Amplitude transformation graph</name> lets you modify the amplitude of the graph freely. "
                      u"The X axis represents the original values, the Y axis the resulting values.",
                      operations.amplitudeTransform, operations.amplitudeTransformEnabled);
    // Comes last because it applies the switches of the parts that the calls above have
    // registered.
    Redraw();
}

void YSignalGeneratorEditorAdvanced::Redraw() {
    for (const auto& [control, on] : switchedParts) {
        // The bool is the generator's own, reached by reference and read under the lock, so a
        // redraw also picks up a switch that was changed outside this window.
        control.flags.passesEnableToChildren = LockedVariable(on, &generator.GetLock()).Get();
        control.Refresh();
    }
}

void YSignalGeneratorEditorAdvanced::AddCustomSamplePanel(YControl& container) {
    YControl& panel = StackPanel(container, u"CustomSample", u"Custom sample",
                                 u"<name>Custom sample panel</name> contains the parameters of the custom sample that "
                                 u"you can load and mix with the other sources.");
    AddTracker(panel, u"Depth", CreateLabelContent(u"Depth"),
               CreateSettingValue<YValuePercents>(generator, generator.customSample.depth, 0, 1))
        .OnNotify.ConnectEvent(OnNotify);
    panel.AddCaptionButton(u"Load", CreateLabelContent(u"Load sample"))
        .OnClick.Connect(this, &YSignalGeneratorEditorAdvanced::OnLoadCustomSample);
    // No control in this panel is bound to the switch. OnLoadCustomSample therefore redraws after
    // an import, to show whatever state the switch has then.
    switchedParts.push_back({panel, generator.customSample.on});
}

void YSignalGeneratorEditorAdvanced::AddShapePanel(YControl& container, GeneratorEditor& owner) {
    YControl& panel =
        StackPanel(container, u"Shape", u"Shape",
                   u"<name>Shape panel</name> contains the parameters that modify the shape of the signal.");
    // Each edit raises two events: the window's own, which the editor answers by rendering, and
    // the owner's, for those who follow the shape operations.
    const auto add = [&](const YString& id, const YString& label, YValuePointer value) {
        YControl& tracker = AddTracker(panel, id, CreateLabelContent(label), std::move(value));
        tracker.OnNotify.ConnectEvent(OnNotify);
        tracker.OnNotify.ConnectEvent(owner.OnOperationsChange);
    };
    ShapeOperations& operations = generator.operations;
    add(u"Phase", u"Phase", CreateSettingValue<YValueDegreesFrom01>(generator, operations.phase, -1, 1));
    add(u"Skew", u"Skew", CreateSettingValue<YValuePercents>(generator, operations.skew, -1, 1));
    add(u"FullSkew", u"Full skew", CreateSettingValue<YValuePercents>(generator, operations.fullSkew, -1, 1));
    add(u"Halve", u"Halve", CreateSettingValue<YValuePercents>(generator, operations.halve, -1, 1));
}

void YSignalGeneratorEditorAdvanced::AddHarmonicsPanel(YControl& container) {
    YControl& panel = StackPanel(container, u"Harmonics", u"Harmonics",
                                 u"<name>Harmonics panel</name> lets you add single harmonics of the original signal.");
    auto& grid = panel.AddLayout<YLayoutGrid>(3);
    // The entry travels with the tracker as an attachment, so one event serves all the added
    // harmonics and the receiver can still tell which setting moved.
    const auto announce = [this](YControl& tracker, int entry) {
        tracker.attachments.Set(GeneratorEditor::kAddedHarmonicTag, YCallbackArgument::Integer(entry));
        tracker.OnNotify.ConnectEvent(OnHarmonicChange);
    };
    ShapeOperations& operations = generator.operations;
    for (int index = 0; index < ShapeOperations::kAddedHarmonicCount; ++index) {
        const YString number = YString::FromInteger(ShapeOperations::kFirstAddedHarmonic + index);
        auto level = CreateSettingValue<YValuePercents>(generator, operations.harmonicLevels[index], -1, 1);
        auto phase = CreateSettingValue<YValueDegreesFrom01>(generator, operations.harmonicPhases[index], 0, 1);
        // Level and phase of a harmonic share a pair of entries: index 3 gives 6 and 7. The editor
        // dispatches by parity, so levels have to stay even and phases odd.
        announce(AddTracker(panel, number, CreateTextContent(number), std::move(level)), 2 * index);
        // The suffix keeps this id apart from that of the level, which is the bare number.
        announce(grid.Add<YTracker>(number + u"phase", std::move(phase)), 2 * index + 1);
    }
}

void YSignalGeneratorEditorAdvanced::AddTransformation(YLayout& row, const YString& id, const YString& caption,
                                                       const YString& help, YEnvelope& curve, bool& enabled) {
    auto& graph = row.Add<YEnvelopeEditorControl>(id, &curve, &generator.GetLock());
    graph.SetCaption(Translate(caption), YCaptionType::Small);
    graph.layoutHints.minClientSize.width = 400;  // For the title beside the buttons.
    graph.SetHelp(Translate(help));
    graph.OnNotify.ConnectEvent(OnNotify);

    // The button is bound to the generator's bool through the locked variable, so the click
    // handler does not set it; it notifies, and then dims or wakes the graph.
    YCaptionButton& button = graph.AddCaptionButton(std::make_unique<YCaptionButton>(
        u"Enabled", CreateIconContent(YStdIcon::Enable), true, LockedVariable(enabled, &generator.GetLock())));
    button.OnClick.Connect(this, [this] {
        FireClick();
        Redraw();
    });
    switchedParts.push_back({graph, enabled});
}

void YSignalGeneratorEditorAdvanced::OnLoadCustomSample() {
    ShowingFailure(*this, [this] {
        const std::optional<YString> path = AskForAudioFile(u"Load custom sample", *this);
        if (!path) return;
        // The file is read into a local first. If it cannot be loaded, the exception leaves before
        // the generator has been touched, and ShowingFailure deals with it. A cancelled dialog has
        // already returned above.
        YAudioFileData recording;
        LoadAudioFile(recording, *path);
        generator.ImportSample(recording);
        // An import is no edit of a bound control, so rendering, updating the switched parts and
        // notifying are done by hand, in this order.
        generator.Compute();
        Redraw();
        FireClick();
    });
}

}  // namespace ondrima
