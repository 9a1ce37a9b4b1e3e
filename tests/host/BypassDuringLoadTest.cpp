// A VST 3 host sends the bypass with its blocks, like any parameter, and goes on playing while a large state loads on
// its user-interface thread. A load reads the bypass from its state: one that the host sends while it loads came after
// it, and must be kept.

#include <atomic>
#include <chrono>
#include <cmath>
#include <iostream>
#include <thread>

#include "host/HostTest.h"
#include "support/common/Signals.h"

namespace ondrima {
namespace {

using Clock = std::chrono::steady_clock;
using host::Channel;

constexpr int kAudioRate = 48000;
constexpr int kBlockFrames = 512;  // 10.7 ms
constexpr auto kBlockTime = std::chrono::microseconds(1'000'000LL * kBlockFrames / kAudioRate);
/// More than the latency at the highest quality, and the silence and the fade that a load while playing brings.
constexpr int kBlocksToSettle = 40;

class BypassDuringLoad : public testing::Test {
protected:
    /// A state whose eight slots each hold the longest curve, at a gain of -12 dB: 4 MB of XML.
    host::Bytes LargeState() {
        std::string curve = "<graph>";
        for (int step = 0; step < 8000; ++step)
            curve += "<Point x=\"" + std::to_string(1.30103 + 3.0 * step / 8000) + "\" y=\"0\"/>";
        curve += "</graph>";
        std::string slots;
        for (int slot = 0; slot < 8; ++slot)
            slots += "<Preset" + std::to_string(slot) + ">" + curve + "</Preset" + std::to_string(slot) + ">";
        const std::string text = R"(<settings PresetIndex="0" parametergain="-12">)" + curve + slots + "</settings>";
        EXPECT_TRUE(plugin->LoadState(host::Bytes(text.begin(), text.end())));
        return plugin->SaveState();
    }

    /// The output's loudness over the input's, in decibels, of one block of noise.
    double PlayBlock() {
        Signal input = noise, output = noise;
        const std::array<float*, 2> inputs{input[0].data(), input[1].data()};
        const std::array<float*, 2> outputs{output[0].data(), output[1].data()};
        plugin->Process(inputs, outputs, kBlockFrames);
        return 20 * std::log10(RootMeanSquare(output[0]) / RootMeanSquare(noise[0]));
    }

    /// Plays at the pace of real time while this thread loads the state, sending the bypass in the block that begins
    /// `sendAfter` into the load, or after the load if that is sooner; then settles, and gives the gain that is heard.
    double LoadWhilePlaying(const host::Bytes& state, std::chrono::milliseconds sendAfter, bool& sentDuringLoad) {
        std::atomic<bool> loading = false, loaded = false;
        Clock::time_point loadBegan;
        double heard = 0;
        std::thread audio([&] {
            bool sent = false;
            for (int after = 0; after < kBlocksToSettle;) {
                const auto begin = Clock::now();
                if (!sent && loading && (loaded || begin - loadBegan >= sendAfter)) {
                    sentDuringLoad = !loaded;
                    plugin->SetParameter(bypass, 1);
                    sent = true;
                }
                heard = PlayBlock();
                if (sent && loaded) ++after;
                std::this_thread::sleep_until(begin + kBlockTime);
            }
        });
        std::this_thread::sleep_for(kBlockTime * 4);
        loadBegan = Clock::now();
        loading = true;
        EXPECT_TRUE(plugin->LoadState(state));
        loaded = true;
        audio.join();
        return heard;
    }

    Installation installation;
    std::unique_ptr<host::HostedPlugin> plugin = installation.Create(Interface::Vst3);
    const int bypass = plugin->FindParameter("Bypass");
    const Signal noise = host::MakeNoise(2, kBlockFrames);
};

TEST_F(BypassDuringLoad, IsKeptInEveryLoadAsOneSentAfterIt) {
    plugin->Start(kAudioRate, kBlockFrames);
    const host::Bytes state = LargeState();
    for (const auto sendAfter : {std::chrono::milliseconds(10), std::chrono::milliseconds(60'000)}) {
        for (int load = 0; load < 3; ++load) {
            SCOPED_TRACE(testing::Message() << sendAfter.count() << " ms into load " << load);
            bool sentDuringLoad = false;
            const double heard = LoadWhilePlaying(state, sendAfter, sentDuringLoad);
            // A load that ends before the block that sends would leave the meeting untried.
            EXPECT_TRUE(sentDuringLoad || sendAfter >= std::chrono::seconds(1)) << "The load ended first";
            std::cout << "A bypass sent " << (sentDuringLoad ? "during" : "after") << " a load: the output at " << heard
                      << " dB of the input\n";
            EXPECT_NEAR(heard, 0, 0.5) << "Not bypassed: the gain of the state plays";
            plugin->SetParameter(bypass, 0);
            for (int block = 0; block < kBlocksToSettle; ++block) PlayBlock();
            EXPECT_NEAR(PlayBlock(), -12, 0.5) << "The bypass did not end";
        }
    }
}

}  // namespace
}  // namespace ondrima
