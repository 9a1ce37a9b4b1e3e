// What the plug-in asks of the system and of the host on the host's audio thread, counted through its own imports:
// there it must not allocate, touch a file, throw or call the host's user-interface interfaces. What it is asked to do
// there that needs any of these, it leaves to the user-interface thread.

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <thread>

#include "host/HostTest.h"
#include "host/windows/CountedImports.h"
#include "host/windows/Desk.h"
#include "host/windows/EditorPicture.h"
#include "host/windows/EditorWindow.h"
#include "host/windows/PresetsFile.h"

// Last, because of its macros.
#include <windows.h>

namespace ondrima {
namespace {

using Clock = std::chrono::steady_clock;
using host::Channel;

constexpr int kAudioRate = 48000;
constexpr int kBlockFrames = 512;  // 10.7 ms
constexpr auto kOuterLimit = std::chrono::seconds(10);
/// Turns of the plug-in's own timers on the user-interface thread within which it must have done what it was asked.
constexpr int kTicksToCarryOut = 3;
/// Within these, what is not to happen would have.
constexpr int kTicksOfNothing = 5;

/// The host's audio thread, which lives as long as the instance and runs one job at a time.
class AudioThread {
public:
    AudioThread() : thread([this] { Serve(); }) {}
    ~AudioThread() {
        stop = true;
        thread.join();
    }

    void Start(std::function<void()> work) {
        job = std::move(work);
        busy = true;
    }
    bool IsBusy() const { return busy; }

private:
    void Serve() {
        while (!stop) {
            if (!busy) {
                Sleep(1);
                continue;
            }
            job();
            busy = false;
        }
    }

    std::function<void()> job;
    std::atomic<bool> busy = false, stop = false;
    std::thread thread;
};

/// A curve of 8000 points, as a state holds it: the most that the graph takes. `shape` makes one differ from another,
/// in where its points lie and how they bend too.
std::string LongCurve(double shape) {
    std::string curve = "<graph>";
    for (int step = 0; step < 8000; ++step)
        curve += "<Point x=\"" + std::to_string(1.30103 + 3.0 * (step + 0.2 * shape) / 8000) + "\" y=\"" +
                 std::to_string(0.9 * std::sin(step * 0.01 * shape)) + "\" c=\"" + std::to_string(0.2 * shape - 0.5) +
                 "\"/>";
    return curve + "</graph>";
}

/// How long the user-interface thread ran its messages, and how often the plug-in's own timers ticked meanwhile.
struct Waited {
    bool done = false;
    std::chrono::milliseconds time{};
    int ticks = 0;
};

class AudioThreadCalls : public HostTest {
protected:
    AudioThreadCalls() {
        // Asking the time and handing over its MIDI belong to the audio thread.
        plugin->onHostCall = [this](std::string_view call) {
            if (call != "audioMasterGetTime" && call != "audioMasterProcessEvents") counted.NoteHostCall(call);
        };
        plugin->onAutomation = [this](int index, double) {
            if (index == gain && std::this_thread::get_id() == userInterface) gainToldHere = true;
        };
        plugin->Start(kAudioRate, kBlockFrames);
        Load(R"(PresetIndex="0" parametergain="0")", R"(<Preset1 parametergain="-6"/>)");
        start = plugin->SaveState();
        Play(kWarmUpBlocks);
    }

    /// The first state again; then a block, which also lets a trigger fall.
    void Reset() {
        ASSERT_TRUE(plugin->LoadState(start));
        OnAudioThread([&] {
            plugin->SetParameter(nextPreset, 0);
            PlayBlock();
        });
    }

    /// Runs the messages of this thread, as a host's user-interface thread does, until `done` or the outer limit.
    Waited RunMessages(const std::function<bool(const Waited&)>& done, Clock::time_point from = Clock::now()) {
        Waited waited;
        for (const auto end = Clock::now() + kOuterLimit; !(waited.done = done(waited)) && Clock::now() < end;) {
            MSG message;
            if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
                continue;
            }
            // The host sets no timer without a window.
            const bool tick = message.message == WM_TIMER && !message.hwnd;
            TranslateMessage(&message);
            DispatchMessageW(&message);
            waited.ticks += tick;
        }
        waited.time = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - from);
        return waited;
    }

