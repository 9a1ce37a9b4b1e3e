// A latency that changes while the host plays: when the host hears of it, and what it hears.

#include "host/HostTest.h"
#include "host/windows/Desk.h"
#include "host/windows/EditorWindow.h"
#include "support/common/Signals.h"

namespace ondrima {
namespace {

using host::Channel;

constexpr char kFlat[] = R"(<graph><Point x="1.30102999566" y="0"/><Point x="4.30102999566" y="0"/></graph>)";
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
        host::PumpMessages(100);
        SetButton(true);
        host::PumpMessages(100);
        SetButton(false);
        host::PumpMessages(100);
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
        host::PumpMessages(300);
        // Where the editor shows them, from its top right corner.
        const YPoint corner{window.GetBounds().right, window.GetBounds().top};
        const YPoint lowerQuality = corner + YPoint{-50, 104}, bypass = corner + YPoint{-181, 15};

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

}  // namespace
}  // namespace ondrima
