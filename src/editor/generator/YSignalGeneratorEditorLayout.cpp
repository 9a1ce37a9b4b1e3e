// The controls of the signal generator's editor, and what they are connected to.

#include "base/core/YException.h"
#include "base/values/DisplayKinds.h"
#include "base/values/ValueTexts.h"
#include "editor/generator/GeneratorControls.h"
#include "editor/generator/WaveIcons.h"
#include "editor/generator/YSignalGeneratorEditor.h"
#include "editor/generator/YSignalGeneratorViewer.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YPanel.h"
#include "gui/graphs/YGraphEditor.h"
#include "gui/inputs/YTracker.h"

namespace ondrima {
namespace {

using Editor = YSignalGeneratorEditor;

/// Of the shape panel, and of all three buttons beside it.
constexpr char16_t kModeId[] = u"ModeNormal";

constexpr char16_t kShapeButtonHelp[] =
    u"<name>Shape button</name> lets you edit the shape of the oscillator. This is especially useful for low-frequency "
    u"oscillators, where the shape matters even though it has no physical meaning.";
constexpr char16_t kConvertButtonHelp[] =
    u"<name><img icon=down> button</name> converts the current shape into a representation based on harmonics. Note "
    u"that since the number of harmonics is limited, the result will not resemble the original shape perfectly.";
constexpr char16_t kHarmonicsButtonHelp[] =
    u"<name>Harmonics button</name> lets you edit the levels and phases of the individual harmonics. This is "
    u"especially useful for high-frequency oscillators, that is, for sound generators.";
constexpr char16_t kGeneratorButtonHelp[] =
    u"<name><img icon=process> button</name> shows a powerful harmonics generator, which can create an unlimited "
    u"number of timbres and even analyze a sample and extract harmonics from it.";
constexpr char16_t kRandomizeButtonHelp[] =
    u"<name>Randomize button</name> selects random parameters for the harmonics generator, so that you can instantly "
    u"get a random sound character. Hold <control>Ctrl</control> to modify the existing generator settings slightly "
    u"instead of changing them completely.";

}  // namespace

// Only the two mode buttons go through AddModeButton and are kept in the ModePage of their mode.
// Converting is a single action and no mode, so its button has no page, is not made switchable
// here and is kept in convertButton.
void Editor::AddModeButtons() {
    auto& column = AddLayout<YLayoutLeft>();
    AddModeButton(column, SignalGeneratorMode::Normal, kShapeButtonHelp);
    convertButton = &column.Add<YButton>(kModeId, CreateIconContent(YStdIcon::Down));
    convertButton->SetHelp(Translate(kConvertButtonHelp));
    convertButton->OnClick.Connect(this, &Editor::OnConvertToHarmonics);
    AddModeButton(column, SignalGeneratorMode::Harmonics, kHarmonicsButtonHelp);
}

// PageOf gives the editor's own record of the mode, in which AddShapePanel or AddHarmonicsPanel
// also stores the panel, so the button, image and panel of a mode are found together.
void Editor::AddModeButton(YLayout& column, SignalGeneratorMode mode, const YString& help) {
    ModePage& page = PageOf(mode);
    CreateModeImage(page.image, mode);
    page.button = &column.Add<YButton>(kModeId, CreateMaskContent(page.image, YStdColor::Shape));
    page.button->switchable = true;
    page.button->SetHelp(Translate(help));
    // The mode is captured by value, since the handler runs after this call has returned.
    page.button->OnNotify.Connect(this, [this, mode] { OnModeButton(mode); });
}

// ---- The shape ----

void Editor::AddShapePanel(YLayout& pages, bool compact) {
    // The settings and the Advanced button share a strip at the top. AddViewer makes the viewer
    // the client control of this panel.
    auto& panel = pages.Add<YContainer>(kModeId);
    PageOf(SignalGeneratorMode::Normal).panel = &panel;

    auto& trackers = panel.AddLayout<YLayoutTop>().Add<YContainer>(u"Trackers");
    auto& right = trackers.AddLayout<YLayoutRight>();
    AddShapeSettings(trackers.AddLayout<YLayoutGrid>(compact ? 5 : 3), compact);
    AddTextButton(right, u"Advanced", u"Advanced").OnClick.Connect(this, &Editor::OnAdvanced);
    AddViewer(panel);
}

// Compact puts Smoothness between the first Edit button and the step sequencer. Otherwise it comes
// last and, like the main shape, spans two columns, as many as a depth and its Edit button take
// together.
void Editor::AddShapeSettings(YLayoutGrid& grid, bool compact) {
    // The setting goes in by reference, as the control has to change the generator's own field and
    // not a copy. The range is 0 to 1, so 0.25 stands for 25 percent.
    const auto addShare = [&](const YString& id, const YString& label, double& setting) -> YControl& {
        return AddSetting(grid, id, label, CreateSettingValue<YValuePercents>(generator, setting, 0, 1));
    };
    const auto addEditButton = [&](void (Editor::*open)()) {
        YButton& button = AddTextButton(grid, u"edit", u"Edit");
        button.layoutHints.ratio.x = 0;
        button.OnClick.Connect(this, open);
    };
    // A function of its own because its place depends on compact: exactly one of the two calls
    // below runs.
    const auto addSmoothness = [&]() -> YControl& {
        return addShare(u"Smoothness", u"Smoothness", generator.smoothness);
    };

    YControl& shape = AddShapeSetting(grid);
    if (!compact) grid.SpanColumns(shape, 2);
    addShare(u"EnvelopeDepth", u"Custom shape", generator.envelopeDepth);
    addEditButton(&Editor::OnEditShape);
    if (compact) addSmoothness();
    addShare(u"StepDepth", u"Step sequencer", generator.steps.depth);
    addEditButton(&Editor::OnStepSequencer);
    if (!compact) grid.SpanColumns(addSmoothness(), 2);
}

// Each change is reported twice: to OnSettingsChange, and through the editor's event OnShapeChange
// to whoever listens there. The control also enters valueControls, the list that holds the
// harmonics count too.
YControlValue& Editor::AddSetting(YLayoutGrid& grid, const YString& id, const YString& label, YValuePointer value) {
    YControlValue* control =
        CreateValueControlNoKnob(grid.GetOwner(), kind, CreateLabelContent(label), id, std::move(value));
    control->OnNotify.Connect(this, &Editor::OnSettingsChange);
    control->OnNotify.ConnectEvent(OnShapeChange);
    return *valueControls.emplace_back(control);
}

// The position is a real number, so it can lie between two shapes. With increments of 0.01 and
// 0.1, a hundred small or ten large steps lead from one whole position to the next.
YControlValue& Editor::AddShapeSetting(YLayoutGrid& grid) {
    auto value = CreateSettingValue<YValueStepDouble>(generator, generator.shapePosition, 0, kLastSignalShape,
                                                      kDefaultSignalShape);
    SetIncrements(*value, 0.01, 0.1);
    // Ignores the text that it is given and describes the position instead. The reference is to a
    // member of the value object, which stays in place when the pointer to it is moved into
    // AddSetting, so it has to be taken before that move.
    value->textFunction = [&position = value->variable](const YString&) { return FormatShapeMix(position.Get()); };

    YControlValue& control = AddSetting(grid, u"Shape", u"Main shape", std::move(value));
    // The text describes a mix and is not a number that could be typed in.
    control.textEntryAllowed = false;
    // The class of the control depends on kind. Where it is no tracker, the cast gives null and
    // the flag is skipped.
    if (auto* tracker = dynamic_cast<YTracker*>(&control)) tracker->showsValueButton = false;
    return control;
}

void Editor::AddViewer(YControl& panel) {
    // Passing a pointer makes the viewer's holder borrow the generator, so the viewer shows the
    // one being edited and must not outlive it.
    auto& viewer = panel.Add<YSignalGeneratorViewer>(u"Viewer", &generator);
    panel.SetClientControl(&viewer);
    // Linking the phase is what makes the viewer respond to the mouse.
    viewer.phase = LockedVariable(generator.operations.phase, &generator.GetLock());
    viewer.OnNotify.Connect(this, &Editor::OnSettingsChange);
    viewer.OnPhaseChange.ConnectEvent(OnPhaseChange);
    viewer.OnPhaseChange.Connect(this, [this] { RefreshViewer(Viewer::Waveform); });  // That window has the phase too.
    viewer.OnRightClick.Connect(this, &Editor::ShowSignalTypeMenu);
}

// ---- The harmonics ----

void Editor::AddHarmonicsPanel(YLayout& pages) {
    auto& panel = pages.Add<YContainer>(u"ModeHarmonics");
    PageOf(SignalGeneratorMode::Harmonics).panel = &panel;

    // At least one harmonic remains. The default is read from a fresh HarmonicSeries, so the two
    // cannot drift apart.
    auto count = CreateSettingValue<YValueNumber<int>>(generator, generator.harmonics.count, 1,
                                                       HarmonicSeries::kMaxHarmonics, HarmonicSeries().count);
    valueControls.push_back(CreateValueControl(panel, YValueControlKind::Tracker, CreateLabelContent(u"Count"),
                                               u"Count", std::move(count)));
    // back() is the count control just added, so nothing may enter the list in between. It reports
    // to OnCountChange, not to the handlers that AddSetting connects.
    valueControls.back()->OnNotify.Connect(this, &Editor::OnCountChange);

    AddHarmonicsButtons(panel.AddLayout<YLayoutLeft>());
    auto& graphs = panel.AddLayout<YLayoutVertical>();
    AddHarmonicsGraph(graphs, u"Magnitudes",
                      u"<name>Magnitudes graph</name> contains the levels of the individual harmonics.", magnitudes,
                      OnHarmonicLevelChange);
    AddHarmonicsGraph(graphs, u"Phases", u"<name>Phases graph</name> contains the phases of the individual harmonics.",
                      phases, OnHarmonicPhaseChange);
}

void Editor::AddHarmonicsButtons(YLayout& column) {
    auto& open = column.Add<YButton>(u"Generator", CreateIconContent(YStdIcon::Process));
    open.SetHelp(Translate(kGeneratorButtonHelp));
    open.layoutHints.minClientSize.width = 32;
    open.OnClick.Connect(this, &Editor::OnHarmonicsGenerator);

    AddTextButton(column, u"Random", u"Randomize", kRandomizeButtonHelp)
        .OnClick.Connect(this, &Editor::OnRandomizeHarmonics);
}

// Both graphs report to OnSettingsChange, but each is given its own event as edit, so that
// listeners can tell a change of level from one of phase.
void Editor::AddHarmonicsGraph(YLayout& column, const YString& id, const YString& help, YBarGraph& bars,
                               ItemEvent& edit) {
    bars.lock = &generator.GetLock();
    bars.OnChange.Connect(this, &Editor::OnSettingsChange);
    bars.OnChange.ConnectEvent(edit);

    auto& editor = column.Add<YGraphEditor>(id);
    editor.SetHelp(Translate(help));
    editor.SetControlType(YControlType::NoBackground);
    editor.options.zoomX = editor.options.zoomY = editor.options.bottomLabels = false;
    // Both graphs point to this one renderer, so it has to live as long as their editors.
    editor.xAxis.renderer = &harmonicLabels;
    editor.AddGraph(bars);
}

}  // namespace ondrima
