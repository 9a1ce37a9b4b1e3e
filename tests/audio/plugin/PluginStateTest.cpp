/*
 * Checks what saving and loading a plug-in's state does to its settings, its effect, its host and
 * its presets. Presets are stepped in two stages: a trigger's rise in a block or a direct request
 * only notes the step, and CarryOutRequests later loads the preset and tells the host of its
 * values. Loading a state sends no automation, and it cancels steps asked before it but not those
 * asked during or after it. The host doubles and the load hook let tests act inside these calls,
 * where locks and order matter.
 */
#include <functional>
#include <optional>
#include <thread>

#include "FakePlugin.h"
#include "audio/plugin/PluginConfiguration.h"
#include "audio/presets/PresetDocument.h"
#include "base/core/Random.h"
#include "support/common/AllocationCounter.h"

namespace ondrima {
namespace {

/// Lets a test act while a state loads.
struct LoadWatchingEffect : FakeEffect {
    void OnParametersLoaded() override {
        FakeEffect::OnParametersLoaded();
        if (duringLoad) duringLoad();
    }
    std::function<void()> duringLoad;
};

/// Carries the preset steps out in two halves, as a carrying out that a load on another thread overtakes does.
struct SteppingPlugin : FakePlugin<LoadWatchingEffect> {
    using FakePlugin::StepPresets;
    using FakePlugin::TakePresetStep;
};

/// Saves the state whenever it is told of a parameter, as a host may, to mark its project as changed.
class SavingHost final : public YAudioPluginAdapter {
public:
    // The plug-in's earlier adapter is replaced, and the destructor leaves null rather than
    // putting it back. The host must therefore be declared after the plug-in, so that it is
    // destroyed first.
    explicit SavingHost(FakePlugin<>& hosted) : plugin(hosted) { plugin.hostAdapter = this; }
    ~SavingHost() { plugin.hostAdapter = nullptr; }

    void SendAutomation(int, double) override { saves.push_back(plugin.Save()); }
    void SendBypassAutomation(bool) override {}
    void GenerateMIDIEvent(int, const MIDIMessage&) override {}
    void ReportLatency() override {}
    bool ChangeEditorSize(EditorSize) override { return false; }

    std::vector<YXmlItem> saves;

private:
    FakePlugin<>& plugin;
};

/// Looks from another thread, as a host that answers by waiting for one does, whether the state lock is free as it
/// is told of a new latency; and then may load a state there, once.
class LatencyWatchingHost final : public YAudioPluginAdapter {
public:
    explicit LatencyWatchingHost(FakePlugin<>& hosted) : plugin(hosted) { plugin.hostAdapter = this; }
    ~LatencyWatchingHost() { plugin.hostAdapter = nullptr; }

    void SendAutomation(int, double) override { ++automation; }
    void SendBypassAutomation(bool) override {}
    void GenerateMIDIEvent(int, const MIDIMessage&) override {}
    void ReportLatency() override {
        // The try is made on a new thread because a lock that lets its holder in again would look
        // free from this one. Joining it makes the host's answer wait, so a state lock held across
        // this call shows as true.
        std::thread([&] {
            const YTryLocker state(plugin.stateLock);
            heldWhenTold.push_back(!state);
            // The state is taken out of the optional before the load begins, so a latency report
            // from that load does not start another.
            if (state && loadWhenTold) plugin.Load(*std::exchange(loadWhenTold, std::nullopt));
        }).join();
    }
    bool ChangeEditorSize(EditorSize) override { return false; }

    std::vector<bool> heldWhenTold;
    std::optional<YXmlItem> loadWhenTold;
    int automation = 0;

private:
    FakePlugin<>& plugin;
};

class PluginState : public PluginTest {
protected:
    /// Writes three presets, with the levels 0.1, 0.2 and 0.3.
    static void WritePresets(YAudioEffectPluginToAudioPluginAdapter& plugin) {
        // None of the levels is the default 0.5, so a level tells which preset was loaded, or that
        // none was.
        WritePresetsFile(Xml("<presets><preset name='a' parameterlevel='0.1'/><preset name='b' "
                             "parameterlevel='0.2'/><preset name='c' parameterlevel='0.3'/></presets>"),
                         plugin.GetPresetManager().GetPresetFilePath());
    }

