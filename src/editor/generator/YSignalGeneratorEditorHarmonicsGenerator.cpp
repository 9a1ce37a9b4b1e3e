/*
 * Edits the recipe for a generator's harmonics, and shows the sample that is analysed for it. A
 * new setting, seed or mark position is written into the recipe under the generator's lock;
 * Regenerate then repeats the analysis through the owner's ChangeGenerator, so that the editor
 * renders and notifies, and Redraw shows the new message and period. The whole sample is shown
 * separately by ShowSample, after a load. Recipe, recording and results live in the generator, so
 * they outlast the window.
 */
#include "editor/generator/YSignalGeneratorEditorHarmonicsGenerator.h"

#include "base/core/Random.h"
#include "base/core/YException.h"
#include "base/values/DisplayKinds.h"
#include "editor/generator/GeneratorControls.h"
#include "editor/generator/HarmonicsGeneratorHelp.h"
#include "editor/generator/YSignalGeneratorEditor.h"
#include "gui/controls/ButtonRow.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"
#include "gui/dialogs/ShowingFailure.h"
#include "gui/graphs/YGraphEditor.h"
#include "gui/inputs/YEdit.h"

namespace ondrima {
namespace {

using HarmonicsWindow = YSignalGeneratorEditorHarmonicsGenerator;
using namespace harmonics_help;

// The recording is captured by reference and must outlive the image; the callers pass members of
// the generator. Channel pointers are fetched anew on each call, so the source itself keeps none
// that a later load could make stale.
YAudioImageGraph::Source SourceOf(const YAudioFileData& recording) {
    return [&recording] {
        YAudioImageGraph::Audio audio{.channels = {}, .frames = recording.FrameCount()};
        for (int channel = 0; channel < recording.ChannelCount(); ++channel)
            audio.channels.push_back(recording.Samples(channel).data());
        return audio;
    };
}

}  // namespace

struct HarmonicsWindow::Setting {
    const char16_t *id, *label, *help;
    // Picks the same field in the live recipe and in a default one, so a row of the tables below
    // need not repeat the default value.
    double HarmonicsRecipe::*member;
    int lowest = 0;  ///< The highest is 1.
};

HarmonicsWindow::YSignalGeneratorEditorHarmonicsGenerator(YSignalGeneratorEditor& editor, YValueControlKind controlKind)
    : YWindow(u"YSignalGeneratorHarmonicsGenerator", {.owner = &editor, .caption = Translate(u"Harmonics generator")}),
      owner(editor),
      generator(editor.GetGenerator()),
      kind(controlKind) {
    SetCaptionType(YCaptionType::Normal);
    SetHelp(Translate(kWindow));
    flags.saveSubControlState = false;  // What it remembered would replace the generator's recipe.
    AddCloseButton(*this);

    auto& row = AddLayout<YLayoutTop>();
    AddGeneratorPanel(row);
    AddPostProcessorPanel(row);
    AddSampleAnalyzerPanel();
    ShowSample();
    // Writes to the log, so it cannot run before AddSampleAnalyzerPanel has created it.
    Redraw();
}

void HarmonicsWindow::AddGeneratorPanel(YLayout& row) {
    YControl& panel = AddCaptionedPanel(*this, u"Generator", u"Generator", kGenerator);
    row.AddControl(panel);
    AddSettings(panel, {{u"Harmonicity", u"Harmonicity", kHarmonicity, &HarmonicsRecipe::harmonicity, -1},
                        {u"Slope", u"Slope", kSlope, &HarmonicsRecipe::slope, -1},
                        {u"Fullness", u"Fullness", kFullness, &HarmonicsRecipe::fullness},
                        {u"FundamentalMinimum", u"Fundamental minimum", kFundamentalMinimum,
                         &HarmonicsRecipe::fundamentalMinimum}});
    AddTextButton(panel.AddLayout<YLayoutTop>(), u"NewSeed", u"Random seed", kNewSeed)
        .OnClick.Connect(this, &HarmonicsWindow::OnNewSeed);
}

void HarmonicsWindow::AddPostProcessorPanel(YLayout& row) {
    YControl& panel = AddCaptionedPanel(*this, u"PostProcessor", u"Post-processor", kPostProcessor);
    row.AddControl(panel);
    AddSettings(panel, {{u"Sharpen", u"Sharpen", kSharpen, &HarmonicsRecipe::sharpen, -1},
                        {u"Noise", u"Noise", kNoise, &HarmonicsRecipe::noise},
                        {u"Clean", u"Clean", kClean, &HarmonicsRecipe::clean},
                        {u"Compress", u"Compress", kCompress, &HarmonicsRecipe::compress},
                        {u"Harmonize", u"Harmonize", kHarmonize, &HarmonicsRecipe::harmonize}});
}

void HarmonicsWindow::AddSampleAnalyzerPanel() {
    YControl& panel = AddCaptionedPanel(*this, u"SampleAnalyzer", u"Sample analyzer", kSampleAnalyzer);
    // The two panels before it share the top row; this one becomes the client control of the
    // window.
    SetClientControl(&panel);
    AddSettings(panel, {{u"SampleRatio", u"Sample ratio", kSampleRatio, &HarmonicsRecipe::sampleRatio}});
    AddTextButton(panel.AddLayout<YLayoutTop>(), u"File", u"Load file", kFile)
        .OnClick.Connect(this, &HarmonicsWindow::OnLoadFile);

    log = &panel.AddLayout<YLayoutBottom>().Add<YMultiLineEdit>(u"Log", YString(), false);
    log->SetControlType(YControlType::Panel);
    log->wantedLines = 2;

    // Both images read buffers that belong to the generator, so they get the lock under which the
    // analysis runs.
    sampleImage.lock = periodImage.lock = &generator.GetLock();
    positionMark.position = LockedVariable(generator.recipe.samplePosition, &generator.GetLock());
    positionMark.colorIndex = YStdColor::Red;
    positionMark.OnChange.Connect(this, &HarmonicsWindow::Regenerate);
    // The labels are in percent, -100, -50, 0, 50 and 100, while the graphs themselves span -1 to
    // 1.
    valueAxis.BuildMarks(-100, 100, 50);

    auto& row = panel.AddLayout<YLayoutHorizontal>();
    YGraphEditor& sample = AddWaveformEditor(row, u"Sample", u"Sample", kSample);
    sample.AddGraph(positionMark, false);
    sample.AddGraph(sampleImage, false);
    AddWaveformEditor(row, u"SamplePeriod", u"Period", kSamplePeriod).AddGraph(periodImage, false);
}

void HarmonicsWindow::AddSettings(YControl& panel, std::initializer_list<Setting> settings) {
    const HarmonicsRecipe defaults;
    // Counts knobs alone, since the test below stops early for other kinds. Knobs 0, 2 and 4 each
    // open a row, so the five settings of the post-processor take three rows, the last with a
    // single knob.
    int added = 0;
    for (const auto& [id, label, help, member, lowest] : settings) {
        // Knobs are tall, so two share a row.
        if (kind == YValueControlKind::Knob && added++ % 2 == 0) panel.AddLayout<YLayoutTop>();
        auto value =
            CreateSettingValue<YValuePercents>(generator, generator.recipe.*member, lowest, 1, defaults.*member);
        YControlValue& control = *CreateValueControl(panel, kind, CreateLabelContent(label), id, std::move(value));
        control.SetHelp(Translate(help));
        // An edit needs both connections: this one applies the recipe, and the next tells the
        // owner's listeners that the recipe has changed.
        control.OnNotify.Connect(this, &HarmonicsWindow::Regenerate);
        control.OnNotify.ConnectEvent(owner.OnRecipeChange);
    }
}

YGraphEditor& HarmonicsWindow::AddWaveformEditor(YLayout& row, const YString& id, const YString& caption,
                                                 const YString& help) {
    auto& editor = row.Add<YGraphEditor>(id);
    editor.SetCaption(Translate(caption), YCaptionType::Small);
    editor.SetHelp(Translate(help));
    editor.layoutHints.minClientSize = {250, 150};
    editor.options.bottomLabels = false;
    editor.yAxis.range = {-1, 1};
    // Both graphs point to this one member, so valueAxis has to live as long as they do.
    editor.yAxis.renderer = &valueAxis;
    return editor;
}

void HarmonicsWindow::Show(YShowOver over) {
    // The window may be gone once Show returns, so this is tested before the sample is loaded.
    // Loading after showing also lets a failure be reported over a window that is already open.
    const ControlRef self(this);
    YWindow::Show(over);
    if (self) ShowingFailure(*this, [this] { ReloadSample(); });
}

void HarmonicsWindow::ReloadSample() {
    // The path is copied under the lock and used afterwards, so the lock is not held here while
    // the file is read.
    const YString path = LockedVariable(generator.recipe.sampleFilePath, &generator.GetLock()).Get();
    // Loads only when the recipe names a file and no audio is in memory, so opening the window
    // again does not read the file a second time.
    if (generator.loadedSample.FrameCount() > 0 || path.IsEmpty()) return;
    generator.LoadSample(path);
    ShowSample();
}

void HarmonicsWindow::ShowSample() {
    sampleImage.SetAudio(SourceOf(generator.loadedSample));
}

void HarmonicsWindow::Redraw() {
    log->SetText(LockedVariable(generator.analysisMessage, &generator.GetLock()).Get());
    periodImage.SetAudio(SourceOf(generator.analyzedPeriod));
}

void HarmonicsWindow::Regenerate() {
    // The analysis replaces the message and the period that Redraw reads, so it has to come first.
    owner.ChangeGenerator([this] { generator.AnalyzeSample(); });
    Redraw();
}

void HarmonicsWindow::OnNewSeed() {
    // The lock is not kept beyond this statement; Regenerate goes on to take it anew through
    // ChangeGenerator.
    LockedVariable(generator.recipe.seed, &generator.GetLock()).Set(NextRandom64());
    Regenerate();
}

void HarmonicsWindow::OnLoadFile() {
    ShowingFailure(*this, [this] {
        const std::optional<YString> path = AskForAudioFile(u"Analyze audio file", *this);
        if (!path) return;
        // If this throws, the image is not renewed and nothing is regenerated. Otherwise the new
        // sample is shown first and then analysed.
        generator.LoadSample(*path);
        ShowSample();
        Regenerate();
    });
}

}  // namespace ondrima
