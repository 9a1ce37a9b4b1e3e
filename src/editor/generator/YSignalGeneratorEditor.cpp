/*
 * Keeps one generator and the controls that show it in step. Edits in place mostly go through
 * ChangeGenerator, which applies them under the generator's lock and ends in OnSettingsChange,
 * where the result is rendered, repainted and announced; the shape, advanced and step windows
 * report to the latter directly. The opposite direction is ShowSettings, which reloads the
 * controls from the generator without rendering it, for example after a preset or a loaded state.
 * The editor owns the windows it opens for its settings, and RefreshViewer redraws those that
 * exist.
 */
#include "editor/generator/YSignalGeneratorEditor.h"

#include <algorithm>

#include "audio/plugin/YCompoundParameterInfo.h"
#include "base/core/StringFormatter.h"
#include "base/core/YException.h"
#include "editor/curve/LockedVariable.h"
#include "editor/curve/YEnvelopeEditor.h"
#include "editor/generator/GeneratorStepEditor.h"
#include "editor/generator/WaveIcons.h"
#include "editor/generator/YSignalGeneratorEditorAdvanced.h"
#include "editor/generator/YSignalGeneratorEditorHarmonicsGenerator.h"
#include "editor/presets/PresetButtons.h"
#include "editor/presets/ShowPresetWindow.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/UsageHelp.h"
#include "gui/controls/YButton.h"
#include "gui/lists/YMenu.h"