    /// Runs `job` on the audio thread while this one runs its messages.
    void OnAudioThread(std::function<void()> job) {
        audio.Start(std::move(job));
        ASSERT_TRUE(AwaitAudioThread());
    }

    /// Runs the messages until the audio thread's job has ended, and tells whether it did within the outer limit. The
    /// job refers to its caller's frame, so the caller goes on only once it has ended, however long that takes.
    bool AwaitAudioThread() {
        const auto ended = [&](const Waited&) { return !audio.IsBusy(); };
        const bool inTime = RunMessages(ended).done;
        while (audio.IsBusy()) RunMessages(ended);
        return inTime;
    }

    enum class Heard { Sound, Silence, KeptOut };

    /// Plays noise. A block that a load keeps out, since it holds the plug-in's lock, goes out as silence too; it
    /// shows as a refused try of that lock, while the audio thread is watched.
    Heard PlayBlockHeard() {
        for (std::size_t channel = 0; channel < noise.size(); ++channel) {
            std::ranges::copy(noise[channel], input[channel].begin());
            std::ranges::fill(output[channel], 0.0f);
        }
        const int refusedBefore = RefusedTries();
        plugin->Process(inputs, outputs, kBlockFrames);
        if (RefusedTries() != refusedBefore) return Heard::KeptOut;
        for (const Channel& channel : output)
            if (std::ranges::any_of(channel, [](float sample) { return sample != 0; })) return Heard::Sound;
        return Heard::Silence;
    }

    /// Plays noise; true if the block went out as silence.
    bool PlayBlock() { return PlayBlockHeard() != Heard::Sound; }

    void Play(int blocks) {
        OnAudioThread([&] {
            for (int block = 0; block < blocks; ++block) PlayBlock();
        });
    }

    /// What the audio thread asked of the system and the host from the block that carries `request` on, as a host
    /// delivers automation and MIDI with their block, while it goes on playing until this thread has seen `done`.
    /// The wait is timed from the end of that block.
    std::pair<Calls, Waited> PlayingOnFrom(const std::function<void()>& request,
                                           const std::function<bool(const Waited&)>& done) {
        Calls calls;
        Clock::time_point blockEnd;
        std::atomic<bool> requested = false, enough = false;
        audio.Start([&] {
            calls = counted.During([&] {
                request();
                PlayBlock();
                blockEnd = Clock::now();
                requested = true;
                while (!enough) {
                    Sleep(kBlockFrames * 1000 / kAudioRate);
                    PlayBlock();
                }
            });
        });
        RunMessages([&](const Waited&) { return requested.load(); });
        const Waited waited = RunMessages(done, blockEnd);
        enough = true;
        AwaitAudioThread();
        return {calls, waited};
    }

    /// A way that blocks come, with what the host does on its user-interface thread meanwhile.
    struct Path {
        const char* name;
        std::function<void(int block)> withEachBlock;  ///< On the audio thread.
        std::function<void()> meanwhile;               ///< On the user-interface thread.
        /// The editor takes locks of its own briefly against the user-interface thread, to note what it is to update or
        /// to hand over what it shows, and copies the curve that it shows under the processing lock: a block may wait
        /// for those copies, as for a save's.
        bool editorShares = false;
        /// Saves come meanwhile, and a block's start may wait while one copies the values of the state.
        bool saves = false;
        /// The editor is closed, and copies nothing under the processing lock: a block waits for none of it, though it
        /// may still wait for the other short locks that it shares with the user-interface thread.
        bool editorClosed = false;
    };

