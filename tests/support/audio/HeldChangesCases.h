#pragma once

// The meetings of parameter changes with a state load, a save and one another, as each host interface brings them:
// the interface's test says how its host sets a parameter, moves a controller and plays a block.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <future>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "audio/effect/YGraphicalEqualizerAudioEffectPlugin.h"
#include "audio/plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "base/streams/YMemoryStream.h"
#include "base/text/XmlDocument.h"

namespace ondrima {

/// A host's audio thread. VST 3 brings changes with the next block; VST 2.4 sets them at once.
struct HostAudio {
    std::function<void(int index, double value)> setParameter;
    std::function<void(int number, int value)> moveController;  ///< A MIDI control change on the first channel
    std::function<void(int key, bool on)> playNote;             ///< On the first channel
    std::function<void(double bend)> bend;                      ///< On the first channel, from -1 to 1
    std::function<void()> playBlock;
    /// The host's own bypass, which VST 3 brings with the next block; VST 2.4 has none, and leaves it empty.
    std::function<void(bool on)> setBypass;
    /// Sets what the host does as the plug-in tells it of a new latency, on the thread that tells it; empty for
    /// nothing.
    std::function<void(std::function<void()> answer)> answerLatency;
    /// Sets the processing up anew, as a host does when it hears of a new latency.
    std::function<void()> reactivate;
    /// Through the interface's own state calls, on the host's user-interface thread.
    std::function<std::vector<std::uint8_t>()> saveState;
    std::function<void(const std::vector<std::uint8_t>&)> loadState;
};

class HeldChangesCases {
public:
    HeldChangesCases(YAudioPlugin& instance, HostAudio audio) : plugin(instance), host(std::move(audio)) {
        point = Find(u"Point 2 Y");
        gain = Find(u"Gain");
        Load(Mapping(point));
        OnAudioThread(host.playBlock);
    }