namespace ondrima {
namespace {

// The items of the signal type menu that are no shapes.
constexpr int kShowPresets = 100, kRandomPreset = 101;

// Names the child item for both saving and loading; changing it would leave states already saved
// unread.
constexpr char16_t kStateName[] = u"value";

}  // namespace

YSignalGeneratorEditor::YSignalGeneratorEditor(YControl* parent, const YString& id, YSignalGeneratorHolder edited,
                                               YValueControlKind controlKind, Density density)
    : YControl(parent, id), holder(std::move(edited)), kind(controlKind) {
    CreateRandomButton(generator.presets, *this);
    CreatePresetButtons(generator.presets, *this);
    generator.presets.OnPresetChanged.Connect(this, &YSignalGeneratorEditor::OnPresetLoaded);

    AddModeButtons();
    auto& pages = AddLayout<YLayoutSwitch>();
    AddShapePanel(pages,
                  density == Density::Automatic ? kind == YValueControlKind::ValueButton : density == Density::Compact);
    AddHarmonicsPanel(pages);
    // Has to come after both panels: UpdateModeControls uses the button and panel of each mode,
    // and the convert button, without a null check.
    ShowSettings();
}

YSignalGeneratorEditor::~YSignalGeneratorEditor() {
    // Another editor may have attached to the same record since, and its pointer has to stay.
    if (record && record->editor == this) record->editor = nullptr;
    // The window members are destroyed after this body, so their events must be cut off first, or
    // they could call into a half-destroyed editor.
    DisconnectAll();  // A window that is still open closes as it dies.
}

void YSignalGeneratorEditor::AttachTo(YCompoundParameterInfo& parameter) {
    // The destructor looks at the record again, so the parameter has to outlive this editor. An
    // editor attached earlier is replaced without being told.
    record = &parameter;
    record->editor = this;
    flags.enableSaveState = false;
}

// ---- Showing ----

void YSignalGeneratorEditor::Redraw() {
    generator.Compute();
    ShowSettings();
}

void YSignalGeneratorEditor::ShowSettings() {
    for (YControlValue* control : valueControls) control->Redraw();
    BuildHarmonicLabels();
    UpdateModeControls();
    Invalidate();
}

void YSignalGeneratorEditor::UpdateModeControls() {
    // Read once under the lock, so that both pages are compared with the same mode.
    const SignalGeneratorMode current = LockedVariable(generator.mode, &generator.GetLock()).Get();
    for (ModePage& page : modePages) {
        page.button->SetSwitched(&page == &PageOf(current));
        page.panel->SetVisible(&page == &PageOf(current));
    }
    convertButton->SetEnabled(current == SignalGeneratorMode::Normal);
}

void YSignalGeneratorEditor::BuildHarmonicLabels() {
    harmonicLabels.BuildMarks(0, magnitudes.CountBars(), 1);
}

void YSignalGeneratorEditor::RefreshViewer(Viewer viewer) {
    // A slot is empty until its window has first been opened, and then there is nothing to
    // refresh.
    const auto& shown = viewer == Viewer::Waveform        ? advancedWindow
                        : viewer == Viewer::StepSequencer ? stepWindow
                                                          : harmonicsWindow;
    if (shown) shown->RedrawAndRefresh();
}

// ---- Changes ----

void YSignalGeneratorEditor::ChangeGenerator(const std::function<void()>& change) {
    {
        // The inner block gives the lock back before OnSettingsChange, so that listeners are not
        // called while it is held here.
        const YLocker locker(generator.GetLock());
        change();
    }
    OnSettingsChange();
}

void YSignalGeneratorEditor::OnSettingsChange() {
    generator.Compute();
    Invalidate();
    FireClick();
}

void YSignalGeneratorEditor::OnModeButton(SignalGeneratorMode mode) {
    ChangeGenerator([&] { generator.mode = mode; });
    UpdateModeControls();
    Refresh();
}

void YSignalGeneratorEditor::OnConvertToHarmonics() {
    // This path bypasses ChangeGenerator, so it has to refresh the controls and notify by itself.
    generator.SetHarmonicsFromWaveform(generator.GetCycle());
    UpdateModeControls();
    Refresh();
    FireClick();
}

void YSignalGeneratorEditor::OnPresetLoaded() {
    ShowSettings();
    for (const Viewer viewer : {Viewer::Waveform, Viewer::StepSequencer, Viewer::Harmonics}) RefreshViewer(viewer);
    Refresh();
    FireClick();
}

void YSignalGeneratorEditor::OnCountChange() {
    BuildHarmonicLabels();
    OnSettingsChange();
}

void YSignalGeneratorEditor::OnRandomizeHarmonics() {
    // Ctrl is read while the lambda is built, before the lock is taken. The settings and their
    // analysis then change under one lock, so no other holder of it meets new settings beside the
    // old analysis.
    ChangeGenerator([this, amount = GetInputState().ctrl ? kSlightRandomization : kFullRandomization] {
        generator.RandomizeHarmonicSettings(amount);
        generator.AnalyzeSample();
    });
    RefreshViewer(Viewer::Harmonics);
    OnRecipeChange.Post({this});
}

// ---- Its windows ----

void YSignalGeneratorEditor::OnEditShape() {
    shapeWindow = std::make_unique<YEnvelopeEditor>(u"signalenvelopeeditor", Translate(u"Edit signal shape"),
                                                    generator.shapeEnvelope, &generator.GetLock());
    shapeWindow->OnNotify.Connect(this, &YSignalGeneratorEditor::OnSettingsChange);
    shapeWindow->OnNotify.ConnectEvent(OnEnvelopeChange);

    // The modal loop can end with this editor destroyed. The reference then tests false, and no
    // member may be touched, shapeWindow included.
    const ControlRef self(this);
    shapeWindow->ShowModal(this);
    if (!self) return;
    shapeWindow.reset();
    generator.Compute();  // Cancel has put the envelope back without a word.
    Invalidate();
}

void YSignalGeneratorEditor::OnAdvanced() {
    // Built under its own type, since OnHarmonicChange is out of reach through the YControl
    // pointer that keeps the window. The move below then destroys the window opened before.
    auto opened = std::make_unique<YSignalGeneratorEditorAdvanced>(generator, *this);
    opened->OnNotify.Connect(this, &YSignalGeneratorEditor::OnSettingsChange);
    opened->OnHarmonicChange.Connect(this, &YSignalGeneratorEditor::OnAdvancedHarmonicChange);
    advancedWindow = std::move(opened);
    advancedWindow->Show(this);
}

void YSignalGeneratorEditor::OnAdvancedHarmonicChange(const YOnNotifyParams& change) {
    OnSettingsChange();
    // The tracker carries its entry number: 2 * index for a level and 2 * index + 1 for a phase.
    // The third added harmonic thus has 4 and 5, and parity tells the two apart. A sender that is
    // no control gives null and is passed over.
    if (const auto* tracker = dynamic_cast<const YControl*>(change.sender))
        DispatchByEntryParity(this, tracker->attachments);
}

void YSignalGeneratorEditor::OnStepSequencer() {
    stepWindow = std::make_unique<GeneratorStepEditor>(generator, *this, *this);
    stepWindow->OnNotify.Connect(this, &YSignalGeneratorEditor::OnSettingsChange);
    stepWindow->Show(this);
}

void YSignalGeneratorEditor::OnHarmonicsGenerator() {
    harmonicsWindow = std::make_unique<YSignalGeneratorEditorHarmonicsGenerator>(*this, kind);
    harmonicsWindow->Show(this);
}

void YSignalGeneratorEditor::ShowSignalTypeMenu() {
    signalTypeMenu = std::make_unique<YMenu>(nullptr, u"SignalTypeMenu");
    YMenu& menu = *signalTypeMenu;
    menu.InheritStyle(this);
    menu.SetColumnCount(2);
    const auto offer = [&](int id, const auto&... shown) {
        menu.AddMenuItem(shown..., id).OnSelect.Connect(this, [this, id] { OnSignalTypeMenu(id); });
    };

    for (int shape = 0; shape <= kLastSignalShape; ++shape) {
        YBitmap& icon = shapeIcons[shape];
        // Drawn on the first showing and then kept, so the icons retain the colour the menu had at
        // that time.
        if (icon.IsEmpty()) icon = CreateSignalShapeIcon(shape, menu.GetColor(YStdColor::Shape));
        offer(shape, CreateTextBitmapContent(YString(kSignalShapeNames[shape]), icon));
    }
    for (int column = 0; column < 2; ++column) menu.AddSeparator();
    offer(kShowPresets, Translate(u"Presets"), Translate(u"Shows the preset manager window."), YStdIcon::Process);
    offer(kRandomPreset, Translate(u"Randomize"), Translate(u"Generates random settings using presets."),
          YStdIcon::Process);
    menu.Show(this);
}

// Ids from 0 to kLastSignalShape stand for shapes, so that range must stay below 100, the first of
// the two commands.
void YSignalGeneratorEditor::OnSignalTypeMenu(int id) {
    if (id == kShowPresets) {
        ShowPresetWindow(generator.presets, *this);
    } else if (id == kRandomPreset) {
        generator.presets.RandomizeFromPresets();
    } else {
        ChangeGenerator([&] { generator.shapePosition = id; });
        // ChangeGenerator leaves the value controls as they were, so they are reloaded here to
        // follow the menu.
        ShowSettings();
    }
}

// ---- Documents ----

void YSignalGeneratorEditor::LoadXml(const YXmlItem& element) {
    YControl::LoadXml(element);
    const YString* type = element.FindAttribute(u"type");
    if (!type) return;
    const auto found = std::ranges::find_if(
        kSignalShapeNames, [&](std::u16string_view name) { return EqualsNoCase(*type, YString(name)); });
    if (found == kSignalShapeNames.end())
        throw YException(Format(u"Invalid caption type identifier to parse ({0}).", *type));
    const YLocker locker(generator.GetLock());
    // The position is the index in the name list: the third name gives 2.0. Without a "type" the
    // position is left alone.
    generator.shapePosition = static_cast<double>(found - kSignalShapeNames.begin());
}

bool YSignalGeneratorEditor::SaveXmlState(YXmlItem& element) {
    YControl::SaveXmlState(element);
    // Held until the settings are written, so that they belong to one moment even while an effect
    // is playing.
    const YLocker locker(generator.GetLock());
    return generator.SaveSettings(element.ObtainSubItem(kStateName));
}

void YSignalGeneratorEditor::LoadXmlState(const YXmlItem& element) {
    YControl::LoadXmlState(element);
    const YXmlItem* saved = element.FindSubItem(kStateName);
    // Without a saved item an empty one goes through the same load, and the controls are reloaded
    // either way.
    YXmlItem settings = saved ? *saved : YXmlItem();
    generator.LoadSettings(settings);
    ShowSettings();
}

void YSignalGeneratorEditor::GetUsageHelp(YXmlItem& element) const {
    const auto lock = LockShared();
    YControl::GetUsageHelp(element);
    WriteUsageHelp(
        element, "Signal-generator editor",
        "A signal generator is a versatile way to choose a custom shape. It has several predefined signal shapes, "
        "which you can choose directly by clicking it and selecting the shape in the menu that appears. Or you can use "
        "the main shape tracker to choose a blend of neighboring shapes, which gives you an endless number of "
        "resulting shapes. Then you can use the custom shapes to combine the selected signal with anything that you "
        "can draw with envelopes. You can also combine the results with a fully featured step sequencer. Smoothing can "
        "soften abrupt edges, such as those from the step sequencer. Finally, you can use the advanced features to "
        "perform more complicated transformations, add harmonics and much more.");
}

}  // namespace ondrima
