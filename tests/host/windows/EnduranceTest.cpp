// Sixteen instances under a host and a user who both do everything at random. `make endurance` runs it for ten minutes.

#include <atomic>
#include <chrono>
#include <iostream>
#include <mutex>
#include <random>
#include <thread>

#include "host/HostTest.h"
#include "host/windows/Desk.h"
#include "host/windows/EditorWindow.h"
#include "support/common/Signals.h"

namespace ondrima {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kLargestBlock = 2048;
constexpr YRect kEditorArea = YRect::FromSize({100, 100}, {600, 540});

struct Dice : std::minstd_rand {
    using std::minstd_rand::minstd_rand;
    int Below(int limit) { return static_cast<int>((*this)() % limit); }
};

struct Track {
    std::unique_ptr<HostedPlugin> plugin;
    std::mutex running;  // A host changes the format only between blocks.
};

void PlayAtRandom(std::stop_token stop, std::span<Track> tracks, unsigned seed, std::atomic<long>& blocks) {
    for (Dice dice(seed); !stop.stop_requested(); std::this_thread::sleep_for(2ms)) {
        Track& track = tracks[dice.Below(tracks.size())];
        const std::lock_guard lock(track.running);
        if (dice.Below(3) == 0)
            track.plugin->SetParameter(dice.Below(dice.Below(2) ? 4 : 282), dice.Below(101) / 100.0);
        if (dice.Below(3) == 0)
            track.plugin->SendMidi(
                {std::uint8_t(0x80 + dice.Below(0x70)), std::uint8_t(dice.Below(128)), std::uint8_t(dice.Below(128))});
        const int frames = 1 + dice.Below(kLargestBlock);
        const Signal output =
            host::Play(*track.plugin, Signal(2, Noise(frames, dice())), {[=] { return frames; }, dice.Below(2) == 0});
        for (const host::Channel& channel : output) ASSERT_TRUE(std::isfinite(RootMeanSquare(channel)));
        ++blocks;
    }
}

// Whatever opens is dismissed before the next gesture: Wine's file dialog could reach real files.
void UseAtRandom(std::stop_token stop, unsigned seed) {
    for (Dice dice(seed); !stop.stop_requested(); std::this_thread::sleep_for(60ms)) {
        if (DismissPopups()) continue;
        const auto anywhere = [&] {
            return kEditorArea.TopLeft() + YPoint{dice.Below(kEditorArea.Width()), dice.Below(kEditorArea.Height())};
        };
        MovePointer(anywhere());
        if (dice.Below(6) == 0) TurnWheel(dice.Below(5) - 2);
        const bool right = dice.Below(8) == 0;
        SetButton(true, right);
        for (int move = dice.Below(3); move > 0; --move) {
            std::this_thread::sleep_for(10ms);
            MovePointer(anywhere());
        }
        SetButton(false, right);
    }
}

void ManageAtRandom(std::span<Track> tracks, Dice& dice, Clock::time_point end) {
    std::optional<host::EditorWindow> window;
    while (Clock::now() < end) {
        Track& track = tracks[dice.Below(tracks.size())];
        switch (dice.Below(8)) {
            case 0:
                window.reset();
                window.emplace(*track.plugin, kEditorArea.TopLeft());
                break;
            case 1: {
                constexpr double kRates[] = {22050, 44100, 48000, 96000, 192000};
                const std::lock_guard lock(track.running);
                track.plugin->Start(kRates[dice.Below(std::size(kRates))], kLargestBlock);
                break;
            }
            case 2: EXPECT_TRUE(tracks[dice.Below(tracks.size())].plugin->LoadState(track.plugin->SaveState())); break;
            case 3: track.plugin->SaveState(); break;
        }
        host::PumpMessages(dice.Below(200));
    }
}

/// Gives the number of blocks played.
long RunProject(const Installation& installation, std::chrono::milliseconds duration, unsigned seed) {
    std::array<Track, 16> tracks;
    for (std::size_t index = 0; index < tracks.size(); ++index)
        tracks[index].plugin = installation.Create(index % 2 ? Interface::Vst2 : Interface::Vst3);

    std::atomic<long> blocks = 0;
    const std::jthread first(PlayAtRandom, std::span(tracks).first(8), seed, std::ref(blocks));
    const std::jthread second(PlayAtRandom, std::span(tracks).last(8), seed + 100, std::ref(blocks));
    const std::jthread user(UseAtRandom, seed + 200);
    Dice dice(seed + 300);
    ManageAtRandom(tracks, dice, Clock::now() + duration);
    return blocks;
}

TEST(Endurance, SixteenInstancesStayFiniteAndGiveBackWhatTheyTook) {
    const char* const wanted = std::getenv("ONDRIMA_ENDURANCE_SECONDS");
    const std::chrono::milliseconds duration = std::chrono::seconds(wanted ? std::atoi(wanted) : 24);
    const Installation installation;

    // The first project fills what the system and the library keep for good.
    RunProject(installation, duration / 4, 1);
    host::PumpMessages(300);
    const Resources before = Resources::InUse();
    const long blocks = RunProject(installation, duration * 3 / 4, 2);
    host::PumpMessages(300);
    const Resources after = Resources::InUse();

    std::cout << blocks << " blocks; from " << before << " to " << after << std::endl;
    EXPECT_GT(blocks, 0);
    EXPECT_LT(after.heapBytes - before.heapBytes, 1 << 20);
    EXPECT_LE(after.gdiObjects, before.gdiObjects + Resources::kSystemDeviceContextCache);
    EXPECT_LE(after.kernelHandles, before.kernelHandles);
    EXPECT_LE(after.threads, before.threads);
}

}  // namespace
}  // namespace ondrima
