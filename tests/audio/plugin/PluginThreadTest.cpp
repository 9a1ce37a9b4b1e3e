#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "FakePlugin.h"
#include "audio/plugin/YADSR.h"
#include "audio/plugin/YCompoundParameterInfo.h"
#include "base/values/YVariable.h"

namespace ondrima {
namespace {

using PluginThreads = PluginTest;

/// Reads a compound parameter while it plays, as an effect does under its synchronizer.
struct EnvelopeReader : FakeEffect {
    EnvelopeReader() {
        record.name = "Envelope";
        record.object = &adsr;
        info.compoundParameters = {&record};
    }
    void Process(const YTransportInfo& transport, const float* const* inputs, float* const* outputs,
                 int frames) override {
        FakeEffect::Process(transport, inputs, outputs, frames);
        const YLocker locker(adsr.lock);
        EXPECT_GE(adsr.ends.release, adsr.attack);
        EXPECT_FALSE(adsr.envelope.points.empty());
    }

    YADSR adsr;
    YCompoundParameterInfo record;
};

TEST_F(PluginThreads, AudioAutomationStateAndEditorRunAtOnce) {
    FakePlugin<EnvelopeReader> plugin;
    plugin.Fake().recording = false;
    std::atomic<bool> done = false;
    const auto repeat = [&](auto step) {
        return std::thread([&done, step] {
            for (int round = 0; !done; ++round) {
                step(round);
                std::this_thread::yield();
            }
        });
    };

    const Channels input(2, Noise(100));
    std::thread audio = repeat([&](int round) {
        plugin.ProcessMIDIEvent(0, {0xB0, 1, static_cast<std::uint8_t>(round % 128)});
        for (const std::vector<float>& output : plugin.host.Play(input, 100)) ASSERT_LT(RootMeanSquare(output), 100);
    });
    std::thread automation = repeat([&](int round) {
        const int index = round % 18;  // The effect's own, its envelope's and the first controller's
        plugin.SetParameter(index, round % 7 / 6.0, false);
        plugin.GetParameterValueName(index);
        plugin.GetLatency();
    });
    std::thread editor = repeat([&](int round) {
        YVariable<double>(&plugin.Fake().parameters[FakeEffect::kLevel].real.value).Set(round % 2);
        YVariable<bool>(&plugin.bypass).Set(round % 5 == 0);
        YVariable<int>(&plugin.channelMode).Set(round % 7);
        plugin.UpdatePendingEditors();
    });

    for (int round = 0; round < 100; ++round) {
        EXPECT_TRUE(plugin.Load(plugin.Save()));
        plugin.agcEnabled = round % 2;
        plugin.SetSampleRate(8000 + round);
        plugin.SetChannelCounts(1 + round % 2, 2);
        plugin.GenerateRandomSettings(0.1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    done = true;
    for (std::thread* thread : {&audio, &automation, &editor}) thread->join();
}

// A reader that has seen another thread's change held and then makes a newer one, which applies at once, keeps it: the
// next block applies nothing older over it. The reader holds the processing, as a set-up does, so that the other
// thread's changes are held, and looks at the first moment each shows: the bypass, which the plug-in keeps itself, is
// read without asking the effect, so the reader looks often. Were the older one still held after the newer applied, a
// read would answer it, and the trials end there.
TEST_F(PluginThreads, AChangeAppliedAtOnceIsNeverOverwrittenByAnOlderHeldOne) {
    constexpr int kTrials = 8000;
    FakePlugin<> plugin;
    plugin.Fake().recording = false;
    std::atomic<int> watched = -1;
    std::atomic<bool> stopped = false;
    std::thread other([&] {
        for (int trial = 0; trial < kTrials; ++trial) {
            while (watched.load() < trial)
                if (stopped) return;
            plugin.SetBypass(true);
        }
    });
    int trial = 0;
    {
        const YAudioPlugin::SetupLocker setup(plugin);
        for (bool olderHeld = false; trial < kTrials && !olderHeld; ++trial) {
            watched.store(trial);
            while (!plugin.IsBypassed()) {
            }
            plugin.SetBypass(false);
            olderHeld = plugin.IsBypassed();
        }
        stopped = true;
    }
    other.join();
    plugin.Tick();
    EXPECT_FALSE(plugin.IsBypassed()) << "after " << trial << " trials";
}

// A host hands each state over before it is parsed, and its load may then wait for the processing lock. A replacement
// that holds that lock while as many hand-overs are under way as may be at once, and one more waits for a place, goes
// on: it applies what came before it, and the one waiting begins once another has ended.
TEST_F(PluginThreads, AReplacementUnderTheLockGoesOnWhileEveryHandOverPlaceIsTaken) {
    // Where the replacement waits for a place, this hangs, and the test's limit ends it.
    FakePlugin<> plugin;
    std::mutex lock;
    std::condition_variable changed;
    int begun = 0, letGo = 0;
    // The nth to begin holds its hand-over until n have been let go.
    const auto handOver = [&] {
        const YAudioPlugin::ReplacementAhead parsing(plugin);
        std::unique_lock held(lock);
        const int turn = begun++;
        changed.notify_all();
        changed.wait(held, [&] { return letGo > turn; });
    };
    const auto waitUntilBegun = [&](int count) {
        std::unique_lock held(lock);
        changed.wait(held, [&] { return begun >= count; });
    };
    const auto letGoOf = [&](int count) {
        const std::scoped_lock held(lock);
        letGo = count;
        changed.notify_all();
    };

    std::vector<std::thread> threads;
    for (int thread = 0; thread < HeldChanges::kHandOvers; ++thread) threads.emplace_back(handOver);
    waitUntilBegun(HeldChanges::kHandOvers);
    threads.emplace_back(handOver);
    plugin.SetBypass(true);
    EXPECT_FALSE(plugin.bypass) << "Held behind the hand-overs";
    {
        const YAudioPlugin::Replacement replacing(plugin);
        EXPECT_TRUE(plugin.bypass) << "It came before the replacement";
    }
    {
        const std::scoped_lock held(lock);
        EXPECT_EQ(begun, HeldChanges::kHandOvers) << "A hand-over took a place beyond those that they share";
    }
    letGoOf(1);
    waitUntilBegun(HeldChanges::kHandOvers + 1);  // The one that waited for a place
    letGoOf(HeldChanges::kHandOvers + 1);
    for (std::thread& thread : threads) thread.join();
}

// Hosts save for autosave and undo while they play, and a block that waited for a whole save would be cut: a save
// keeps blocks out only while it copies the settings, and writes them beside blocks.
TEST_F(PluginThreads, ASaveKeepsNoBlockOutWhileItWritesWhereALoadDoes) {
    struct PlayingAmidStore : FakeEffect {
        void StoreSettings(YXmlStore store) override {
            FakeEffect::StoreSettings(store);
            if (store.IsLoading() && amidStore) amidStore();
        }
        void WriteCopies(YXmlItem&) override {
            if (amidStore) amidStore();
        }
        std::function<void()> amidStore;
    };
    FakePlugin<PlayingAmidStore> plugin;
    std::vector<float> left(64), right(64);
    std::vector<bool> played;
    plugin.Fake().amidStore = [&] {
        std::thread([&] {
            played.push_back(plugin.Process({left.data(), right.data()}, {left.data(), right.data()}, 64, true));
        }).join();
    };
    const YXmlItem state = plugin.Save();
    EXPECT_TRUE(plugin.Load(state));
    EXPECT_EQ(played, (std::vector{true, false}));
}

// The effect's own save, which its numbered command reaches, copies into the room of the plug-in's saves, so it waits
// for one in progress.
TEST_F(PluginThreads, TheEffectsOwnSaveWaitsForAPluginsSaveInProgress) {
    struct SavingAmidWrite : FakeEffect {
        void WriteCopies(YXmlItem& element) override {
            if (amidWrite) std::exchange(amidWrite, nullptr)();
            FakeEffect::WriteCopies(element);
        }
        std::function<void()> amidWrite;
    };
    FakePlugin<SavingAmidWrite> plugin;
    std::atomic<bool> effectSaved = false;
    std::thread effectSave;
    plugin.Fake().amidWrite = [&] {
        effectSave = std::thread([&] {
            YXmlItem state(u"e");
            plugin.Fake().SaveState(state);
            effectSaved = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(effectSaved);
    };
    plugin.Save();
    effectSave.join();
    EXPECT_TRUE(effectSaved);
}

}  // namespace
}  // namespace ondrima
