#include <thread>

#include "gui/controls/YSelector.h"
#include "support/common/Signals.h"
#include "support/editor/EditorTest.h"

namespace ondrima {
namespace {

using EditorThreadTest = EditorTest;

TEST_F(EditorThreadTest, TheUserEditsAmidAudioAutomationAndStateLoads) {
    plugin.hostAdapter = nullptr;  // The fake keeps its records for one thread.
    Automate(Equalizer::Quality, 0);
    equalizer.GetAnalyzer().settings.enabled = true;
    const YXmlItem flat = SaveState();
    Drag(Graph(), GraphPoint(100, -0.5), GraphPoint(5000, 0.5));
    equalizer.GetCurve().drawingMode = 0;
    equalizer.GetAnalyzer().settings.sonogramEnabled = true;
    const YXmlItem points = SaveState();

    // Each step of the user allows the other threads a few more rounds. Without end, they would keep the editor
    // painting and no step would ever settle. The count is relaxed so that it orders nothing.
    std::atomic<int> allowedRounds = 0;
    const auto allowMore = [&] { allowedRounds.fetch_add(10, std::memory_order_relaxed); };
    const auto repeat = [&](auto step) {
        return std::jthread([&allowedRounds, step](std::stop_token stop) {
            for (int round = 0; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(3)))
                if (round < allowedRounds.load(std::memory_order_relaxed)) step(round++);
        });
    };
    {
        const auto audio = repeat([&](int round) {
            if (round % 20 == 7) plugin.ProcessMIDIEvent(0, {0xC0, static_cast<std::uint8_t>(round / 20 % 8), 0, 0});
            if (round % 20 == 13) plugin.RequestPresetStep(1);
            host.Play({Noise(512), Noise(512)}, 256);
        });
        const auto automation = repeat([&](int round) {
            for (int index = 0; index < 20; ++index)
                if (index != Equalizer::Quality) plugin.SetParameter(index, (round + index) % 11 / 10.0, false);
        });
        const auto states = repeat([&](int round) {
            if (round % 10 == 0) LoadState(round % 20 ? flat : points);
            if (round % 10 == 5) SaveState();
        });

        for (int round = 0; round < 3; ++round) {
            Press(Graph(), GraphPoint(100, -0.5));
            for (int step = 1; step <= 4; ++step) {
                allowMore();
                MoveTo(Graph(), GraphPoint(100 * step * step, step / 10.0));
                Advance(50);
            }
            Release();
            allowMore();
            plugin.CarryOutRequests();  // As the host adapter does several times a second.
            TurnWheel(Find(u"Range"), 1);
            Click(Find(round % 2 ? u"AH" : u"Reset"));
            allowMore();
            if (round == 1) plugin.RecreateEditor();
            hostedEditor.Close();
            OpenEditor();
            Settle();
        }
    }

    LoadState(flat);
    Settle();
    EXPECT_EQ(Graph().yAxis.range.maximum, 24);
    EXPECT_EQ(Find<YSelector>(u"presets").GetSelectedItem(), 0);
    EXPECT_NEAR(MeasureGain(1000), 0, 0.01);
}

}  // namespace
}  // namespace ondrima
