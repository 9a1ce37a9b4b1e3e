/*
 * Drives the analyzer's settings window through its controls and checks what reaches the settings,
 * the analyzer and the plot's axes. The window is built on the editor of the fixture and edits the
 * settings of that editor's analyzer, so the tests can change a value on one side and read it on
 * the other. A test that needs special view options creates the editor before it opens the window.
 * Presets are taken and loaded through the managers that the window hands out.
 */
#include "AnalyzerViewTest.h"
#include "base/text/YXmlItem.h"
#include "editor/analyzer/YAdvancedSettings.h"
#include "editor/colour/YColorButton.h"
#include "editor/colour/YColorScaleEditor.h"
#include "gui/controls/YLayout.h"
#include "gui/inputs/YKnob.h"
#include "gui/inputs/YTabSet.h"

namespace ondrima {
namespace {

using enum AnalyzerGraph;

class AnalyzerSettingsWindow : public AnalyzerViewTest {
protected:
    void Open(bool full = true) {
        if (!editor) ShowPlot();
        // The old window is destroyed before the new one is built, so two of them are never bound
        // to the same settings at once.
        dialog.reset();
        dialog = std::make_unique<YAdvancedSettings>(u"AnalyzerSettings", *editor, full);
        ShowWindow(*dialog);
    }

    YControlValue& Value(const YString& id) { return FindControl<YControlValue>(*dialog, id); }
    // The panels of the graphs use the same ids for their options, so the panel is looked up first
    // and the option within it.
    YControl& InPanel(const YString& panel, const YString& id) { return FindControl(FindControl(*dialog, panel), id); }

    void Enter(const YString& id, const YString& text) {
        Value(id).ApplyValueText(text);
        Settle();
    }

    /// The buttons stand in a row of their own, above the panels.
    YControl& EnableButton(int graph) {
        // The index counts along the row: 2 is Maximum and 4 is the comparison.
        return *FindControl(*dialog, u"Appearance").GetLayouts()[0]->GetControls()[graph];
    }

    static YXmlItem PresetOf(YPresetManager& presets) {
        // The callback accepts the suggested name as it is. The item is returned as a copy, so
        // later edits in the window do not alter it.
        return *presets.CreatePresetItem(0, [](const YString&, const YString& name) { return name; });
    }

    /// By how much the display is scaled in the middle of the band.
    float PrefilterGain() {
        // A flat spectrum of 1 comes back as the gain itself. Slope, smoothing and normalising are
        // off in the fixture, which leaves the prefilter to shape the middle point.
        DisplaySpectrum spectrum;
        spectrum.fill(1);
        analyzer->PostProcess(spectrum);
        return spectrum[512];
    }