    /// Plays the path's blocks from the first state, at least 20 and on until `meanwhile` has returned, and expects
    /// the audio thread to have asked nothing of the system or the host, nor waited for a lock.
    void CountAlong(const Path& path) {
        SCOPED_TRACE(InterfaceName() + ", " + path.name);
        Reset();
        constexpr int kBlocks = 20;
        std::atomic<bool> userDone = !path.meanwhile;
        Calls calls;
        Clock::duration longest{};  ///< What the calls of one block took at most
        /// Of the runs of blocks heard so, from the first of a run to the next block heard otherwise: the longest.
        std::map<Heard, Clock::duration> longestRuns;
        int keptOut = 0;
        audio.Start([&] {
            calls = counted.During([&] {
                std::optional<std::pair<Heard, Clock::time_point>> run;
                for (int block = 0; block < kBlocks || !userDone; ++block) {
                    const auto begin = Clock::now();
                    path.withEachBlock(block);
                    const Heard heard = PlayBlockHeard();
                    longest = std::max(longest, Clock::now() - begin);
                    keptOut += heard == Heard::KeptOut;
                    if (run && run->first != heard) {
                        longestRuns[run->first] = std::max(longestRuns[run->first], begin - run->second);
                        run.reset();
                    }
                    if (!run && heard != Heard::Sound) run.emplace(heard, begin);
                    Sleep(2);
                }
            });
        });
        // The blocks write to this frame, so they end before it goes, however `meanwhile` ends.
        try {
            if (path.meanwhile) path.meanwhile();
        } catch (...) {
            userDone = true;
            AwaitAudioThread();
            throw;
        }
        userDone = true;
        ASSERT_TRUE(AwaitAudioThread());
        std::cout << InterfaceName() << ", " << path.name << ": " << calls << " on the audio thread, the longest block "
                  << std::chrono::duration<double, std::milli>(longest).count() << " ms\n";
        const auto milliseconds = [](Clock::duration time) {
            return std::chrono::duration<double, std::milli>(time).count();
        };
        // A load holds all the locks, and the processing set-up after it starts the output afresh.
        if (keptOut > 0)
            std::cout << "  " << keptOut << " blocks kept out by a load, for at most "
                      << milliseconds(longestRuns[Heard::KeptOut]) << " ms\n";
        if (longestRuns.contains(Heard::Silence))
            std::cout << "  blocks played as silence for at most " << milliseconds(longestRuns[Heard::Silence])
                      << " ms\n";
        std::cout << WaitsByLock(calls);
        EXPECT_EQ(calls.Total(), 0) << "On the audio thread: " << calls;
        // A save's copy and the editor's take the processing lock for microseconds, and the lists of what to update
        // are guarded as briefly: a block may wait for those alone.
        if (path.saves)
            std::cout << "  of the waits, " << calls.waitedLocks[ProcessingLock()] << " for a save's copy\n";
        if (path.editorClosed) {
            EXPECT_EQ(calls.waitedLocks.count(ProcessingLock()), 0u) << "On the audio thread: " << calls;
        } else if (!path.saves && !path.editorShares) {
            EXPECT_EQ(calls.Waits(), 0) << "On the audio thread: " << calls;
        }
    }

    /// The lock that a block takes as it starts, the first that it enters, which a save holds while it copies the
    /// state: the one that a block waits for while saves come. The audio thread only tries the other locks of the
    /// plug-in.
    const void* ProcessingLock() {
        if (!processingLock)
            OnAudioThread([&] { processingLock = counted.During([&] { PlayBlock(); }).firstEnteredLock; });
        EXPECT_NE(processingLock, nullptr) << "A block entered no lock";
        return processingLock;
    }

    /// A line for each lock that the audio thread waited for, the processing lock or another, with its longest wait.
    std::string WaitsByLock(const Calls& calls) {
        std::ostringstream lines;
        for (const auto& [lock, wait] : calls.longestWaits)
            lines << "  the longest wait for " << (lock == ProcessingLock() ? "the processing lock " : "another lock ")
                  << wait.count() << " us, of " << calls.waitedLocks.at(lock) << "\n";
        return lines.str();
    }

    std::string InterfaceName() const { return GetParam() == Interface::Vst2 ? "VST 2.4" : "VST 3"; }

    static constexpr int kWarmUpBlocks = 20;  // More than the longest latency, and than what fills on first use.

    CountedImports counted{reinterpret_cast<const void*>(installation.GetEntryPoints().VSTPluginMain)};
    AudioThread audio;
    const int gain = plugin->FindParameter("Gain");
    const int nextPreset = plugin->FindParameter("Preset trigger - next");
    const std::thread::id userInterface = std::this_thread::get_id();
    std::atomic<bool> gainToldHere = false;  ///< The host heard of a new gain on this thread.
    const void* processingLock = nullptr;
    host::Bytes start;
    const Signal noise = host::MakeNoise(2, kBlockFrames);
    Signal input = noise, output = noise;
    const std::array<float*, 2> inputs{input[0].data(), input[1].data()};
    const std::array<float*, 2> outputs{output[0].data(), output[1].data()};
};
TEST_BOTH_INTERFACES(AudioThreadCalls);

