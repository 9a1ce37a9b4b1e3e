/*
 * The tests run the output gain measurement on an equalizer in a hosted editor. The run calls back
 * whenever it needs to wait, and the fixture uses that call to play a tone through the host, so no
 * test waits in real time. The tone passes the raised curve, the run derives a gain that cancels
 * the boost, and the sum of the milliseconds asked for shows how long it measured.
 */
#include "product/OutputGainRun.h"

#include "gui/dialogs/YProgressWindow.h"
#include "support/common/Signals.h"
#include "support/editor/EditorTest.h"

namespace ondrima {
namespace {

struct OutputGainRunTest : EditorTest {
    OutputGainRunTest() { Automate(Equalizer::Quality, 0); }

    /// The host plays while the run waits.
    void Play(int milliseconds) {
        // At 48 samples a millisecond, 1000 ms make 48000 samples.
        const std::vector<float> sine = Sine(48 * milliseconds, 1000 / kSampleRate, 0.1);
        host.Play({sine, sine}, 4800);
        played += milliseconds;
    }
    OutputGainRun Playing() { return {plugin, Editor(), std::bind_front(&OutputGainRunTest::Play, this)}; }

    void RaiseCurve(double decibels) {
        // A height of 1 stands for 24 dB, so 9 dB become 0.375. With all points level, the boost
        // does not depend on the frequency.
        for (YEnvelope::Point& point : equalizer.GetCurve().points) point.y = decibels / 24;
        equalizer.OnCurveChanged();
    }

    int played = 0;
};

TEST_F(OutputGainRunTest, FourSecondsOfMeasuringUndoABoost) {
    RaiseCurve(9);
    Playing().RunAGC();
    EXPECT_EQ(played, 4000);
    EXPECT_NEAR(Value(Equalizer::Gain), -9, 0.1);
    EXPECT_FALSE(plugin.agcEnabled);
    EXPECT_NEAR(MeasureGain(1000), 0, 0.1);
}

TEST_F(OutputGainRunTest, WithTheCompensationOnSetActsAtOnce) {
    RaiseCurve(6);
    Click(Find(u"AGC"));
    // The compensation needs some signal before the click, as here no run plays any.
    Play(1000);
    Click(Find(u"SetAGC"));
    EXPECT_NEAR(Value(Equalizer::Gain), -6, 0.1);
    EXPECT_TRUE(plugin.agcEnabled);
}

TEST_F(OutputGainRunTest, ARunThatHearsNothingOrFailsChangesNothing) {
    // The callback plays nothing, so there is no level to derive a gain from.
    OutputGainRun(plugin, Editor(), [](int) {}).RunAGC();
    EXPECT_EQ(Value(Equalizer::Gain), 0);

    RaiseCurve(6);
    const auto fail = [&](int) {
        Screenshot(dynamic_cast<YProgressWindow&>(FrontWindow()), u"output-gain");
        throw YException("Failed.");
    };
    EXPECT_THROW(OutputGainRun(plugin, Editor(), fail).RunAGC(), YException);
    EXPECT_FALSE(plugin.agcEnabled);
    // The full 6 dB are still heard, so neither the gain nor the compensation has taken effect.
    EXPECT_NEAR(MeasureGain(1000), 6, 0.1);
}

TEST_F(OutputGainRunTest, TheBatchRewritesEveryPreset) {
    YPresetManager& presets = plugin.GetPresetManager();
    const double boosts[] = {3, -8};
    for (const double decibels : boosts) {
        RaiseCurve(decibels);
        presets.AddCurrentAsPreset([](const YString&, const YString& suggested) { return suggested; });
    }
    Playing().RunPresetBatch();
    EXPECT_EQ(played, 10000);
    EXPECT_TRUE(plugin.agcEnabled);
    for (const int index : {0, 1}) {
        ASSERT_TRUE(presets.LoadPresetByIndex(index));
        EXPECT_NEAR(Value(Equalizer::Gain), -boosts[index], 0.1);
    }
}

TEST_F(OutputGainRunTest, TheBatchEndsWhenItIsCancelledOrTheEditorCloses) {
    for (int count = 0; count < 3; ++count)
        plugin.GetPresetManager().AddCurrentAsPreset([](const YString&, const YString& name) { return name; });
    const auto countPresetsUntil = [&](auto interrupt) {
        int measured = 0;
        OutputGainRun(plugin, Editor(), [&](int) {
            // A batch that went on after the interruption would call back again and return more
            // than 2.
            if (++measured == 2) interrupt();
        }).RunPresetBatch();
        return measured;
    };
    EXPECT_EQ(countPresetsUntil([&] {
                  // Set up before the click, which opens a modal question and returns only once
                  // that is answered.
                  Then([&] { FrontWindow().EndModal(YModalValue::Yes); });
                  Click(FindControl(FrontWindow(), u"cancel"));
              }),
              2);
    EXPECT_EQ(countPresetsUntil([&] { hostedEditor.Close(); }), 2);
}

}  // namespace
}  // namespace ondrima
