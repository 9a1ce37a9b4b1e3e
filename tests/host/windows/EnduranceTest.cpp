// Sixteen instances under a host and a user who both do everything at random. `make endurance` runs it for ten minutes.

#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/core/YLock.h"
#include "base/platform/SystemThread.h"
#include "host/HostTest.h"
#include "host/windows/Desk.h"
#include "host/windows/EditorWindow.h"
#include "support/common/Signals.h"

namespace ondrima {
namespace {

using Clock = std::chrono::steady_clock;

constexpr YRect kEditorArea = YRect::FromSize({100, 100}, {600, 540});

struct Dice : std::minstd_rand {
    using std::minstd_rand::minstd_rand;
    int Below(int limit) { return static_cast<int>((*this)() % limit); }
    template <typename T, std::size_t N>
    T Among(const T (&choices)[N]) {
        return choices[Below(N)];
    }
};

// The handles are counted for the whole process, so the test's own threads and locks are the system's: those of the
// standard library keep what they take on first use, or when two threads first meet, and would be counted as the
// plug-in's. They are made and given back here, and the threads take nothing of the runtime's own (see the allocation
// counter of the tests' support).

/// Runs `body` until it is asked to stop, which the end of the object does.
class TestThread {
public:
    explicit TestThread(std::function<void(const std::atomic<bool>& stop)> body)
        : thread(platform::SystemThread::Create([this, body = std::move(body)] {
              body(stop);
              return 0;
          })) {
        thread->Resume();
    }
    TestThread(const TestThread&) = delete;
    TestThread& operator=(const TestThread&) = delete;
    ~TestThread() {
        stop = true;
        thread->Wait(-1);
    }

private:
    std::atomic<bool> stop = false;
    const std::unique_ptr<platform::SystemThread> thread;
};

struct Track {
    void Open(const Installation& installation, Interface through) {
        plugin = installation.Create(through);
        parameters = plugin->ParameterCount();
        largestBlock = 1024;  // What a new instance is started with.
    }