TEST_P(AudioThreadCalls, CountWhatTheLibraryAsksOfTheSystem) {
    // Without this, a counter that sees nothing would let every other test pass.
    Calls saving = counted.During([&] { plugin->SaveState(); });
    EXPECT_GT(saving.heap["malloc"], 0) << saving;
    Calls refusing = counted.During([&] { EXPECT_FALSE(plugin->LoadState(host::Bytes(100, 0))); });
    EXPECT_GT(refusing.throws["RaiseException"], 0) << refusing;
    Calls making = counted.During([&] { installation.Create(GetParam()); });
    EXPECT_GT(making.files["SHGetSpecialFolderPathW"], 0) << making;
    EXPECT_GT(making.files.size(), 1u) << making;
    // A load waits for the save that another thread has begun.
    std::atomic<bool> saverOn = true;
    std::thread saver([&] {
        while (saverOn) plugin->SaveState();
    });
    Calls loading;
    for (int attempt = 0; attempt < 50 && loading.Waits() == 0; ++attempt)
        loading = counted.During([&] {
            for (int load = 0; load < 10; ++load) EXPECT_TRUE(plugin->LoadState(start));
        });
    saverOn = false;
    saver.join();
    EXPECT_GT(loading.Waits(), 0) << loading;
}

TEST(CountedImports, CoverEveryImportThatAllocatesTouchesFilesOrThrows) {
    const Installation installation;
    const CountedImports counted(reinterpret_cast<const void*>(installation.GetEntryPoints().VSTPluginMain));
    EXPECT_EQ(counted.GetUncounted(), std::vector<std::string>{});
}

// A preset trigger that rises, or a MIDI program change, arrives with a block; the preset or the slot that it asks
// for is loaded on the user-interface thread soon after.
TEST_P(AudioThreadCalls, ARequestedPresetOrSlotIsOnlyNotedThereAndCarriedOutOnTheUserInterfaceThread) {
    enum Phase { BeforeAnyEditor, EditorOpen, EditorClosed };
    struct Request {
        const char* name;
        std::function<void()> carry;
        std::function<std::optional<std::string>(Phase, int presets)> wanted;  ///< The gain that it leads to, if any.
    };
    const Request requests[] = {
        {"a preset-trigger rise", [&] { plugin->SetParameter(nextPreset, 1); },
         [](Phase, int presets) { return presets > 0 ? std::optional<std::string>("+6.00 dB") : std::nullopt; }},
        // Slots switch only while the editor is open.
        {"a program change to the second slot",
         [&] {
             plugin->SendMidi({0xC0, 1, 0});
         },
         [](Phase phase, int) { return phase == EditorOpen ? std::optional<std::string>("-6.00 dB") : std::nullopt; }},
    };
    constexpr const char* kPhases[] = {"before any editor opened", "with the editor open", "after the editor closed"};

    std::optional<host::EditorWindow> window;
    for (const Phase phase : {BeforeAnyEditor, EditorOpen, EditorClosed}) {
        if (phase == EditorOpen) window.emplace(*plugin);
        if (phase == EditorClosed) window.reset();
        for (const int presets : {0, 3, 500}) {
            WritePresets(presets);
            for (const Request& request : requests) {
                std::ostringstream path;
                path << InterfaceName() << ", " << presets << " presets, " << kPhases[phase] << ", " << request.name;
                SCOPED_TRACE(path.str());
                Reset();
                gainToldHere = false;
                const std::string before = plugin->ParameterText(gain);
                const std::optional<std::string> wanted = request.wanted(phase, presets);
                // The gain is read once the blocks have stopped: a read holds the processing lock for its moment, and
                // a block that began then would wait for it.
                const auto [calls, waited] = PlayingOnFrom(request.carry, [&](const Waited& sofar) {
                    return wanted ? gainToldHere.load() : sofar.ticks >= kTicksOfNothing;
                });
                EXPECT_EQ(calls.Total(), 0) << "On the audio thread: " << calls;
                // An open editor shows the new slot, and a block may wait for the brief copy that it takes of it.
                if (phase != EditorOpen) {
                    EXPECT_EQ(calls.Waits(), 0) << "On the audio thread: " << calls << "\n" << WaitsByLock(calls);
                }
                std::cout << path.str() << ": " << calls << " on the audio thread; ";
                if (wanted) {
                    EXPECT_TRUE(waited.done) << "The host was not told of the new gain on this thread";
                    EXPECT_EQ(plugin->ParameterText(gain), *wanted);
                    EXPECT_LE(waited.ticks, kTicksToCarryOut) << "Carried out after " << waited.time.count() << " ms";
                    std::cout << "carried out after " << waited.time.count() << " ms, " << waited.ticks << " ticks\n";
                } else {
                    EXPECT_TRUE(waited.done) << "The plug-in's timer did not tick";
                    EXPECT_EQ(plugin->ParameterText(gain), before) << "after " << waited.time.count() << " ms";
                    std::cout << "nothing changed in " << waited.time.count() << " ms\n";
                }
            }
        }
    }
}

