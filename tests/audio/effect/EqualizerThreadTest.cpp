/*
 * Runs one equalizer from three threads: one processes noise, one edits the view, the curve and
 * saved states, and the test's own thread loads two documents in turn. The block counter ties
 * loading to the audio. Both threads are declared after the effect and the view, so they are
 * stopped and joined before those are destroyed.
 */
#include <gtest/gtest.h>

#include <thread>

#include "audio/effect/YGraphicalEqualizerAudioEffectPlugin.h"
#include "support/common/Signals.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

struct IdleView final : EqualizerView {
    void ShowRange(double) override {}
    void Repaint() override {}
};

TEST(EqualizerThreads, AudioEditsAndStatesRunAtOnce) {
    YGraphicalEqualizerAudioEffectPlugin effect;
    IdleView view;
    effect.SetProcessingFormat(1, 48000);
    std::atomic<int> blocks = 0;
    const std::jthread audio([&](std::stop_token stop) {
        for (std::vector<float> block; !stop.stop_requested(); ++blocks) {
            block = Noise(3000);
            float* const samples = block.data();
            effect.Process({}, &samples, &samples, 3000);
            EXPECT_TRUE(std::isfinite(RootMeanSquare(block)));
        }
    });
    const std::jthread editor([&](std::stop_token stop) {
        for (int round = 0; !stop.stop_requested(); ++round) {
            effect.SetView(round % 8 ? &view : nullptr);
            effect.ProcessUpdate();
            effect.GetAnalyzer().curves.UpdateCommonPeak();
            YXmlItem state;
            effect.SaveState(state);

            const YLocker locker(effect.GetSynchronizer());
            // The height runs through -1, 0 and 1, under the effect's lock until the change has
            // been announced.
            effect.GetCurve().points.back().y = round % 3 - 1;
            effect.OnCurveChanged();
        }
    });

    constexpr std::array kStates{
        R"(<e parameterqualityEnum="Low" parameterphase="1"><Areas><Item/></Areas><Analyzer Enabled="1"/></e>)",
        R"(<e parametergain="3"><graph><Point x="2" y="1"/><Point x="3"/><Point x="4"/></graph></e>)"};
    for (int round = 0; round < 20; ++round) {
        YXmlItem state = ParseXmlText(kStates[round % 2]);
        effect.LoadState(state);
        // Up to one of these four blocks may have begun before the load, so at least three run
        // wholly on the new state.
        for (const int enough = blocks + 4; blocks < enough;) std::this_thread::yield();
    }
}

}  // namespace
}  // namespace ondrima
