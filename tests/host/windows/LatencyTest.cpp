// A latency that changes while the host plays: when the host hears of it, and what it hears.

#include <atomic>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "host/HostTest.h"
#include "host/windows/Desk.h"
#include "host/windows/EditorPicture.h"
#include "host/windows/EditorWindow.h"
#include "support/common/Signals.h"

// Last, because of its macros.
#include <windows.h>

namespace ondrima {
namespace {

using host::Channel;

constexpr char kFlat[] = R"(<graph><Point x="1.30102999566" y="0"/><Point x="4.30102999566" y="0"/></graph>)";
/// The flat curve at the current Quality, and in the second preset slot at Low.
constexpr char kFlatAndALowSlot[] =
    R"(<graph><Point x="1.30102999566" y="0"/><Point x="4.30102999566" y="0"/></graph><Preset1 parameterqualityEnum=)"
    R"("Low"><graph><Point x="1.30102999566" y="0"/><Point x="4.30102999566" y="0"/></graph></Preset1>)";
constexpr int kBlockFrames = 441;  // 10 ms, after each of which the host's user-interface thread runs for as long

class Latency : public HostTest {
protected:
    Latency() {
        plugin->onLatencyChanged = [this] { ++reports; };
    }

    /// Plays silence until the host has heard of a new latency once, and gives how long that took.
    int FramesUntilReported() {
        int frames = 0;
        for (; reports == 0 && frames < kRate; frames += kBlockFrames) {
            host::Play(*plugin, Signal(2, Channel(kBlockFrames)));
            host::PumpMessages(10);
        }
        host::PumpMessages(100);
        EXPECT_EQ(std::exchange(reports, 0), 1);
        return frames;
    }

    /// Through a flat curve, or round it in a bypass, noise comes out scaled by `level` and so many frames late.
    void ExpectHeardLate(int frames, double level) {
        host::Play(*plugin, Signal(2, Channel(frames + kBlockFrames)));  // What went in before the noise runs out.
        const Signal input = host::MakeNoise(2, 2 * frames + 1000), output = host::Play(*plugin, input);
        for (const int channel : {0, 1}) {
            Channel expected(input[channel].size());
            std::transform(input[channel].begin(), input[channel].end() - frames, expected.begin() + frames,
                           [&](float sample) { return static_cast<float>(level * sample); });
            EXPECT_LT(LargestDifference(output[channel], expected), 1e-6) << channel;
        }
    }

    /// With the gain at one half. What the host hears of it does not count.
    void LoadHalvingFlatCurve(const std::string& quality) {
        Load(R"(parametergain="-6.020599913" parameterqualityEnum=")" + quality + "\"", kFlat);
        reports = 0;
    }

    static void Click(YPoint onScreen) {
        MovePointer(onScreen);
        AwaitInputHandled();
        SetButton(true);
        AwaitInputHandled();
        SetButton(false);
        AwaitInputHandled();
    }