// Hosts save for autosave and undo snapshots while they play; a save changes nothing and must not be heard.
TEST_P(AudioThreadCalls, SavesWhilePlayingCutNoBlock) {
    constexpr int kBlocks = 190;  // Two seconds
    constexpr auto kSavePeriod = std::chrono::milliseconds(20);
    for (const char* quality : {"Low", "High", "Extreme"}) {
        Load(std::string(R"(parameterqualityEnum=")") + quality + "\"");
        Play(kWarmUpBlocks);
        std::atomic<int> played = 0, cut = 0;
        audio.Start([&] {
            const auto begin = Clock::now();
            for (; played < kBlocks; ++played) {
                cut += PlayBlock();
                std::this_thread::sleep_until(begin + (played + 1) * std::chrono::microseconds(1'000'000) *
                                                          kBlockFrames / kAudioRate);
            }
        });
        int saves = 0;
        for (auto next = Clock::now(); audio.IsBusy(); next += kSavePeriod) {
            plugin->SaveState();
            ++saves;
            RunMessages([&](const Waited&) { return Clock::now() >= next + kSavePeriod || !audio.IsBusy(); });
        }
        std::cout << InterfaceName() << " at " << quality << ": " << cut << " of " << played << " blocks cut by "
                  << saves << " saves\n";
        EXPECT_EQ(cut, 0) << quality << ", " << saves << " saves while " << played << " blocks played";
    }
}

// What already holds, and must go on holding.
TEST_P(AudioThreadCalls, SteadyPlayingAutomationMidiTheEditorAndStateLoadsNeitherAllocateNorTouchFilesNorThrow) {
    const int quality = plugin->FindParameter("Quality");
    // The plug-in's own, which come first; the triggers would step through the presets.
    std::vector<int> automated;
    for (int index = 0; index < plugin->ParameterCount() && plugin->ParameterName(index) != "Bypass"; ++index)
        if (!plugin->ParameterName(index).starts_with("Preset trigger")) automated.push_back(index);
    const host::Bytes other = [&] {
        Load(R"(parametergain="3" parameterqualityEnum="Low")", R"(<graph><Point x="2" y="0.5"/></graph>)");
        const host::Bytes state = plugin->SaveState();
        EXPECT_TRUE(plugin->LoadState(start));
        return state;
    }();

    const auto nothing = [](int) {};
    const auto automateAll = [&](int block) {
        for (const int index : automated) plugin->SetParameter(index, block % 2 ? 0.3 : 0.7);
    };
    const Path paths[] = {
        {"steady blocks", nothing, {}},
        {"automation of every parameter", automateAll, {}},
        {"a Quality change", [&](int block) { plugin->SetParameter(quality, (block % 5) / 4.0); }, {}},
        {"ordinary MIDI",
         [&](int block) {
             plugin->SendMidi({0x90, std::uint8_t(60 + block % 12), 100});
             plugin->SendMidi({0x80, std::uint8_t(60 + (block + 11) % 12), 0});
             plugin->SendMidi({0xB0, 7, std::uint8_t(block * 10 % 128)});
             plugin->SendMidi({0xE0, 0, std::uint8_t(block * 20 % 128)});
             plugin->SendMidi({0xD0, std::uint8_t(block % 128), 0});
         },
         {}},
        {"the editor opening and closing", nothing,
         [&] {
             for (int time = 0; time < 2; ++time) {
                 const host::EditorWindow window(*plugin);  // Open while the plug-in's timers tick a few times.
                 RunMessages([](const Waited& waited) { return waited.ticks >= kTicksOfNothing; });
             }
         },
         true},
        // The editor is closed from here on: what these change, it shows only as it opens again.
        {"a state loaded from another thread", nothing,
         [&] {
             for (int time = 0; time < 6; ++time) EXPECT_TRUE(plugin->LoadState(time % 2 ? start : other));
         }},
        // About a second (34 turns of the plug-in's timer), in which an open editor would redraw what automation
        // changed ten times.
        {.name = "automation of every parameter after the editor closed",
         .withEachBlock = automateAll,
         .meanwhile = [&] { RunMessages([](const Waited& waited) { return waited.ticks >= 34; }); },
         .editorClosed = true},
        // A save is a snapshot between two blocks: a block waits for it at most while it copies.
        {.name = "automation of every parameter while the state is saved every 20 ms",
         .withEachBlock = automateAll,
         .meanwhile =
             [&] {
                 for (auto next = Clock::now(), end = next + std::chrono::seconds(1); next < end;
                      next += std::chrono::milliseconds(20)) {
                     plugin->SaveState();
                     std::this_thread::sleep_until(next);
                 }
             },
         .saves = true},
    };

    for (const Path& path : paths) CountAlong(path);
}

