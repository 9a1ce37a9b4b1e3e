// The analyzer as the equalizer's user meets it, in the real skin.

#include "gui/inputs/YTabSet.h"
#include "support/common/Signals.h"
#include "support/editor/EditorTest.h"

namespace ondrima {
namespace {

class AnalyzerInEditor : public EditorTest {
protected:
    /// A tenth of a second of a tone with five harmonics over some noise, and the refresh that follows.
    void PlayNote(double hertz) {
        std::vector<float> sound = Noise(4800, static_cast<unsigned>(hertz));
        for (float& sample : sound) sample *= 0.002f;
        // The harmonics have amplitudes of 0.3, 0.15, 0.1, 0.075 and 0.06. They add up to 0.685 at
        // the most, which leaves room for the noise below full scale.
        for (int harmonic = 1; harmonic <= 5; ++harmonic) {
            const std::vector<float> sine = Sine(sound.size(), harmonic * hertz / kSampleRate, 0.3 / harmonic);
            std::ranges::transform(sound, sine, sound.begin(), std::plus());
        }
        host.Play({sound, sound}, 512);
        equalizer.ProcessUpdate();
        Settle();
    }
};

TEST_F(AnalyzerInEditor, ShowsWhatIsPlayedOnceItIsSwitchedOn) {
    Drag(Graph(), GraphPoint(60, 0.1), GraphPoint(150, 0.4));
    const YPoint underPeak = GraphPoint(440, -0.6), history = GraphPoint(440, -0.95);
    // Both colours are read before the analyzer is switched on, as the reference for what it adds
    // at these points.
    const YColor empty = PixelAt(Graph(), underPeak), noHistory = PixelAt(Graph(), history);

    Click(Find(u"Analyzer"));
    for (int note = 0; note < 5; ++note) PlayNote(440);
    EXPECT_NE(PixelAt(Graph(), underPeak), empty);
    Screenshot(Editor(), u"analyzer");
    Click(Find(u"Fill"));
    Screenshot(Editor(), u"analyzer-fill");

    Click(Find(u"Analyzer"));
    EXPECT_EQ(PixelAt(Graph(), underPeak), empty);
    Click(Find(u"Sonogram"));
    // Ending on 440 Hz makes the newest rows of the sonogram sound at the frequency of the history
    // point.
    for (const double hertz : {110, 220, 330, 880, 440})
        for (int note = 0; note < 10; ++note) PlayNote(hertz);
    EXPECT_NE(PixelAt(Graph(), history), noHistory);
    Screenshot(Editor(), u"sonogram");
}

TEST_F(AnalyzerInEditor, TheSettingsWindowOpensInEveryEditorModeAndClosesByEscape) {
    for (const EditorMode mode : {EditorMode::Sliders, EditorMode::Knobs, EditorMode::Buttons}) {
        const_cast<YProcessingContext*>(equalizer.GetInfo().context)->editorMode = mode;
        // The open editor was built under the previous mode, so it is destroyed and opened anew
        // once the mode is set.
        plugin.DestroyEditor();
        OpenEditor();
        Settle();
        // The action has to be queued before the click, since it runs while the window that the
        // click opens is in front, and it closes that window by Escape.
        Then([&] {
            YControl& window = FrontWindow();
            Screenshot(window, u"analyzer-settings-" + YString(GetEnumName(mode)));
            FindControl<YTabSet>(window, u"Header").SetCurrentTab(1);
            Screenshot(window, u"analyzer-prefilter");
            HitKey(YKey::Escape);
        });
        Click(Find(u"Settings"));
    }
}

TEST_F(AnalyzerInEditor, TheSettingsWindowFollowsAStateAndMayOutliveTheEditor) {
    equalizer.GetAnalyzer().settings.Graph(AnalyzerGraph::Maximum).enabled = true;
    const YXmlItem withMaximum = SaveState();
    equalizer.GetAnalyzer().settings.Graph(AnalyzerGraph::Maximum).enabled = false;
    Then([&] {
        // The window opens with Maximum off. The same control is asked again after the state is
        // loaded, so the window has to update its controls in place rather than build new ones.
        const YControl& option = FindControl(FindControl(FrontWindow(), u"Maximum"), u"ShowPeaks");
        EXPECT_FALSE(option.IsEnabledForInput());
        LoadState(withMaximum);
        Settle();
        EXPECT_TRUE(option.IsEnabledForInput());
        // The editor goes while its settings window is still open and the click that opened it has
        // not yet returned.
        plugin.DestroyEditor();
    });
    Click(Find(u"Settings"));
    EXPECT_EQ(plugin.GetEditor(), nullptr);
}

}  // namespace
}  // namespace ondrima