    static double Level(const YAudioPlugin& plugin) { return plugin.GetParameter(FakeEffect::kLevel); }
};

TEST_F(PluginState, OfANewInstance) {
    EXPECT_EQ(ToXmlText(FakePlugin().Save()),
              R"(<settings ChannelMode="Left + Right" CurrentPresetIndex="0" MaxLFOBlockSize="32" )"
              R"(parameterband1="1" parametercolourEnum="Green" parameterdelay="12" parametergain="0" )"
              R"(parameterlabel="" parameterlevel="0.5" parametermute1="0" Version="461312">)"
              R"(<PreviousNextPresetController/><Controllers/><NoteControllers/></settings>)");
}

TEST_F(PluginState, LoadingAndSavingAgainGives) {
    // Each row loads given and then looks up key in the saved state, where saved is the expected
    // text.
    struct Case {
        bool surround;
        const char *given, *key, *saved;
    };
    constexpr char kAbsent[] = "absent";
    // In the channel flags an x counts as on, missing ones are filled up with ones, and the rest
    // is cut after eight: x01 becomes 10111111, and 0000000100 becomes 00000001. In the last row
    // the mode is not surround, so they are not written. The switch for surround processing gives
    // that mode only where the shared setting allows it.
    for (const Case& test :
         {Case{false, "", "Version", "328448"},
          {false, "Version='7'", "Version", "7"},
          {false, "", "MaxLFOBlockSize", kAbsent},
          {false, "Bypass='2'", "Bypass", "1"},
          {false, "Bypass='0'", "Bypass", kAbsent},
          {false, "", "ChannelMode", "Left"},
          {false, "ChannelMode='stereo'", "ChannelMode", "Stereo"},
          {false, "ChannelMode='Quad'", "ChannelMode", "Left + Right"},
          {false, "EnableSurroundProcessing='1'", "ChannelMode", "Left + Right"},
          {true, "EnableSurroundProcessing='1'", "ChannelMode", "Surround"},
          {true, "ChannelMode='Mono' EnableSurroundProcessing='0'", "ChannelMode", "Left + Right"},
          {true, "ChannelMode='Surround' SurroundChannelsEnable='x01'", "SurroundChannelsEnable", "10111111"},
          {true, "ChannelMode='Surround' SurroundChannelsEnable='0000000100'", "SurroundChannelsEnable", "00000001"},
          {true, "SurroundChannelsEnable='0'", "SurroundChannelsEnable", kAbsent}}) {
        SetSurroundSettings(test.surround);
        FakePlugin plugin;
        // Starting from Left separates an absent mode, which leaves it, from an unknown one such
        // as Quad, which gives Left + Right.
        plugin.channelMode = PluginChannelMode::Left;
        EXPECT_TRUE(plugin.Load(test.given));
        EXPECT_EQ(plugin.Save().GetAttributeDefault(test.key, kAbsent), YString(test.saved)) << test.given;
    }
}

TEST_F(PluginState, ALoadSetsProcessingUpAndRefreshesTheEditorButSendsNoAutomation) {
    FakePlugin plugin;
    FakeEditor editor;
    plugin.SetEditor(&editor);
    // The call log is not emptied after this save, so it covers the save as well as the load.
    plugin.Save();
    EXPECT_TRUE(plugin.Load("ChannelMode='Right' parameterdelay='30' Version='5'"));
    EXPECT_EQ(plugin.Fake().TakeCalls(), "settings settings loaded update format update");
    EXPECT_EQ(plugin.Fake().channels, 1);
    EXPECT_EQ(plugin.Fake().GetInfo().context->version, 5);
    EXPECT_EQ(plugin.host.latencies.back(), 30);
    EXPECT_EQ(editor.refreshes, 1);
    EXPECT_TRUE(plugin.host.automation.empty());
}

TEST_F(PluginState, ADamagedOneIsReportedAndPlayingGoesOn) {
    FakePlugin plugin;
    EXPECT_FALSE(plugin.Load("Memo='damaged'"));
    EXPECT_TRUE(plugin.Load("MaxLFOBlockSize='-5'"));
    plugin.Tick(600);
    plugin.SetParameter(FakeEffect::kLevel, 1, false);
    plugin.Tick(600);
    // The second 600 frames are split at 256 and 512, so the last block has 88.
    EXPECT_EQ(plugin.Fake().blocks.back().frames, 600 - 2 * 256);
}

TEST_F(PluginState, ATriggerStepsThePresetsOnceEachTimeItRises) {
    FakePlugin plugin;
    WritePresets(plugin);
    const int next = plugin.GetParameterCount() - 1, previous = next - 1;
    struct Move {
        int trigger;
        double value, level;
    };
    // A value of 0.5 does not count as high, but 0.7 does. Staying high at 0.9 steps no further,
    // and dropping to 0.1 arms the trigger again. From the first preset the level goes to 0.2,
    // then 0.3, and back to 0.2.
    for (const Move& move : {Move{next, 0.5, 0.5},
                             {next, 0.7, 0.2},
                             {next, 0.9, 0.2},
                             {next, 0.1, 0.2},
                             {next, 0.9, 0.3},
                             {previous, 1, 0.2}}) {
        plugin.SetParameter(move.trigger, move.value, false);
        plugin.Tick();
        plugin.CarryOutRequests();
        EXPECT_EQ(Level(plugin), move.level) << move.value;
    }
    // Three of the moves load a preset, and each load reports every parameter once.
    EXPECT_EQ(std::ssize(plugin.host.automation), 3 * plugin.GetParameterCount());
}

TEST_F(PluginState, PresetStepsAddUpUntilTheUserInterfaceThreadCarriesThemOut) {
    FakePlugin plugin;
    WritePresets(plugin);
    const int next = plugin.GetParameterCount() - 1;
    // The fake effect must not record blocks here, as its own list would allocate inside the
    // counted call.
    plugin.Fake().recording = false;
    plugin.Tick();
    plugin.SetParameter(next, 1, false);
    std::vector<float> left(16), right(16);
    EXPECT_EQ(CountAllocations([&] {
                  plugin.Process({left.data(), right.data()}, {left.data(), right.data()}, 16, true);
                  plugin.RequestPresetStep(1);
              }),
              0);
    EXPECT_EQ(Level(plugin), 0.5) << "nothing is loaded in a block";
    EXPECT_TRUE(plugin.host.automation.empty());

    plugin.CarryOutRequests();
    EXPECT_EQ(Level(plugin), 0.3) << "two steps on from the first preset";
    plugin.RequestPresetStep(-1);
    plugin.RequestPresetStep(1);
    plugin.host.automation.clear();
    plugin.CarryOutRequests();
    EXPECT_EQ(Level(plugin), 0.3);
    EXPECT_TRUE(plugin.host.automation.empty()) << "steps that cancel load nothing";
}

// A host's undo loads a state just after a trigger, and the restored state is what the user is to hear.
TEST_F(PluginState, AStateLoadDropsThePresetStepsAskedBeforeItAndKeepsThoseAskedDuringIt) {
    SteppingPlugin plugin;
    WritePresets(plugin);
    const YXmlItem restored = plugin.Save();
    const int next = plugin.GetParameterCount() - 1;
    // The host's list is never cleared in this test, so it stays empty only while no step has
    // loaded a preset.
    const auto expectRestored = [&](const char* step) {
        EXPECT_EQ(Level(plugin), 0.5) << step;
        EXPECT_TRUE(plugin.host.automation.empty()) << step;
    };

    plugin.RequestPresetStep(1);
    EXPECT_TRUE(plugin.Load(restored));
    plugin.CarryOutRequests();
    expectRestored("noted");

    // No block runs between the rise and the load, so the block after the load must take the high
    // trigger as where it starts, not as a rise.
    plugin.SetParameter(next, 1, false);
    EXPECT_TRUE(plugin.Load(restored));
    plugin.Tick();
    plugin.CarryOutRequests();
    expectRestored("risen, and seen by no block before the load");
    plugin.SetParameter(next, 0, false);
    plugin.Tick();

    plugin.RequestPresetStep(1);
    // The step has left the pending requests, so the load cannot drop it there; StepPresets must
    // find out for itself that a load came in between.
    const std::optional<PendingRequest> taken = plugin.TakePresetStep();
    ASSERT_TRUE(taken);
    EXPECT_TRUE(plugin.Load(restored));
    plugin.StepPresets(*taken);
    expectRestored("taken, and overtaken by the load");

    plugin.RequestPresetStep(1);
    EXPECT_TRUE(plugin.Load(restored));
    plugin.RequestPresetStep(1);
    plugin.CarryOutRequests();
    EXPECT_EQ(Level(plugin), 0.2) << "one step before the load and one after";

    plugin.Fake().duringLoad = [&] { plugin.RequestPresetStep(1); };
    EXPECT_TRUE(plugin.Load(restored));
    plugin.Fake().duringLoad = nullptr;
    // The load puts the index back to 0, so the one step kept leads to 0.2, and the next one,
    // below, to 0.3.
    plugin.CarryOutRequests();
    EXPECT_EQ(Level(plugin), 0.2) << "asked during the load";

    plugin.RequestPresetStep(1);
    plugin.CarryOutRequests();
    EXPECT_EQ(Level(plugin), 0.3) << "asked after it";
}

// A change held while a block had the processing came before the load: it applies before the state is read, which then
// has the last word on the bypass, and a trigger's rise in it steps no preset after the load.
TEST_F(PluginState, ALoadOverridesTheBypassAndTheTriggersHeldBeforeIt) {
    for (const bool bypass : {true, false}) {
        SCOPED_TRACE(bypass ? "The bypass" : "A trigger");
        FakePlugin plugin;
        WritePresets(plugin);
        const YXmlItem restored = plugin.Save();
        {
            // Another thread's change cannot apply while this one has the processing lock, so it
            // is still held when the load begins.
            const YLocker block(plugin.processingLock);
            std::thread([&] {
                if (bypass)
                    plugin.SetBypass(true);
                else
                    plugin.SetParameter(plugin.GetParameterCount() - 1, 1, false);
            }).join();
        }
        EXPECT_TRUE(plugin.Load(restored));
        EXPECT_FALSE(plugin.bypass);
        plugin.Tick();
        plugin.CarryOutRequests();
        EXPECT_EQ(Level(plugin), 0.5);
        EXPECT_TRUE(plugin.host.automation.empty()) << "A preset was stepped to";
    }
}

// The host may answer a new latency by waiting for a thread that waits for the state lock, and by loading a state
// there, whose values are not its to hear as automation.
TEST_F(PluginState, APresetStepTellsTheHostOfItsLatencyWithNoLockHeldAndOfItsValuesUnlessAStateCameMeanwhile) {
    FakePlugin plugin;
    // The delays differ from each other and from the default 12, so the latency shows whether a
    // preset or the restored state came last.
    WritePresetsFile(Xml("<presets><preset name='a' parameterlevel='0.1' parameterdelay='30'/><preset name='b' "
                         "parameterlevel='0.2' parameterdelay='40'/></presets>"),
                     plugin.GetPresetManager().GetPresetFilePath());
    const YXmlItem restored = plugin.Save();
    LatencyWatchingHost host(plugin);

    plugin.RequestPresetStep(1);
    plugin.CarryOutRequests();
    EXPECT_EQ(Level(plugin), 0.2);
    EXPECT_EQ(host.heldWhenTold, std::vector<bool>{false});
    EXPECT_EQ(host.automation, plugin.GetParameterCount());

    host.automation = 0;
    // The host loads this while it is told of the preset's latency, so the step's values are out
    // of date by then and none is sent.
    host.loadWhenTold = restored;
    plugin.RequestPresetStep(1);
    plugin.CarryOutRequests();
    EXPECT_FALSE(host.loadWhenTold) << "loaded as the host heard of the preset's latency";
    EXPECT_EQ(Level(plugin), 0.5);
    EXPECT_EQ(plugin.GetLatency(), 12);
    EXPECT_EQ(host.automation, 0);
}

// A host that saves as it is told of the preset would otherwise store its settings with the index before it.
TEST_F(PluginState, APresetTakesItsPlaceInTheFileAsItsIndexTogetherWithItsSettings) {
    FakePlugin plugin;
    // The second preset carries an index of 7 in its own attributes, and its place in the file, 1,
    // must win over it.
    WritePresetsFile(Xml("<presets><preset name='a' parameterlevel='0.1'/><preset name='b' parameterlevel='0.2' "
                         "CurrentPresetIndex='7'/></presets>"),
                     plugin.GetPresetManager().GetPresetFilePath());
    SavingHost host(plugin);
    struct Case {
        std::function<void()> load;
        const char* saved;
    };
    for (const Case& test : {Case{[&] {
                                      plugin.RequestPresetStep(1);
                                      plugin.CarryOutRequests();
                                  },
                                  "0.2 at 1"},
                             {[&] { plugin.GetPresetManager().LoadPresetByIndex(0); }, "0.1 at 0"}}) {
        host.saves.clear();
        test.load();
        ASSERT_FALSE(host.saves.empty());
        for (const YXmlItem& save : host.saves)
            EXPECT_EQ(save.GetAttributeDefault("parameterlevel", "") + " at " +
                          save.GetAttributeDefault("CurrentPresetIndex", ""),
                      YString(test.saved));
    }
}

TEST_F(PluginState, RandomSettingsAreTakenWithoutARampAndLeaveTheTriggers) {
    FakePlugin plugin;
    plugin.Tick(128);
    // A fixed random state makes the drawn level the same in each run, so the comparison with 0.5
    // cannot fail by chance.
    SetRandomState(1);
    plugin.GenerateRandomSettings(1);
    EXPECT_NE(Level(plugin), 0.5);
    // A trigger drawn high would ask for a preset step and replace the random settings.
    EXPECT_EQ(plugin.GetParameter(plugin.GetParameterCount() - 1), 0);
    EXPECT_EQ(plugin.Fake().TakeCalls(), "format update");
    plugin.Tick(128);
    // One block for each Tick: a ramp to the new values would have split the second.
    EXPECT_EQ(plugin.Fake().blocks.size(), 2u);
    EXPECT_TRUE(plugin.host.automation.empty());
}

TEST_F(PluginState, SmartRandomSettingsNeedPresets) {
    FakePlugin plugin;
    // With no presets to draw on, the call returns 0 and does not touch the effect.
    EXPECT_EQ(plugin.GenerateRandomSettingsSmart(), 0);
    EXPECT_EQ(plugin.Fake().TakeCalls(), "");
    WritePresets(plugin);
    EXPECT_EQ(plugin.GenerateRandomSettingsSmart(), 3);
    EXPECT_LE(Level(plugin), 0.3);
}

}  // namespace
}  // namespace ondrima