// A state whose eight slots each hold the longest curve is 4 MB of XML, and its load holds the plug-in's locks for a
// good part of a block. A host that automates every parameter in each block meanwhile, reads them back and sends a
// controller, notes and a bend that drive a point of the curve, through a controller and through note controllers
// that switch it and follow the pitch, must not wait for it: the changes and the messages are held for a later block.
TEST_P(AudioThreadCalls, AutomationAndControllersDuringLargeStateLoadsWaitForNoLock) {
    int point = -1;
    for (int index = 0; index < plugin->ParameterCount() && point < 0; ++index)
        if (plugin->ParameterName(index).ends_with("Point 2 Y")) point = index;
    ASSERT_GE(point, 0) << "No parameter moves a point of the curve";
    const std::string target = "ParameterName=\"" + plugin->ParameterName(point) + "\"";
    const std::string assignment =
        "<Controllers><Controller0 Enabled=\"1\" " + target + " Controller=\"7\" FullRange=\"1\"/></Controllers>" +
        "<NoteControllers><NoteController0 Enabled=\"1\" " + target + " Mode=\"Switch\" Note=\"60\"/>" +
        "<NoteController1 Enabled=\"1\" " + target + "/></NoteControllers>";
    std::string curve = "<graph>";
    for (int step = 0; step < 8000; ++step)
        curve += "<Point x=\"" + std::to_string(1.30103 + 3.0 * step / 8000) + "\" y=\"" +
                 std::to_string(0.9 * std::sin(step * 0.01)) + "\"/>";
    curve += "</graph>";
    std::string slots;
    for (int slot = 0; slot < 8; ++slot)
        slots += "<Preset" + std::to_string(slot) + ">" + curve + "</Preset" + std::to_string(slot) + ">";
    const auto stateOf = [&](const char* attributes) {
        Load(attributes, assignment + curve + slots);
        return plugin->SaveState();
    };
    const host::Bytes states[] = {
        stateOf(R"(ControllersEnabled="1" NoteControllersEnabled="1" PresetIndex="1" parametergain="1")"),
        stateOf(R"(ControllersEnabled="1" NoteControllersEnabled="1" PresetIndex="2" parametergain="-1")")};
    std::vector<int> automated;  // The triggers would step through the presets.
    for (int index = 0; index < plugin->ParameterCount() && plugin->ParameterName(index) != "Bypass"; ++index)
        if (!plugin->ParameterName(index).starts_with("Preset trigger")) automated.push_back(index);

    const Path path{.name = "automation, a controller and notes during 4 MB state loads",
                    .withEachBlock =
                        [&](int block) {
                            for (const int index : automated) plugin->SetParameter(index, block % 2 ? 0.25 : 0.75);
                            // A VST 3 host reads its parameters on its user-interface thread, from what it has sent.
                            if (GetParam() == Interface::Vst2) {
                                plugin->Parameter(point);
                                // Hosts ask for the text shown on their audio thread too.
                                plugin->ParameterText(point);
                            }
                            plugin->SendMidi({0xB0, 7, std::uint8_t(block % 2 ? 20 : 100)});
                            plugin->SendMidi({0x90, 60, 100});
                            plugin->SendMidi({0xE0, 0, std::uint8_t(block % 2 ? 32 : 96)});
                            plugin->SendMidi({0x80, 60, 0});
                        },
                    .meanwhile =
                        [&] {
                            for (int load = 0; load < 8; ++load) EXPECT_TRUE(plugin->LoadState(states[load % 2]));
                        }};
    CountAlong(path);
}

