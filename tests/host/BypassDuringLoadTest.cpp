// A VST 3 host sends the bypass with its blocks, like any parameter, and goes on playing while a large state loads on
// its user-interface thread. A load reads the bypass from its state: one that the host sends while it loads came after
// it, and must be kept.

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <iostream>
#include <mutex>
#include <thread>

#include "base/text/XmlDocument.h"
#include "host/HostTest.h"
#include "host/Vst3Plugin.h"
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
    /// A state whose eight slots each hold the longest curve, flat or as a pen leaves it, at a gain of -12 dB.
    host::Bytes LargeState(bool drawn = false) {
        std::string curve = "<graph>";
        for (int step = 0; step < 8000; ++step) {
            const std::string y = drawn ? std::to_string(0.01 * std::sin(step * 0.01)) : "0";
            curve += "<Point x=\"" + std::to_string(1.30103 + 3.0 * step / 8000) + "\" y=\"" + y +
                     (drawn ? R"(" Type="Smooth 1"/>)" : "\"/>");
        }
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

    /// A drawn one, as the plug-in writes it but plain.
    host::Bytes PlainLargeState() {
        LargeState(true);
        YMemoryStream plain;
        SaveXmlToStream(StateOf(*plugin), plain);
        return {plain.Bytes().begin(), plain.Bytes().end()};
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

/// A host's stream over a state, which at its first read waits for `first`, and notes when its reads began and ended.
struct TimedStream final : host::Lent<Vst3::IBStream> {
    Vst3::Result read(void* buffer, int count, int* done) override {
        if (reads++ == 0) {
            first();
            readBegan = Clock::now();
        }
        const Vst3::Result result = bytes.read(buffer, count, done);
        readEnded = Clock::now();
        return result;
    }
    Vst3::Result write(const void* buffer, int count, int* done) override { return bytes.write(buffer, count, done); }
    Vst3::Result seek(std::int64_t offset, Vst3::SeekMode mode, std::int64_t* result) override {
        return bytes.seek(offset, mode, result);
    }
    Vst3::Result tell(std::int64_t* result) override { return bytes.tell(result); }

    host::ByteStream bytes;
    std::function<void()> first;
    int reads = 0;
    Clock::time_point readBegan, readEnded;
};

// The host plays in real time, and sends the bypass in the block after the one in which it called setState with a
// large plain state: that block is played while the call is reading the stream, which waits for it. However long the
// reading and the parsing take, the bypass came after the state.
TEST_F(BypassDuringLoad, SentInTheBlockAfterTheHostsCallIsKeptInEveryLoad) {
    constexpr int kLoads = 15;
    plugin->Start(kAudioRate, kBlockFrames);
    const host::Bytes state = PlainLargeState();
    std::cout << "A plain state of " << state.size() << " bytes\n";
    auto& vst3 = dynamic_cast<host::Vst3Plugin&>(*plugin);
    int kept = 0;
    for (int load = 0; load < kLoads; ++load) {
        SCOPED_TRACE(testing::Message() << "Load " << load);
        std::mutex lock;
        std::condition_variable changed;
        bool calling = false, sent = false, loaded = false;
        int blocksAfter = 0;
        double heard = 0;
        std::thread audio([&] {
            for (;;) {
                const auto begin = Clock::now();
                bool sending = false;
                {
                    const std::scoped_lock held(lock);
                    sending = calling && !sent;
                }
                if (sending) plugin->SetParameter(bypass, 1);
                heard = PlayBlock();
                {
                    const std::scoped_lock held(lock);
                    sent = sent || sending;
                    if (loaded && ++blocksAfter >= kBlocksToSettle) return;
                    changed.notify_all();
                }
                std::this_thread::sleep_until(begin + kBlockTime);
            }
        });
        TimedStream stream;
        stream.bytes.bytes = state;
        stream.first = [&] {
            std::unique_lock held(lock);
            calling = true;
            changed.wait(held, [&] { return sent; });
        };
        const auto called = Clock::now();
        EXPECT_EQ(vst3.Component().setState(&stream), Vst3::kResultOk);
        const auto returned = Clock::now();
        {
            const std::scoped_lock held(lock);
            loaded = true;
        }
        audio.join();
        const auto ms = [](Clock::duration duration) {
            return std::chrono::duration<double, std::milli>(duration).count();
        };
        std::cout << "Load " << load << ": the stream read in " << stream.reads << " calls in "
                  << ms(stream.readEnded - stream.readBegan) << " ms, the call returned " << ms(returned - called)
                  << " ms after it began; the output at " << heard << " dB of the input\n";
        EXPECT_NEAR(heard, 0, 0.5) << "Not bypassed: the gain of the state plays";
        kept += std::abs(heard) < 0.5;
        plugin->SetParameter(bypass, 0);
        for (int block = 0; block < kBlocksToSettle; ++block) PlayBlock();
        EXPECT_NEAR(PlayBlock(), -12, 0.5) << "The bypass did not end";
    }
    std::cout << "The bypass was kept in " << kept << " of " << kLoads << " loads\n";
}

}  // namespace
}  // namespace ondrima