    /// Controller 7 moves the target over its whole range.
    std::string Mapping(int target) const {
        return R"(<settings ControllersEnabled="1"><Controllers><Controller0 Enabled="1" ParameterName=")" +
               plugin.GetParameterID(target).ToUTF8() + R"(" Controller="7" FullRange="1"/></Controllers>)" + kCurve +
               "</settings>";
    }

    /// Note controller 1 in the mode, on key 60 where it needs a key, drives the target from 0 to 1, unless more of
    /// its attributes say otherwise.
    std::string NoteMapping(int target, const std::string& mode, const std::string& controller = "",
                            const std::string& settings = "") const {
        return R"(<settings NoteControllersEnabled="1" )" + settings +
               R"(><NoteControllers><NoteController0 Enabled="1" ParameterName=")" +
               plugin.GetParameterID(target).ToUTF8() + R"(" Mode=")" + mode + R"(" Note="60" )" + controller +
               "/></NoteControllers>" + kCurve + "</settings>";
    }

    /// What replaces the whole state: a host's load, a preset, or the settings alone, as a slot switch loads them.
    enum class Replacing { State, Preset, Settings };
    void Replace(Replacing replacing, YXmlItem settings) {
        if (replacing == Replacing::Preset)
            EXPECT_TRUE(Adapter().LoadPreset(settings));
        else if (replacing == Replacing::Settings)
            EXPECT_TRUE(Adapter().StoreSettings(YXmlStore::Loading(settings)));
        else
            Load(std::move(settings));
    }

    /// Plays the notes, each with a block of its own as a host sends them: "+60" presses key 60, "-60" lets it go and
    /// "bend" bends all the way up.
    void Play(const std::string& notes) {
        std::istringstream words(notes);
        for (std::string word; words >> word; host.playBlock()) {
            if (word == "bend")
                host.bend(1);
            else
                host.playNote(std::abs(std::stoi(word)), word[0] == '+');
        }
    }

    /// Runs `work` on another thread, as the host's audio thread does, while this one holds the locks that a load
    /// holds (or those of a set-up), and then runs `meanwhile`. Fails if the audio thread waits.
    void WhileHeld(const std::function<void()>& work, const std::function<void()>& meanwhile = {},
                   bool asALoad = true) {
        std::future<void> audio;
        {
            std::optional<YAudioPlugin::ReplacementLocker> load;
            std::optional<YAudioPlugin::SetupLocker> setup;
            if (asALoad)
                load.emplace(plugin);
            else
                setup.emplace(plugin);
            audio = std::async(std::launch::async, work);
            EXPECT_EQ(audio.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "The audio thread waited";
            if (meanwhile) meanwhile();
        }
        audio.get();
    }

    void OnAudioThread(const std::function<void()>& work) { std::async(std::launch::async, work).get(); }

    static YXmlItem Parse(const std::string& text) {
        YMemoryStream stream(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        YXmlItem settings;
        EXPECT_TRUE(LoadXmlFromStream(settings, stream));
        return settings;
    }
    void Load(const std::string& text) { Load(Parse(text)); }
    YXmlItem Save() {
        YXmlItem settings("settings");
        EXPECT_TRUE(plugin.Store(YXmlStore::Saving(settings)));
        return settings;
    }
    void Load(YXmlItem settings) { ASSERT_TRUE(plugin.Store(YXmlStore::Loading(settings))); }

    /// What the controller at `value` puts the point to, with nothing held.
    double ControllerValue(int value) {
        const double before = plugin.GetParameter(point);
        OnAudioThread([&] {
            host.moveController(7, value);
            host.playBlock();
        });
        const double moved = plugin.GetParameter(point);
        OnAudioThread([&] {
            host.setParameter(point, before);
            host.playBlock();
        });
        return moved;
    }

    // The cases.

    /// Held while a set-up or another load keeps the processing; the load then replaces them.
    void AChangeHeldBeforeALoadDoesNotSurviveIt() {
        const double pointBefore = plugin.GetParameter(point), gainBefore = plugin.GetParameter(gain);
        const std::vector<std::uint8_t> state = host.saveState();
        for (const bool asALoad : {false, true}) {
            WhileHeld(
                [&] {
                    host.setParameter(point, 0.875);
                    host.setParameter(gain, 0.875);
                    host.playBlock();
                },
                {}, asALoad);
            EXPECT_DOUBLE_EQ(plugin.GetParameter(gain), 0.875) << "A read answers what is held";
            host.loadState(state);
            OnAudioThread(host.playBlock);
            EXPECT_NEAR(plugin.GetParameter(point), pointBefore, 1e-9) << asALoad;
            EXPECT_NEAR(plugin.GetParameter(gain), gainBefore, 1e-9) << asALoad;
        }

        // The curve's handler answers each change of the point with another, more often than a take goes round: what
        // is left held as the load begins came before it too.
        YEventTarget listener;
        bool renewing = true;
        double next = 0.5;
        Shape().OnChange.Connect(&listener, [&] {
            if (renewing) plugin.SetParameter(point, next += 0.01, false);
        });
        WhileHeld([&] {
            host.setParameter(point, 0.875);
            host.playBlock();
        });
        host.loadState(state);
        renewing = false;
        OnAudioThread(host.playBlock);
        EXPECT_NEAR(plugin.GetParameter(point), pointBefore, 1e-9) << "Left over from the take";
    }

    void AChangeThatArrivesDuringALoadIsAppliedAfterIt() {
        const YXmlItem state = Save();
        YString shown;
        WhileHeld(
            [&] {
                host.setParameter(point, 0.75);
                host.moveController(7, 0);
                host.setParameter(gain, 0.25);
                host.playBlock();
                shown = plugin.GetParameterValueName(gain);  // As a host asks for the text on any thread.
            },
            [&] { Load(state); });
        EXPECT_EQ(shown, plugin.GetParameterValueNameFrom01(gain, 0.25));
        OnAudioThread(host.playBlock);
        EXPECT_NEAR(plugin.GetParameter(gain), 0.25, 1e-9);
        EXPECT_NEAR(plugin.GetParameter(point), 0, 1e-9) << "The controller came last";
    }

    /// A load applies what was held before it as it begins, in rounds; a change from another thread that arrives
    /// while it does, in the first round or in the last, came after the load began, and applies after it, also when
    /// a handler of the take then sets the same parameter. A read meanwhile answers the held change that is applying,
    /// not the value from before it.
    void AChangeFromAnotherThreadWhileALoadTakesWhatWasHeldSurvivesTheLoad() {
        const double gainBefore = plugin.GetParameter(gain);
        const YXmlItem state = Save();
        for (const auto& [atRound, echoed] : {std::pair{1, false}, {4, false}, {1, true}}) {
            SCOPED_TRACE(testing::Message() << atRound << (echoed ? ", echoed" : ""));
            YEventTarget listener;
            int round = 0;
            std::optional<double> readMeanwhile;
            // Each round applies the point, whose handler renews it until the round in which the host sets the gain.
            Shape().OnChange.Connect(&listener, [&] {
                if (++round > atRound) return;
                if (round < atRound) return plugin.SetParameter(point, 0.5 + 0.01 * round, false);
                OnAudioThread([&] {
                    readMeanwhile = plugin.GetParameter(point);
                    host.setParameter(gain, 0.875);
                    host.playBlock();
                });
                if (echoed) plugin.SetParameter(gain, 0.375, false);
            });
            WhileHeld([&] {
                host.setParameter(point, 0.375);
                host.playBlock();
            });
            EXPECT_DOUBLE_EQ(plugin.GetParameter(point), 0.375);
            Load(state);
            EXPECT_EQ(readMeanwhile, atRound == 1 ? 0.375 : 0.5 + 0.01 * (atRound - 1)) << "A read went back";
            OnAudioThread(host.playBlock);
            EXPECT_NEAR(plugin.GetParameter(gain), 0.875, 1e-9) << "The host's change was lost";
            OnAudioThread([&] {
                host.setParameter(gain, gainBefore);
                host.playBlock();
            });
        }
    }

    /// The curve's change runs its handlers while it applies; a change that one of them makes is not lost.
    void AChangeMadeWhileTheHeldOnesApplyIsKept() {
        YEventTarget listener;
        bool echoed = false;
        Shape().OnChange.Connect(&listener, [&] {
            if (!std::exchange(echoed, true)) plugin.SetParameter(gain, 0.125, false);
        });
        WhileHeld([&] {
            host.setParameter(point, 0.625);
            host.playBlock();
        });
        OnAudioThread(host.playBlock);
        EXPECT_TRUE(echoed);
        EXPECT_NEAR(plugin.GetParameter(point), 0.625, 1e-9);
        EXPECT_NEAR(plugin.GetParameter(gain), 0.125, 1e-9);
        OnAudioThread([&] {
            host.setParameter(gain, 0.5);
            host.playBlock();
        });
        EXPECT_NEAR(plugin.GetParameter(gain), 0.5, 1e-9) << "Later changes go on reaching it";
    }

    /// Two blocks' worth held: whichever change came last wins, whichever of the two came first.
    void TheLaterOfTwoHeldChangesToOneParameterWins() {
        const double moved = ControllerValue(127);
        ASSERT_GT(moved, 0.5);
        for (const bool controllerFirst : {true, false}) {
            const std::function<void()> controller = [&] { host.moveController(7, 127); };
            const std::function<void()> direct = [&] { host.setParameter(point, 0.125); };
            WhileHeld([&] {
                (controllerFirst ? controller : direct)();
                host.playBlock();
                (controllerFirst ? direct : controller)();
                host.playBlock();
            });
            OnAudioThread(host.playBlock);
            EXPECT_NEAR(plugin.GetParameter(point), controllerFirst ? 0.125 : moved, 1e-9) << controllerFirst;
        }
        // The point and its controller in one block, the point again in the next: the controller's change came between
        // the two, and the last of the three wins.
        WhileHeld([&] {
            host.setParameter(point, 0.875);
            host.moveController(7, 127);
            host.playBlock();
            host.setParameter(point, 0.125);
            host.playBlock();
        });
        OnAudioThread(host.playBlock);
        EXPECT_NEAR(plugin.GetParameter(point), 0.125, 1e-9);
    }

    /// A save comes between two blocks, so it has what the host set for the next.
    void ASaveHasTheChangesHeldForTheNextBlock() {
        const YXmlItem before = Save();
        WhileHeld([&] {
            host.setParameter(point, 0.375);
            host.setParameter(gain, 0.375);
            host.playBlock();
        });
        const YXmlItem saved = Save();
        Load(before);
        Load(saved);
        EXPECT_NEAR(plugin.GetParameter(point), 0.375, 1e-9);
        EXPECT_NEAR(plugin.GetParameter(gain), 0.375, 1e-9);
    }

    /// A host hands its state over before it is parsed: a change that it sends from then on comes after the state,
    /// and one sent before comes before it. Blocks meanwhile apply only what came before; a state that is refused
    /// leaves the rest to the next block, once.
    void AChangeWhileAStateIsParsedComesAfterTheStateOrAfterItsRefusal() {
        const double pointBefore = plugin.GetParameter(point), gainBefore = plugin.GetParameter(gain);
        const YXmlItem state = Save();
        for (const bool refused : {false, true}) {
            SCOPED_TRACE(refused);
            WhileHeld([&] {
                host.setParameter(point, 0.625);  // Before the hand-over
                host.playBlock();
            });
            std::optional<YAudioPlugin::ReplacementAhead> parsing(plugin);
            OnAudioThread([&] {
                host.playBlock();
                host.setParameter(gain, 0.125);
                host.playBlock();
            });
            EXPECT_NEAR(Applied(point), 0.625, 1e-9) << "A block applies what came before";
            EXPECT_NEAR(Applied(gain), gainBefore, 1e-9) << "and keeps what came after";
            EXPECT_DOUBLE_EQ(plugin.GetParameter(gain), 0.125) << "A read answers what is held";
            if (!refused) Load(state);
            parsing.reset();
            EXPECT_NEAR(plugin.GetParameter(point), refused ? 0.625 : pointBefore, 1e-9);
            OnAudioThread(host.playBlock);
            EXPECT_NEAR(Applied(gain), 0.125, 1e-9) << "The host's change was lost";
            OnAudioThread([&] {
                host.setParameter(gain, gainBefore);
                host.playBlock();
                host.playBlock();
            });
            EXPECT_NEAR(Applied(gain), gainBefore, 1e-9) << "Applied again";
        }
    }

    /// A change that the host sends while its state is parsed comes after the state, even one to the value that the
    /// parameter has before the state: the state brings another.
    void AChangeToTheValueBeforeALoadSentWhileAStateIsParsedSurvivesIt() {
        const double gainBefore = plugin.GetParameter(gain);
        OnAudioThread([&] {
            host.setParameter(gain, 0.875);
            host.playBlock();
        });
        const YXmlItem state = Save();
        OnAudioThread([&] {
            host.setParameter(gain, gainBefore);
            host.playBlock();
        });
        ASSERT_NE(Applied(gain), 0.875);
        {
            const YAudioPlugin::ReplacementAhead parsing(plugin);
            OnAudioThread([&] {
                host.setParameter(gain, gainBefore);
                host.playBlock();
            });
            Load(state);
        }
        OnAudioThread(host.playBlock);
        EXPECT_NEAR(Applied(gain), gainBefore, 1e-9) << "The host's change was lost";
    }

    /// A save while a state is parsed has what came before the hand-over, not what came after, which applies after
    /// the state; so does a preset that loads meanwhile, which replaces what came before.
    void ASaveOrAPresetWhileAStateIsParsedLeavesWhatCameAfterItForAfterTheState() {
        const double pointBefore = plugin.GetParameter(point), gainBefore = plugin.GetParameter(gain);
        const YXmlItem state = Save();
        for (const bool preset : {false, true}) {
            SCOPED_TRACE(preset);
            WhileHeld([&] {
                host.setParameter(point, 0.625);
                host.playBlock();
            });
            std::optional<YAudioPlugin::ReplacementAhead> parsing(plugin);
            OnAudioThread([&] {
                host.setParameter(gain, 0.125);
                host.playBlock();
            });
            YXmlItem saved("settings");
            if (preset) {
                YXmlItem settings = state;
                ASSERT_TRUE(Adapter().LoadPreset(settings));
                EXPECT_NEAR(Applied(point), pointBefore, 1e-9);
                EXPECT_NEAR(Applied(gain), gainBefore, 1e-9) << "The host's change came after the preset";
            } else {
                saved = Save();
            }
            EXPECT_DOUBLE_EQ(plugin.GetParameter(gain), 0.125);
            Load(state);
            parsing.reset();
            OnAudioThread(host.playBlock);
            EXPECT_NEAR(Applied(gain), 0.125, 1e-9) << "The host's change was lost";
            if (!preset) {
                Load(saved);
                EXPECT_NEAR(plugin.GetParameter(point), 0.625, 1e-9) << "It came before the hand-over";
                EXPECT_NEAR(plugin.GetParameter(gain), gainBefore, 1e-9) << "It came after";
            }
            OnAudioThread([&] {
                host.setParameter(point, pointBefore);
                host.setParameter(gain, gainBefore);
                host.playBlock();
            });
        }
    }

    /// A block that is taking what was held as a host hands its state over leaves a change that comes after the
    /// hand-over, from another thread, for after the state, though the block's take goes on meanwhile.
    void AChangeAfterAHandOverWhileABlockTakesSurvivesTheState() {
        const double gainBefore = plugin.GetParameter(gain);
        const YXmlItem state = Save();
        WhileHeld([&] {
            host.setParameter(point, 0.375);
            host.playBlock();
        });
        std::promise<void> taking, handedOver;
        YEventTarget listener;
        bool paused = false;
        Shape().OnChange.Connect(&listener, [&] {
            if (std::exchange(paused, true)) return;
            taking.set_value();
            handedOver.get_future().wait();
        });
        std::future<void> block = std::async(std::launch::async, host.playBlock);
        taking.get_future().wait();
        std::optional<YAudioPlugin::ReplacementAhead> parsing(plugin);
        std::thread([&] { plugin.SetParameter(gain, 0.875, false); }).join();  // As an editor does
        handedOver.set_value();
        block.get();
        EXPECT_NEAR(Applied(gain), gainBefore, 1e-9) << "The block took a change that came after the hand-over";
        Load(state);
        parsing.reset();
        OnAudioThread(host.playBlock);
        EXPECT_NEAR(Applied(gain), 0.875, 1e-9) << "The change was lost";
    }

    /// Each replacement parts what came before it from what comes after by its own beginning: a change that comes
    /// after another thread began to read a state, and before a load, a slot switch or a host's state of this thread
    /// began, is replaced by it, and does not apply over it.
    void AChangeBetweenTwoHandOversDoesNotSurviveTheSecond() {
        const double gainBefore = plugin.GetParameter(gain);
        const std::vector<std::uint8_t> state = host.saveState();
        const YXmlItem settings = Save();
        for (const Replacing replacing : {Replacing::State, Replacing::Settings, Replacing::Preset}) {
            SCOPED_TRACE(static_cast<int>(replacing));
            std::promise<void> begun, refused;
            std::thread other([&] {
                const YAudioPlugin::ReplacementAhead parsing(plugin);
                begun.set_value();
                refused.get_future().wait();
            });
            begun.get_future().wait();
            OnAudioThread([&] {
                host.setParameter(gain, 0.875);
                host.playBlock();
            });
            if (replacing == Replacing::State)
                host.loadState(state);
            else
                Replace(replacing, settings);
            refused.set_value();
            other.join();
            OnAudioThread(host.playBlock);
            EXPECT_NEAR(Applied(gain), gainBefore, 1e-9) << "A change from before the load applied over it";
        }
    }

    /// A load that brings a new latency tells the host as it ends, once it has let go of the plug-in, still inside the
    /// host's call, and the host may answer with a block, before or after it sets the processing up anew: the change
    /// and the bypass that the block brings come after the state, and a change held from before the call does not
    /// survive it.
    void AChangeAndABypassThatABlockBringsAsTheLoadEndsComeAfterTheState() {
        const int quality = Find(u"Quality");
        const double pointBefore = plugin.GetParameter(point), gainBefore = plugin.GetParameter(gain);
        const double qualityBefore = plugin.GetParameter(quality);
        const std::vector<std::uint8_t> state = host.saveState();
        const int latency = plugin.GetLatency();
        const std::function<void()> block = [&] {
            OnAudioThread([&] {
                host.setParameter(gain, 0.125);
                if (host.setBypass) host.setBypass(true);
                host.playBlock();
                EXPECT_DOUBLE_EQ(plugin.GetParameter(gain), 0.125) << "A read answers what the host has set";
            });
        };
        const struct {
            const char* answer;
            std::vector<std::function<void()>> steps;
        } cases[] = {
            {"a block", {block}},
            {"a block, then a new set-up", {block, host.reactivate}},
            {"a new set-up, then a block", {host.reactivate, block}},
        };
        for (const auto& [answer, steps] : cases) {
            SCOPED_TRACE(testing::Message() << "The host answers with " << answer);
            // Another quality, of which the host has heard, so that the state brings a latency that it has not.
            OnAudioThread([&] {
                host.setParameter(quality, qualityBefore < 0.5 ? 0.75 : 0.25);
                host.playBlock();
            });
            plugin.UpdateLatency();
            ASSERT_NE(plugin.GetLatency(), latency) << "The quality leaves the latency";
            WhileHeld([&] {
                host.setParameter(point, 0.625);  // Before the call
                host.playBlock();
            });
            int heard = 0;
            host.answerLatency([&] {
                ++heard;
                for (const std::function<void()>& step : steps) step();
            });
            host.loadState(state);
            host.answerLatency({});
            ASSERT_EQ(heard, 1) << "The host is told of the latency once";
            EXPECT_EQ(plugin.GetLatency(), latency);
            EXPECT_NEAR(Applied(point), pointBefore, 1e-9) << "The change from before the call survived it";
            OnAudioThread(host.playBlock);
            EXPECT_NEAR(Applied(gain), 0.125, 1e-9) << "The host's change was lost";
            if (host.setBypass) {
                EXPECT_TRUE(plugin.bypass) << "The host's bypass was lost";
            }
            OnAudioThread([&] {
                host.setParameter(gain, gainBefore);
                if (host.setBypass) host.setBypass(false);
                host.playBlock();
            });
        }
    }

    YAudioPlugin& plugin;
    HostAudio host;
    int point = -1, gain = -1;

    /// A controller that moves while a load or a preset replaces the assignments drives its target through those
    /// that they brought, after them: not its old target, over what they loaded.
    void AControllerMovedWhileTheAssignmentsAreReplacedDrivesTheNewTargetAfterThem() {
        const YXmlItem toPoint = Save();
        const double pointBefore = plugin.GetParameter(point);
        for (const Replacing replacing : {Replacing::State, Replacing::Preset, Replacing::Settings}) {
            SCOPED_TRACE(static_cast<int>(replacing));
            Load(toPoint);
            OnAudioThread([&] {
                host.setParameter(gain, 0.25);
                host.playBlock();
            });
            WhileHeld(
                [&] {
                    host.moveController(7, 127);
                    host.playBlock();
                },
                [&] { Replace(replacing, Parse(Mapping(gain))); });
            OnAudioThread(host.playBlock);
            EXPECT_NEAR(Applied(point), pointBefore, 1e-9) << "Its old target, over the load";
            EXPECT_NEAR(Applied(gain), 1, 1e-9) << "Its new target";
        }
    }

    /// A controller that moves after a load began, while the host's state is parsed or while the load takes what was
    /// held before it, came after the load, though no parameter change came between: it drives the target that the
    /// load brought, after it, not its old target before it.
    void AControllerMovedAfterALoadBeganDrivesTheNewAssignments() {
        const YXmlItem toPoint = Save();
        const double pointBefore = plugin.GetParameter(point);
        const auto move = [&] {
            host.moveController(7, 127);
            host.playBlock();
        };
        for (const bool parsing : {true, false}) {
            SCOPED_TRACE(parsing ? "While the state is parsed" : "While the load takes what was held");
            Load(toPoint);
            OnAudioThread([&] {
                host.setParameter(gain, 0.25);
                host.playBlock();
            });
            YXmlItem toGain = Parse(Mapping(gain));
            if (parsing) {
                std::optional<YAudioPlugin::ReplacementAhead> ahead(plugin);
                OnAudioThread([&] {
                    move();
                    host.playBlock();
                });
                EXPECT_NEAR(Applied(point), pointBefore, 1e-9) << "Decoded before the state";
                Load(toGain);
            } else {
                // Behind a change and a controller message held before the load, which its first take applies.
                YEventTarget listener;
                bool moved = false;
                Shape().OnChange.Connect(&listener, [&] {
                    if (!std::exchange(moved, true)) OnAudioThread(move);
                });
                WhileHeld(
                    [&] {
                        host.setParameter(point, 0.375);
                        host.moveController(7, 0);
                        host.playBlock();
                    },
                    {}, false);
                Load(toGain);
                EXPECT_TRUE(moved);
            }
            OnAudioThread(host.playBlock);
            EXPECT_NEAR(Applied(point), pointBefore, 1e-9) << "Its old target, over the load";
            EXPECT_NEAR(Applied(gain), 1, 1e-9) << "Its new target";
        }
    }

    /// A controller moved more often during a load than a second of MIDI brings ends at its last position.
    void AControllerMovedOftenWhileALoadHoldsTheLocksEndsAtItsLastPosition() {
        const double at127 = ControllerValue(127);
        ASSERT_NE(at127, ControllerValue(0));
        WhileHeld([&] {
            for (int move = 0; move < 1100; ++move) host.moveController(7, move < 1024 ? 0 : 127);
            host.playBlock();
        });
        OnAudioThread(host.playBlock);
        EXPECT_NEAR(Applied(point), at127, 1e-9) << "Its last position was lost";
    }

    /// Only what the parameters have becomes the value that a read answers while the lock is held: not a value that
    /// is sent to the host late, nor a held change that came before the output gain was adjusted.
    void TheValueKnownIsWhatTheParametersHave() {
        OnAudioThread([&] {
            host.setParameter(gain, 0.75);
            host.playBlock();
        });
        plugin.SendAutomation(gain, 0.125);  // As an editor tells of a value that a block has since replaced
        std::optional<double> read;
        WhileHeld([&] { read = plugin.GetParameter(gain); }, {}, false);
        EXPECT_EQ(read, 0.75);

        WhileHeld(
            [&] {
                host.setParameter(gain, 0.25);
                host.playBlock();
            },
            {}, false);
        ASSERT_TRUE(Adapter().AdjustOutputGain(2));
        const double adjusted = Applied(gain);
        EXPECT_GT(adjusted, 0.25) << "The adjustment applies after the change that came before it";
        WhileHeld([&] { read = plugin.GetParameter(gain); }, {}, false);
        EXPECT_EQ(read, adjusted);
        OnAudioThread(host.playBlock);
        EXPECT_EQ(Applied(gain), adjusted) << "The held change applied over the adjustment";
    }

    /// What the parameter has, not what is held for it.
    double Applied(int index) const {
        for (const AutomationAdapterPtr& adapter : plugin.GetAutomationAdapters())
            if (index >= adapter->firstIndex && index < adapter->firstIndex + adapter->count)
                return adapter->GetParameter(index - adapter->firstIndex);
        ADD_FAILURE() << "No parameter " << index;
        return -1;
    }
    YAudioEffectPluginToAudioPluginAdapter& Adapter() const {
        return dynamic_cast<YAudioEffectPluginToAudioPluginAdapter&>(plugin);
    }

    /// Notes that a host plays while a load, a preset or a slot switch replaces the note controllers drive their
    /// targets through those that it brought, after it, as if played then: not their old target, over what it loaded.
    void NotesPlayedWhileTheAssignmentsAreReplacedDriveTheNewNoteControllersAfterThem() {
        // The presses of a switch in order: each sets its MaxValue where the target is below 0.5, else its Value.
        const auto switched = [](int presses, double value = 0, double maxValue = 1) {
            return [=](double from) {
                for (int press = 0; press < presses; ++press) from = from < 0.5 ? maxValue : value;
                return from;
            };
        };
        const auto logarithmic = [](double note) { return std::log10(440 * std::exp2((note - 57) / 12) / 20) / 3; };
        struct Case {
            const char* mode;
            const char* notes;
            std::function<double(double before)> leaves;
            const char* controller = "";  ///< More of the note controller's attributes
            const char* settings = "";    ///< More of the settings' attributes
        };
        const Case cases[] = {
            {"Switch", "+60 -60 +60 +61 -60 +60", switched(3)},
            {"Switch", "+60 -60 +60 -60", switched(2)},
            // Both values on one side of 0.5: from the second press on, every press sets the same one.
            {"Switch", "+60 -60 +60 -60 +60 -60", switched(3, 0, 0.4), R"(MaxValue="0.4")"},
            {"Switch", "+60 -60 +60 -60 +60 -60", switched(3, 0.6, 1), R"(Value="0.6")", R"(parametergain="-12")"},
            {"Switch (all octaves)", "+72 -72 +72 -72 +72 -72", switched(3, 0, 0.4), R"(MaxValue="0.4")"},
            // The press's pitch takes the bend that it met, not the one that came after it.
            {"Logarithmic", "+60 -60 bend", [&](double) { return logarithmic(60); }},
            {"Logarithmic", "+57 +60 bend -60", [&](double) { return logarithmic(61); }},
            {"On/Off", "+60 -60 +60 +61 -61", [](double) { return 1.0; }},
            {"On/Off", "+60 +61 -60", [](double) { return 0.0; }},
        };
        // Each run from the centre, as the notes' first bend.
        const auto unbend = [&] {
            OnAudioThread([&] {
                host.bend(0);
                host.playBlock();
            });
        };
        for (const auto& [mode, notes, leaves, controller, settings] : cases) {
            for (const Replacing replacing : {Replacing::State, Replacing::Preset, Replacing::Settings}) {
                SCOPED_TRACE(testing::Message()
                             << mode << " " << controller << ": " << notes << ", by " << static_cast<int>(replacing));
                const std::string toPoint = NoteMapping(point, mode, controller, settings);
                const std::string toGain = NoteMapping(gain, mode, controller, settings);
                // Played in order through the new note controllers.
                unbend();
                Load(toPoint);
                Replace(replacing, Parse(toGain));
                const double pointLoaded = Applied(point), gainLoaded = Applied(gain);
                OnAudioThread([&] { Play(notes); });
                const double inOrder = Applied(gain);
                // A host's centred bend may be a fraction of a step off 0.
                EXPECT_NEAR(inOrder, leaves(gainLoaded), 1e-6);
                ASSERT_NE(inOrder, gainLoaded) << "The notes would show nothing";

                unbend();
                Load(toPoint);
                WhileHeld([&] { Play(notes); }, [&] { Replace(replacing, Parse(toGain)); });
                OnAudioThread(host.playBlock);
                EXPECT_NEAR(Applied(point), pointLoaded, 1e-9) << "Their old target, over the load";
                EXPECT_NEAR(Applied(gain), inOrder, 1e-9) << "Their new target";
            }
        }
    }

    /// A key pressed before a load began drives the note controllers from before it, which the load then replaces; one
    /// pressed after, while the load takes what was held before it, in the take's first round or in its last beside a
    /// change that the load then drops, or while the host's state is parsed, drives those that the load brought, after
    /// it. Pressed on both sides, the key is pressed once on each. A block while the state is parsed decodes only the
    /// presses from before the host handed it over.
    void ANotePlayedAtEitherSideOfALoadsBeginningDrivesTheNoteControllersOfItsSide() {
        enum class When { BeforeTheLoad, InTheFirstRound, InTheLastRound, BeforeTheHandOver, WhileParsed };
        using enum When;
        const char* const kMoments[] = {"before the load", "in the first round of its take", "in the last round",
                                        "before the state was handed over", "while it was parsed"};
        constexpr int kLastRound = 4;  // Of a take, which leaves what is still noted after it
        const auto once = [](double from) { return from < 0.5 ? 1.0 : 0.0; };
        const std::string toPoint = NoteMapping(point, "Switch"), toGain = NoteMapping(gain, "Switch");
        Load(toGain);
        const double pointLoaded = Applied(point), gainLoaded = Applied(gain);
        const std::vector<When> cases[] = {{BeforeTheLoad},  {InTheFirstRound},   {BeforeTheLoad, InTheFirstRound},
                                           {InTheLastRound}, {BeforeTheHandOver}, {WhileParsed}};
        for (const std::vector<When>& when : cases) {
            const auto at = [&](When moment) { return std::ranges::find(when, moment) != when.end(); };
            testing::Message moments;
            for (const When moment : when) moments << kMoments[static_cast<int>(moment)] << "; ";
            SCOPED_TRACE(moments);
            Load(toPoint);
            int pressed = 0;
            const auto press = [&] {
                ++pressed;
                OnAudioThread([&] { Play("+60 -60"); });
            };
            // Behind a change held before the load, which its first take applies; the curve's handler renews it for
            // as many rounds as a take goes, and the last renewal is left.
            YEventTarget listener;
            int round = 0;
            Shape().OnChange.Connect(&listener, [&] {
                ++round;
                if (at(InTheLastRound) && round <= kLastRound) plugin.SetParameter(point, 0.5 + 0.01 * round, false);
                if ((at(InTheFirstRound) && round == 1) || (at(InTheLastRound) && round == kLastRound)) press();
            });
            WhileHeld(
                [&] {
                    host.setParameter(point, 0.375);
                    host.playBlock();
                    if (at(BeforeTheLoad) || at(BeforeTheHandOver)) {
                        ++pressed;
                        Play("+60 -60");
                    }
                },
                {}, false);
            if (at(BeforeTheHandOver) || at(WhileParsed)) {
                const YAudioPlugin::ReplacementAhead parsing(plugin);
                if (at(WhileParsed)) press();
                OnAudioThread(host.playBlock);
                EXPECT_NEAR(Applied(point), at(BeforeTheHandOver) ? once(0.375) : 0.375, 1e-9)
                    << "A block while the state is parsed decodes what came before the hand-over";
                EXPECT_NEAR(Applied(gain), gainLoaded, 1e-9) << "and leaves what came after";
                Load(toGain);
            } else {
                Load(toGain);
            }
            EXPECT_EQ(pressed, std::ssize(when));
            OnAudioThread(host.playBlock);
            EXPECT_NEAR(Applied(point), pointLoaded, 1e-9) << "The load replaced what came before it";
            const bool after = at(InTheFirstRound) || at(InTheLastRound) || at(WhileParsed);
            EXPECT_NEAR(Applied(gain), after ? once(gainLoaded) : gainLoaded, 1e-9);
        }
    }

    /// A switch turns over from where the changes that came before it have left its target, not from one that came
    /// after it, though that is held for after it too: both during a load, or one before the load lets go and the
    /// other after, before the next block.
    void ANoteAndAChangeOfItsTargetAroundALoadApplyInTheirOrder() {
        const auto once = [](double from) { return from < 0.5 ? 1.0 : 0.0; };
        Load(NoteMapping(point, "Switch"));
        const double pointLoaded = Applied(point);
        // On the other side of 0.5, so that a switch reading it would turn the other way.
        const double changed = pointLoaded < 0.5 ? 0.875 : 0.125;
        for (const bool noteFirst : {true, false}) {
            for (const bool acrossTheEnd : {false, true}) {
                SCOPED_TRACE(testing::Message() << (noteFirst ? "The note first" : "The change first")
                                                << (acrossTheEnd ? ", the second after the load" : ""));
                Load(NoteMapping(gain, "Switch"));
                // What the point is set to after the load, in order, where the switch's own setting shows.
                YEventTarget listener;
                bool loaded = false;
                std::vector<double> set;
                Shape().OnChange.Connect(&listener, [&] {
                    if (loaded) set.push_back(Applied(point));
                });
                const std::function<void()> note = [&] { Play("+60"); };
                const std::function<void()> change = [&] {
                    host.setParameter(point, changed);
                    host.playBlock();
                };
                const std::function<void()>& first = noteFirst ? note : change;
                const std::function<void()>& second = noteFirst ? change : note;
                WhileHeld(
                    [&] {
                        first();
                        if (!acrossTheEnd) second();
                    },
                    [&] {
                        Load(NoteMapping(point, "Switch"));
                        loaded = true;
                    });
                if (acrossTheEnd) OnAudioThread(second);
                OnAudioThread(host.playBlock);
                const std::vector<double> pressFirst{once(pointLoaded), changed};
                if (noteFirst) {
                    EXPECT_EQ(set, pressFirst) << "The note read the change that came after it";
                }
                EXPECT_NEAR(Applied(point), noteFirst ? changed : once(changed), 1e-9);
            }
        }
    }

private:
    static constexpr const char* kCurve =
        R"(<graph><Point x="1.4" y="0"/><Point x="2" y="0"/><Point x="3" y="0"/><Point x="4" y="0"/></graph>)";

    YCompoundParameterInfo& Shape() const {
        auto& adapter = dynamic_cast<YAudioEffectPluginToAudioPluginAdapter&>(plugin);
        return dynamic_cast<YGraphicalEqualizerAudioEffectPlugin&>(*adapter.GetEffect()).GetShape();
    }
    int Find(std::u16string_view ending) const {
        for (int index = 0; index < plugin.GetParameterCount(); ++index)
            if (plugin.GetParameterID(index).EndsWith(ending)) return index;
        ADD_FAILURE() << "No parameter ends with " << YString(ending).ToUTF8();
        return 0;
    }
};

}  // namespace ondrima