// What the editor and its windows are told of from the audio thread reaches them through queues that were given
// their room before, so neither a burst of MIDI nor automation of everything makes one grow there.
TEST_P(AudioThreadCalls, TheEditorAndItsWindowsAreToldOfWhatPlaysWithoutAllocatingTouchingFilesOrThrowing) {
    std::vector<int> automated;  // The triggers would step through the presets.
    for (int index = 0; index < plugin->ParameterCount(); ++index)
        if (!plugin->ParameterName(index).starts_with("Preset trigger")) automated.push_back(index);
    std::atomic<int> blocks = 0;
    /// Plays on for so many blocks from now.
    const auto playOn = [&](int count) {
        const int from = blocks;
        WaitUntil([&] { return blocks >= from + count; }, "The blocks stopped.");
    };
    const auto openForAWhile = [&] {
        const host::EditorWindow window(*plugin);
        RunMessages([](const Waited& waited) { return waited.ticks >= kTicksOfNothing; });
    };

    const Path paths[] = {
        {"automation of every parameter with the editor open",
         [&](int block) {
             for (const int index : automated) plugin->SetParameter(index, block % 2 ? 0.3 : 0.7);
         },
         openForAWhile, true},
        {"the analyzer running with the editor open", [&](int block) { blocks = block; },
         [&] {
             Load(R"(parameterqualityEnum="High")", R"(
                 <Analyzer Enabled="1" AnalyzerChannelMode="Left and right">
                     <Processor0 Enabled="1"/><Processor1 Enabled="1"/><Processor2 Enabled="1"/>
                     <Processor3 Enabled="1"/><Sonogram Enabled="1"/>
                 </Analyzer>)");
             openForAWhile();
         },
         true},
        // A burst of a hundred controller messages, as a fader sweep sends, and notes, in every block.
        {"MIDI controllers and notes with the MIDI settings open and learning",
         [&](int block) {
             for (int message = 0; message < 100; ++message)
                 plugin->SendMidi({0xB0, std::uint8_t(1 + message % 8), std::uint8_t((block + message) % 128)});
             plugin->SendMidi({0x90, std::uint8_t(60 + block % 12), 100});
             plugin->SendMidi({0x80, std::uint8_t(60 + (block + 11) % 12), 0});
             blocks = block;
         },
         [&] {
             const host::EditorWindow window(*plugin);
             const YPoint settingsButton = FindCaptionButtons(window).settings;
             const YPoint midiItem = settingsButton + YPoint{60, 62};
             AsTheUser([&] {
                 ClickAndWatch(settingsButton, Around(midiItem));  // The menu comes up over the editor.
                 ClickAt(midiItem);
                 const YPoint settings = WaitForWindow(L"MIDI settings");
                 playOn(50);
                 // The channel and controller that the first controller learns show under its "Learn".
                 const YRect source = YRect::FromSize(settings + YPoint{190, 137}, {505, 20});
                 const YBitmap unlearned = host::TakeScreenshot(source);
                 ClickAt(settings + YPoint{632, 117});
                 WaitUntil([&] { return Changed(source, unlearned); }, "The controller was not learned.");
                 playOn(50);
             });
         },
         true},
    };
    for (const Path& path : paths) CountAlong(path);
}