    // As a member of the derived fixture it is destroyed before the editor and the analyzer, which
    // belong to the base and which it refers to.
    std::unique_ptr<YAdvancedSettings> dialog;
};

TEST_F(AnalyzerSettingsWindow, EachValueEditsItsOwnSettingAndHasItsDefault) {
    Open();
    struct Case {
        const char16_t *id, *typed, *shown;
        std::function<double()> setting;
        double value, byDefault;
    };
    // Gives a function that reads the setting when it is called, so one table entry serves both
    // after typing and after the reset.
    const auto of = [](const auto& setting) { return [&setting] { return static_cast<double>(setting.load()); }; };
    // The text typed, the text shown and the value stored may all differ. Smoothness is limited to
    // 20%, so 50 is stored as 0.2; Averaging is typed in milliseconds and stored in seconds;
    // Overlap and FFTSize are stored as powers of two, so 16 becomes 4 and 8192 becomes 13.
    for (const Case& one : {
             Case{u"Opacity", u"30", u"30.0%", of(settings.alpha), 0.3, 0.5},
             {u"Averaging", u"250", u"250 ms", of(settings.averageLength), 0.25, 0.1},
             {u"Smoothness", u"50", u"20.0%", of(settings.smoothness), 0.2, 0.01},
             {u"Slope", u"4.5", u"+4.50 dB", of(settings.slope), 4.5, 3},
             {u"Deharmonize", u"40", u"40.0%", of(settings.deharmonize), 0.4, 0},
             {u"Decay", u"60", u"60.0%", of(settings.decay), 0.6, 0},
             {u"Gain", u"-12", u"-12.00 dB", of(settings.gain), -12, 0},
             {u"Resolution", u"-90", u"-90 dB", of(settings.resolutiondB), -90, -60},
             {u"TimeResolution", u"70", u"70.0%", of(settings.timeResolution), 0.7, 0},
             {u"PeakDetection", u"80", u"80.0%", of(settings.peakDetection), 0.8, 0},
             {u"PeakDetectionThreshold", u"-20", u"-20.00 dB", of(settings.peakDetectionThreshold), -20, -40},
             {u"Overlap", u"16", u"16x", of(settings.overlapPow), 4, 2},
             {u"FFTSize", u"8192", u"8192", of(settings.fftSizePow), 13, 12},
             {u"Depth", u"10", u"10.0%", of(settings.depth), 0.1, 1},
         }) {
        SCOPED_TRACE(YString(one.id).ToNarrow());
        Enter(one.id, one.typed);
        EXPECT_NEAR(one.setting(), one.value, 1e-9);
        EXPECT_EQ(Value(one.id).GetValue()->GetDisplayText(), one.shown);
        // The default belongs to the control, not to the state before the edit: the fixture sets
        // the slope to 0, yet it has to come back as 3.
        Value(one.id).ResetToDefault();
        EXPECT_NEAR(one.setting(), one.byDefault, 1e-9);
    }
}

TEST_F(AnalyzerSettingsWindow, ChangesAreInEffectAtOnce) {
    Open();
    Enter(u"ChannelMode", u"Left and right");
    EXPECT_TRUE(analyzer->IsShown(1, Average));
    Enter(u"Resolution", u"-120");
    EXPECT_EQ(editor->yAxis.range.minimum, -120);

    // A window of 20 ms in place of 85 ms spreads a tone.
    const auto levelBesideTone = [&] {
        FeedSine(1000, 24000);
        // Point 587 lies near 1053 Hz on the logarithmic scale from 20 Hz to 20 kHz, so it catches
        // what a tone of 1000 Hz leaks to its side. Half a second of sound lets the average settle
        // after a change.
        return analyzer->GetSpectrum(0, Average)[587];
    };
    const float narrow = levelBesideTone();
    Enter(u"TimeResolution", u"100");
    EXPECT_GT(levelBesideTone(), 10 * narrow);

    Click(FindControl(*dialog, u"enabled"));
    EXPECT_FALSE(analyzer->IsRunning());
}

TEST_F(AnalyzerSettingsWindow, AGraphsOptionsTakeInputOnlyWhileItIsOn) {
    Open();
    // Maximum is still off here, so this click must go unheard; the same click is repeated once
    // the graph is on.
    Click(InPanel(u"Maximum", u"FillInterior"));
    EXPECT_FALSE(settings.Graph(Maximum).fill);
    Click(EnableButton(2));
    EXPECT_TRUE(analyzer->IsShown(0, Maximum));
    Click(InPanel(u"Maximum", u"FillInterior"));
    EXPECT_TRUE(settings.Graph(Maximum).fill);

    FeedSine(1000, 8192);
    // After the silence a copy of the average can be told from a copy of the maximum.
    Feed(std::vector<float>(24000));
    Click(InPanel(u"Maximum", u"comparecopy"));
    Click(EnableButton(4));
    Click(InPanel(u"Comparison", u"comparepaste"));
    EXPECT_EQ(analyzer->GetComparison(), analyzer->GetSpectrum(0, Maximum));
}

TEST_F(AnalyzerSettingsWindow, OpeningLimitsTheSettingsButNeverBringsBackThoseOfTheLastWindow) {
    Open();
    Enter(u"Gain", u"20");
    dialog->Close();

    // These are set behind the back of the closed window. The gain must not return to 20 when the
    // next one opens, while slope and window size lie beyond the limits and are pulled in to 9 and
    // 18.
    settings.gain = 1;
    settings.slope = 12;
    settings.fftSizePow = 20;
    settings.freeze = true;
    Open();
    EXPECT_EQ(settings.gain.load(), 1);
    EXPECT_EQ(settings.slope.load(), 9);
    EXPECT_EQ(settings.fftSizePow.load(), 18);
    EXPECT_TRUE(settings.freeze);
}

TEST_F(AnalyzerSettingsWindow, TheShortOneWithoutComparisonLacksTheirControls) {
    // The editor has to exist before ShowPlot, which would otherwise create one with the default
    // options.
    CreateEditor({.comparisonAvailable = false, .valueControls = YValueControlKind::Knob});
    ShowPlot();
    Open(false);
    for (const char16_t* id : {u"enabled", u"Averaging", u"Smoothness", u"comparecopy", u"Comparison"})
        EXPECT_EQ(TryFindControl(*dialog, id), nullptr) << YString(id).ToNarrow();
    EXPECT_NE(TryFindControl<YKnob>(*dialog, u"Slope"), nullptr);
}

TEST_F(AnalyzerSettingsWindow, APresetRestoresAllSettingsAndTheControlsFollow) {
    settings.Graph(Maximum).enabled = true;
    const YColor firstStop = settings.sonogramColors.stops[0] = YColor::FromRgb(1, 2, 3);
    Open();
    YXmlItem preset = PresetOf(dialog->GetPresets());

    // Undoes what the preset holds: Maximum goes off here, and the first sonogram colour is
    // replaced below.
    Click(EnableButton(2));
    YXmlItem scale(u"preset");
    scale.SetAttribute(u"Color0", u"FFFFFFFF");
    FindControl<YColorScaleEditor>(*dialog, u"Colors").presets.LoadPresetItem(scale);
    Settle();
    EXPECT_EQ(analyzer->GetSonogramColors().stops[0], YColor::FromRgb(255, 255, 255));

    dialog->GetPresets().LoadPresetItem(preset);
    EXPECT_TRUE(analyzer->IsShown(0, Maximum));
    EXPECT_TRUE(InPanel(u"Maximum", u"ShowPeaks").IsEnabledForInput());
    // The swatch is read from the button, since a restored setting alone would not show that the
    // window has followed.
    EXPECT_EQ(dynamic_cast<YColorButton&>(InPanel(u"Colors", u"0")).GetSwatchColor(), firstStop);
}

TEST_F(AnalyzerSettingsWindow, ThePrefilterFollowsItsCurveItsDepthAndItsPresetsWhichHoldNoDepth) {
    Open();
    YXmlItem flat = PresetOf(dialog->GetPrefilterPresets());
    FindControl<YTabSet>(*dialog, u"Header").SetCurrentTab(1);
    Settle();
    auto& plot = FindControl<YGraphEditor>(*dialog, u"Prefiltering");
    // The double click sets a point of the curve at -20 dB in the middle of the band. The curve is
    // taken off the display, so the middle rises by 20 dB, a factor of 10; the tolerance allows
    // for the rounding to a pixel.
    DoubleClick(plot, NearestPixel(plot.GetTransform({.y = {-90, 20}}).ToPixel({0.5, -20})));
    EXPECT_NEAR(PrefilterGain(), 10, 0.5);
    YXmlItem dipped = PresetOf(dialog->GetPrefilterPresets());

    Enter(u"Depth", u"50");
    // At a depth of 50% the 20 dB become 10 dB, a factor of 3.16. A preset that carried the depth
    // would bring back 10 instead.
    for (auto [preset, gain] : {std::pair{&flat, 1.0}, {&dipped, std::sqrt(10.0)}}) {
        dialog->GetPrefilterPresets().LoadPresetItem(*preset);
        Settle();
        EXPECT_NEAR(PrefilterGain(), gain, 0.1);
    }
}

TEST_F(AnalyzerSettingsWindow, SurvivesRandomUse) {
    ShowPlot();
    for (const std::uint32_t seed : {1, 2, 3}) {
        // Each round starts from the settings that the random events of the round before have
        // left.
        Open();
        FeedRandomEvents(seed, 150);
    }
}

}  // namespace
}  // namespace ondrima
