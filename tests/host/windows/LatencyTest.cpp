// A latency that changes while the host plays: when the host hears of it, and what it hears.

#include "host/HostTest.h"
#include "host/windows/EditorWindow.h"
#include "support/common/Signals.h"

namespace ondrima {
namespace {

using host::Channel;

constexpr char kFlat[] = R"(<graph><Point x="1.30102999566" y="0"/><Point x="4.30102999566" y="0"/></graph>)";
constexpr int kBlockFrames = 441;  // 10 ms, after each of which the host's user-interface thread runs for as long

class Latency : public HostTest {
protected:
    /// Plays silence until the host hears of a new latency, and gives how long that took.
    int FramesUntilReported() {
        int reports = 0, frames = 0;
        plugin->onLatencyChanged = [&] { ++reports; };
        for (; reports == 0 && frames < kRate; frames += kBlockFrames) {
            host::Play(*plugin, Signal(2, Channel(kBlockFrames)));
            host::PumpMessages(10);
        }
        host::PumpMessages(100);
        EXPECT_EQ(reports, 1);
        plugin->onLatencyChanged = [] {};
        return frames;
    }

    /// A flat curve, or a bypass: noise comes out as it went in, so many frames late.
    void ExpectHeardLate(int frames) {
        host::Play(*plugin, Signal(2, Channel(frames + kBlockFrames)));  // What went in before the noise runs out.
        const Signal input = host::MakeNoise(2, 2 * frames + 1000), output = host::Play(*plugin, input);
        for (const int channel : {0, 1}) {
            Channel expected(input[channel].size());
            std::copy_n(input[channel].begin(), expected.size() - frames, expected.begin() + frames);
            EXPECT_LT(LargestDifference(output[channel], expected), 1e-6) << channel;
        }
    }
};
TEST_BOTH_INTERFACES(Latency);

TEST_P(Latency, OfANewQualityReachesTheHostWithinATenthOfASecondAndIsWhatItHears) {
    Load(R"(parameterqualityEnum="Low")", kFlat);
    ASSERT_EQ(plugin->Latency(), 2048);
    const int quality = plugin->FindParameter("Quality");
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
        ExpectHeardLate(latency);

        if (bypass) plugin->SetParameter(*bypass, 1);
        ExpectHeardLate(latency);
        plugin->Start(kRate, 512);  // As a host that sets the plug-in up again on this news.
        EXPECT_EQ(plugin->Latency(), latency);
        ExpectHeardLate(latency);
        if (bypass) plugin->SetParameter(*bypass, 0);
    }
}

}  // namespace
}  // namespace ondrima