// What the editor does to curves of 8000 points, in the slots that a morph blends, in what it shows, in what it pastes
// or when it sets a curve at random, keeps blocks waiting only for the processing lock, and only while it copies or
// hands over what it has worked out before.
TEST_P(AudioThreadCalls, TheEditorsWorkOnLongCurvesWaitsOnlyForTheProcessingLock) {
    int point = -1;
    for (int index = 0; index < plugin->ParameterCount() && point < 0; ++index)
        if (plugin->ParameterName(index).ends_with("Point 2 Y")) point = index;
    ASSERT_GE(point, 0) << "No parameter moves a point of the curve";
    ProcessingLock();
    std::string corners;
    constexpr const char* kQualities[] = {"Low", "High", "Medium", "Extreme"};
    for (int slot = 0; slot < 4; ++slot) {
        const std::string name = "Preset" + std::to_string(slot);
        corners += "<" + name + " parametergain=\"" + std::to_string(slot * 2 - 3) + "\" parameterrange=\"" +
                   std::to_string(10 + slot * 10) + "\" parameterqualityEnum=\"" + kQualities[slot] + "\">" +
                   LongCurve(slot + 1) + "</" + name + ">";
    }
    Load(R"(PresetIndex="0")", LongCurve(1) + corners);
    const host::Bytes longCurves = plugin->SaveState();
    Load(R"(PresetIndex="0")", corners);
    const host::Bytes shortCurve = plugin->SaveState();

    const auto playLong = [&] { EXPECT_TRUE(plugin->LoadState(longCurves)); };
    const auto nothing = [](int) {};
    const Path paths[] = {
        {"a morph drag between four slots of 8000 points", nothing,
         [&] {
             playLong();
             const host::EditorWindow window(*plugin);
             const ToolbarButtons toolbar = FindToolbarButtons(window);
             gainToldHere = false;
             AsTheUser([&] {
                 ClickAt(toolbar.morph);
                 WaitForWindow(L"ABCD morphing");
                 const YRect pad = *FindPluginWindow(L"ABCD morphing");
                 const YPoint middle = pad.Center();
                 MovePointer(middle);
                 Pause(kPointerRest);
                 SetButton(true);
                 constexpr int kSteps = 40;
                 for (int step = 0; step <= kSteps; ++step) {
                     const double turn = 2 * std::numbers::pi * step / kSteps;
                     MovePointer(middle + YPoint{static_cast<int>(pad.Width() / 4 * std::cos(turn)),
                                                 static_cast<int>(pad.Height() / 4 * std::sin(turn))});
                     Pause(30);
                 }
                 SetButton(false);
                 WaitUntil([&] { return gainToldHere.load(); }, "The drag blended nothing.");
             });
         },
         true},
        {"the editor's copy of a curve of 8000 points whose point moves in each block, saved meanwhile",
         [&](int block) { plugin->SetParameter(point, block % 2 ? 0.25 : 0.75); },
         [&] {
             playLong();
             const host::EditorWindow window(*plugin);
             for (int save = 0; save < 50; ++save) {
                 plugin->SaveState();
                 RunMessages([from = Clock::now()](const Waited&) {
                     return Clock::now() > from + std::chrono::milliseconds(20);
                 });
             }
         },
         true, true},
        {"pasting a curve of 8000 points over one of two", nothing,
         [&] {
             playLong();
             const host::EditorWindow window(*plugin);
             const ToolbarButtons toolbar = FindToolbarButtons(window);
             AsTheUser([&] { ClickAt(toolbar.copy); });
             for (int paste = 0; paste < 3; ++paste) {
                 EXPECT_TRUE(plugin->LoadState(shortCurve));
                 RunMessages([](const Waited& waited) { return waited.ticks >= kTicksOfNothing; });
                 AsTheUser([&] { ClickAt(toolbar.paste); });
                 RunMessages([](const Waited& waited) { return waited.ticks >= kTicksOfNothing; });
             }
         },
         true},
        {"the graph menu's Randomize of the points of a curve of 8000 points", nothing,
         [&] {
             playLong();
             const host::EditorWindow window(*plugin);
             const YPoint graph = window.GetBounds().TopLeft() + YPoint{250, 250};
             AsTheUser([&] {
                 MovePointer(graph);
                 Pause(kPointerRest);
                 SetButton(true, true);
                 SetButton(false, true);
                 WaitForWindow(L"Point properties");
                 // The menu lays its commands out in two columns, "Randomize" first in the third row.
                 const YRect menu = *FindPluginWindow(L"Point properties");
                 const YPoint randomize = menu.TopLeft() + YPoint{menu.Width() / 4, menu.Height() * 190 / 587};
                 for (int time = 0; time < 5; ++time) {
                     ClickAt(randomize);
                     Pause(200);
                 }
             });
         },
         true},
    };
    for (const Path& path : paths) CountAlong(path);
}

}  // namespace
}  // namespace ondrima