    static constexpr double kHalf = 0.5;
    int reports = 0;
};
TEST_BOTH_INTERFACES(Latency);

TEST_P(Latency, OfANewQualityReachesTheHostWithinATenthOfASecondAndIsWhatItHears) {
    LoadHalvingFlatCurve("Low");
    ASSERT_EQ(plugin->Latency(), 2048);
    const int quality = plugin->FindParameter("Quality");
    // The other interface has no bypass that a host could switch; the editor's is clicked below.
    const std::optional<int> bypass =
        GetParam() == Interface::Vst3 ? std::optional(plugin->FindParameter("Bypass")) : std::nullopt;

    struct Case {
        double quality;
        int latency;
    };
    for (const auto& [value, latency] : {Case{1, 8192}, {0.25, 4096}}) {
        SCOPED_TRACE(latency);
        plugin->SetParameter(quality, value);
        EXPECT_LE(FramesUntilReported(), kRate / 10);
        EXPECT_EQ(plugin->Latency(), latency);
        ExpectHeardLate(latency, kHalf);

        if (bypass) plugin->SetParameter(*bypass, 1);
        ExpectHeardLate(latency, bypass ? 1 : kHalf);
        plugin->Start(kRate, 512);  // As a host that sets the plug-in up again on this news.
        EXPECT_EQ(plugin->Latency(), latency);
        ExpectHeardLate(latency, bypass ? 1 : kHalf);
        if (bypass) plugin->SetParameter(*bypass, 0);
    }
}

TEST_P(Latency, OfAQualityClickedInTheEditorReachesTheHostAndTheBypassButtonKeepsIt) {
    LoadHalvingFlatCurve("High");
    {
        const host::EditorWindow window(*plugin);
        // The Quality selector's arrows stand at the right end of its box, the lower Quality first.
        const std::vector<YRect> quality = FindWideBoxItems(window);
        ASSERT_GE(quality.size(), 3);
        const YPoint lowerQuality = quality.end()[-2].Center(), bypass = FindCaptionButtons(window).bypass;

        Click(lowerQuality);
        EXPECT_LE(FramesUntilReported(), kRate / 10);
        EXPECT_EQ(plugin->Latency(), 4096);
        ExpectHeardLate(4096, kHalf);
        Click(bypass);
        ExpectHeardLate(4096, 1);
    }
    plugin->Start(kRate, 512);
    ExpectHeardLate(4096, 1);
}

// A program change loads a preset slot while the editor is open, which may well come from the host's audio thread.
TEST_P(Latency, OfAProgramChangeOnTheAudioThreadReachesTheHostFromItsUserInterfaceThread) {
    Load(R"(PresetIndex="0" parameterqualityEnum="High")", kFlatAndALowSlot);
    const host::EditorWindow window(*plugin);
    std::vector<std::thread::id> reporters;
    plugin->onLatencyChanged = [&] { reporters.push_back(std::this_thread::get_id()); };

    std::thread([&] {
        plugin->SendMidi({0xC0, 1, 0});
        host::Play(*plugin, Signal(2, Channel(kBlockFrames)));
    }).join();
    host::PumpMessages(kPatience, [&] { return !reporters.empty(); });
    EXPECT_EQ(plugin->Latency(), 2048);
    EXPECT_EQ(reporters, std::vector{std::this_thread::get_id()});
}

/// Runs the calling thread's messages for several of the latency watch's periods, and counts the timers' turns.
int TimerTurnsInAWhile() {
    int turns = 0;
    MSG message;
    for (const ULONGLONG end = GetTickCount64() + 300; GetTickCount64() < end; Sleep(1))
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
            turns += message.message == WM_TIMER;
        }
    return turns;
}

// A host may end an instance on another thread than the one that made it, which watches the latency, and then close
// the library while that thread goes on running its messages. Nothing of ours may still come due there: the system
// would call into the closed library.
TEST(LatencyWatch, OfAnInstanceEndedOnAnotherThreadLeavesNoTimerBehind) {
    const auto endElsewhere = [](Interface through) {
        std::optional<Installation> installation(std::in_place);
        std::unique_ptr<HostedPlugin> instance;
        std::atomic<bool> made = false, closed = false;
        bool timerLeft = true;
        std::thread userInterface([&] {
            instance = installation->Create(through);
            made = true;
            host::PumpMessages(5000, [&] { return closed.load(); });
            timerLeft = TimerTurnsInAWhile() > 1;  // The watch's next turn ends it, unless that has come already.
        });
        host::PumpMessages(5000, [&] { return made.load(); });
        instance->SetParameter(instance->FindParameter("Quality"), 0);  // Something to report amid the ending.
        instance.reset();
        installation.reset();
        closed = true;
        userInterface.join();
        return timerLeft;
    };
    // In a process of its own, which may keep the library loaded to its end.
    EXPECT_EXIT(std::exit(endElsewhere(Interface::Vst2) + 2 * endElsewhere(Interface::Vst3)),
                testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace ondrima