    std::unique_ptr<HostedPlugin> plugin;
    int parameters = 0;
    int largestBlock = 0;
    YLock running;  // A host changes the format, or the instance, only between blocks.
};

void PlayAtRandom(const std::atomic<bool>& stop, std::span<Track> tracks, unsigned seed, std::atomic<long>& blocks) {
    for (Dice dice(seed); !stop; platform::SleepThread(2)) {
        Track& track = tracks[dice.Below(tracks.size())];
        const YLocker locker(track.running);
        if (dice.Below(3) == 0)
            track.plugin->SetParameter(dice.Below(dice.Below(2) ? 4 : track.parameters), dice.Below(101) / 100.0);
        if (dice.Below(3) == 0)
            track.plugin->SendMidi(
                {std::uint8_t(0x80 + dice.Below(0x70)), std::uint8_t(dice.Below(128)), std::uint8_t(dice.Below(128))});
        const int frames = 1 + dice.Below(track.largestBlock);
        const Signal output =
            host::Play(*track.plugin, Signal(2, Noise(frames, dice())), {[=] { return frames; }, dice.Below(2) == 0});
        for (const host::Channel& channel : output) ASSERT_TRUE(std::isfinite(RootMeanSquare(channel)));
        ++blocks;
    }
}

void PressAnyKey(Dice& dice) {
    constexpr YKey kKeys[] = {YKey::Backspace, YKey::Tab,      YKey::Enter, YKey::Escape, YKey::Space,
                              YKey::PageUp,    YKey::PageDown, YKey::End,   YKey::Home,   YKey::Left,
                              YKey::Up,        YKey::Right,    YKey::Down,  YKey::Insert, YKey::Delete,
                              YKey::Add,       YKey::Subtract, YKey::F1,    YKey::F2,     YKey::F5};
    const YKey key =
        dice.Below(3) ? dice.Among(kKeys) : KeyOf(dice.Below(2) ? u'0' + dice.Below(10) : u'A' + dice.Below(26));
    PressKey(key, {.ctrl = dice.Below(4) == 0, .shift = dice.Below(4) == 0});
}

// Whatever opens is dismissed before the next gesture: Wine's file dialog could reach real files.
void UseAtRandom(const std::atomic<bool>& stop, unsigned seed) {
    for (Dice dice(seed); !stop; platform::SleepThread(60)) {
        if (DismissPopups()) continue;
        const auto anywhere = [&] {
            return kEditorArea.TopLeft() + YPoint{dice.Below(kEditorArea.Width()), dice.Below(kEditorArea.Height())};
        };
        MovePointer(anywhere());
        if (dice.Below(6) == 0) TurnWheel(dice.Below(5) - 2);
        const bool right = dice.Below(8) == 0;
        SetButton(true, right);
        for (int move = dice.Below(3); move > 0; --move) {
            platform::SleepThread(10);
            MovePointer(anywhere());
        }
        SetButton(false, right);
        if (dice.Below(4) == 0) PressAnyKey(dice);
    }
}

void ManageAtRandom(const Installation& installation, std::span<Track> tracks, Dice& dice, Clock::time_point end) {
    std::optional<host::EditorWindow> window;
    const Track* shown = nullptr;
    while (Clock::now() < end) {
        Track& track = tracks[dice.Below(tracks.size())];
        switch (dice.Below(12)) {
            case 0:
                window.reset();
                window.emplace(*track.plugin, kEditorArea.TopLeft());
                shown = &track;
                break;
            case 1: window.reset(); break;
            case 2: {
                constexpr double kRates[] = {22050, 44100, 48000, 88200, 96000, 192000};
                constexpr int kBlocks[] = {32, 256, 512, 1024, 2048, 4096};
                const YLocker locker(track.running);
                track.largestBlock = dice.Among(kBlocks);
                track.plugin->Start(dice.Among(kRates), track.largestBlock);
                break;
            }
            case 3: EXPECT_TRUE(tracks[dice.Below(tracks.size())].plugin->LoadState(track.plugin->SaveState())); break;
            case 4: track.plugin->SaveState(); break;
            case 5:
                // As a host passes on a key that its own window received.
                if (window) shown->plugin->SendKey(u'a' + dice.Below(26), 0);
                break;
            case 6:
                if (window) window->Resize({200 + dice.Below(800), 150 + dice.Below(600)});
                break;
            case 7: {
                // The user removes a track and adds another in its place.
                if (shown == &track) window.reset();
                const YLocker locker(track.running);
                track.plugin.reset();
                track.Open(installation, dice.Below(2) ? Interface::Vst2 : Interface::Vst3);
                break;
            }
        }
        if (window && !window->IsWanted()) window.reset();
        host::PumpMessages(dice.Below(200));
    }
}

/// Lets the thread handle what the ended instances and windows left in its queue, so that what they hold is counted
/// only once they have given it back.
void HandleWhatIsLeft() {
    constexpr int kPatience = 20'000;  // Milliseconds; only a queue that never empties waits so long.
    EXPECT_TRUE(host::PumpMessages(kPatience, [] { return HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0; }));
}

/// Gives the number of blocks played.
long RunProject(const Installation& installation, std::chrono::milliseconds duration, unsigned seed) {
    std::array<Track, 16> tracks;
    for (std::size_t index = 0; index < tracks.size(); ++index)
        tracks[index].Open(installation, index % 2 ? Interface::Vst2 : Interface::Vst3);

    std::atomic<long> blocks = 0;
    const TestThread first([&](const auto& stop) { PlayAtRandom(stop, std::span(tracks).first(8), seed, blocks); });
    const TestThread second(
        [&](const auto& stop) { PlayAtRandom(stop, std::span(tracks).last(8), seed + 100, blocks); });
    const TestThread user([&](const auto& stop) { UseAtRandom(stop, seed + 200); });
    Dice dice(seed + 300);
    ManageAtRandom(installation, tracks, dice, Clock::now() + duration);
    return blocks;
}

TEST(Endurance, SixteenInstancesStayFiniteAndGiveBackWhatTheyTook) {
    const char* const wanted = std::getenv("ONDRIMA_ENDURANCE_SECONDS");
    const std::chrono::milliseconds duration = std::chrono::seconds(wanted ? std::atoi(wanted) : 24);
    const Installation installation;

    // The first project fills what the system and the library keep for good.
    RunProject(installation, duration / 4, 1);
    HandleWhatIsLeft();
    const Resources before = Resources::InUse();
    const std::map<std::uintptr_t, std::string> handlesBefore = DescribeKernelHandles();
    const long blocks = RunProject(installation, duration * 3 / 4, 2);
    HandleWhatIsLeft();
    const Resources after = Resources::InUse();

    std::cout << blocks << " blocks; from " << before << " to " << after << std::endl;
    EXPECT_GT(blocks, 0);
    EXPECT_LT(after.heapBytes - before.heapBytes, 1 << 20);
    EXPECT_EQ(GdiObjectsBeyondTheSystemCache(before, after), "");
    // Every instance of the second project has ended by now, and with it every window that its editor made.
    EXPECT_LE(after.windows, before.windows);
    EXPECT_LE(after.kernelHandles, before.kernelHandles) << "Gained:\n"
                                                         << KernelHandlesGained(handlesBefore, DescribeKernelHandles());
    EXPECT_LE(after.threads, before.threads);
}

// The measure above counts every handle of the process, so the tests' own threads may keep none for good. The
// runtime's thread_local, for one, keeps the event of a lock that two threads first met in, which threads that start
// and allocate together meet within a few hundred rounds.
TEST(Endurance, ThreadsThatStartAndAllocateTogetherKeepNoHandle) {
    const std::map<std::uintptr_t, std::string> before = DescribeKernelHandles();
    for (int round = 0; round < 500; ++round) {
        std::atomic<bool> go = false;
        std::vector<std::unique_ptr<platform::SystemThread>> threads;
        for (int index = 0; index < 4; ++index) {
            threads.push_back(platform::SystemThread::Create([&] {
                while (!go) platform::YieldThread();
                ::operator delete(
                    ::operator new(16));  // A call, which the compiler may not leave out as an expression.
                return 0;
            }));
            threads.back()->Resume();
        }
        go = true;
        for (const auto& thread : threads) thread->Wait(-1);
    }
    EXPECT_EQ(KernelHandlesGained(before, DescribeKernelHandles()), "");
}

}  // namespace
}  // namespace ondrima
