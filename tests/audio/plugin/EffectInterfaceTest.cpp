/*
 * Drives an effect through the numbered commands of the plug-in interface, with a real host object
 * on one side and a fake effect that logs its calls on the other. The fixture loads the effect and
 * empties its log, so what a test later takes from the log is its own doing. Commands go to the
 * effect through the host's Send, and the effect's requests come back through CallHost to
 * callbacks set on the host. The tests cover failed loads, refused commands, playing, and the
 * saving and loading of parameters as XML attributes.
 */
#include "FakePlugin.h"

namespace ondrima {
namespace {

using Argument = YCallbackArgument;
using LoadResult = YAudioEffectPluginHost::LoadResult;

class EffectInterface : public testing::Test {
protected:
    void SetUp() override {
        // An ASSERT that fails in SetUp keeps the test body from running, so no test gets to use a
        // null effect.
        ASSERT_EQ(YAudioEffectPluginHost::LoadPlugin("Fake", PluginInterface<FakeEffect>, host), LoadResult::Loaded);
        effect = static_cast<FakeEffect*>(host->GetPluginObject());
        ASSERT_EQ(effect->TakeCalls(), "initialize");
    }

    /// The effect's state after it has loaded these attributes.
    YXmlItem Reload(const std::string& attributes) {
        YXmlItem given = Xml("<s " + attributes + "/>"), saved("s");
        // Both elements are lent by address and live on this stack frame, so the commands have to
        // be done with them before Send returns.
        host->Send(EffectCommand::LoadState, YCommandArguments(Argument::Borrowed(&given)));
        host->Send(EffectCommand::SaveState, YCommandArguments(Argument::Borrowed(&saved)));
        return saved;
    }

    std::unique_ptr<YAudioEffectPluginHost> host;
    FakeEffect* effect = nullptr;
};

// The refused command is a template argument because a plain function pointer is needed, which
// could not carry a captured value. An answer of 0 stands for refusal; other commands pass through
// to the fake effect.
template <EffectCommand refused>
std::int64_t Refusing(void* context, std::int32_t command, YCommandArguments* arguments, std::int64_t) {
    return command == static_cast<int>(refused) ? 0 : PluginInterface<FakeEffect>(context, command, arguments);
}

TEST_F(EffectInterface, AFailedLoadSaysWhyAndLeavesNothing) {
    std::unique_ptr<YAudioEffectPluginHost> loaded;
    // The first entry spells out the pair type, and the braces after it are converted to that
    // type.
    for (const auto& [function, code] : {std::pair<YPluginInterfaceFunction, int>(nullptr, 4),
                                         {Refusing<EffectCommand::Connect>, 5},
                                         {Refusing<EffectCommand::GetInfo>, 6}})
        EXPECT_EQ(static_cast<int>(YAudioEffectPluginHost::LoadPlugin("Fake", function, loaded)), code);
    EXPECT_FALSE(loaded);
}

TEST_F(EffectInterface, NumbersReachTheirOperationsAndMissingObjectsAreRefused) {
    struct Case {
        int command, argument, answer;
        const char* calls;
    };
    // Commands are given as bare numbers, so a renumbered enumerator shows up here. Changing the
    // level asks for an update but changing the gain does not, and the indexes -1 and 7 are
    // answered like the level. An answer of -1 comes with an empty log: the effect was not called.
    for (const Case& test : {Case{4, FakeEffect::kLevel, 0, "change update"},
                             {4, FakeEffect::kGain, 0, "change"},
                             {4, -1, 0, "change update"},
                             {4, 7, 0, "change update"},
                             {9, 0, -1, ""},
                             {11, 0, 0, ""},
                             {12, 0, 0, ""},
                             {15, 0, -1, ""},
                             {100, 1, -1, ""},
                             {101, 0, 0, ""},
                             {13, 0, 0, ""},
                             {14, 0, -1, ""},
                             {105, 0, 100, ""},
                             {106, 0, 0, "tick"},
                             {107, 0, 0, "gui"},
                             {108, 0, -1, ""}}) {
        SCOPED_TRACE(test.command);
        EXPECT_EQ(host->Send(EffectCommand{test.command}, YCommandArguments(Argument::Integer(test.argument))),
                  test.answer);
        EXPECT_EQ(effect->TakeCalls(), test.calls);
    }
}

TEST_F(EffectInterface, PlaysThroughCommandsAlone) {
    const double rate = 48000;
    effect->parameters[FakeEffect::kDelay].integer.value = 1;
    effect->parameters[FakeEffect::kGain].real.value = 3;
    host->Send(EffectCommand{100}, YCommandArguments(Argument::Integer(1), Argument::Borrowed(&rate)));
    EXPECT_EQ(effect->TakeCalls(), "format update");
    // The update that follows the new format also commits the gain that was written straight into
    // the parameter.
    EXPECT_EQ(effect->parameters[FakeEffect::kGain].real.committedValue, 3);
    EXPECT_EQ(host->Send(EffectCommand{103}), 1);

    std::vector<float> input{2, 4, 6}, output(3);
    float *inputs[] = {input.data()}, *outputs[] = {output.data()};
    host->Send(EffectCommand{101},
               YCommandArguments({}, Argument::Borrowed(inputs), Argument::Borrowed(outputs), Argument::Integer(3)));
    // One frame of delay puts a 0 in front, and the samples come out halved, in line with the
    // level's default of 0.5: 2 and 4 become 1 and 2, and the 6 does not fit into this block.
    EXPECT_EQ(output, (std::vector<float>{0, 1, 2}));
}

TEST_F(EffectInterface, TheHostAnswersWhetherAnyoneListensOrNot) {
    EXPECT_EQ(FakeEffect().CallHost(HostCommand::SettingsChanged), -1);
    // Numbers 1 and 7 are accepted even though no callback is set yet, while -1, 0 and 8 fall
    // outside the known commands.
    for (const auto& [command, answer] : {std::pair(-1, -1), {0, -1}, {1, 0}, {7, 0}, {8, -1}})
        EXPECT_EQ(effect->CallHost(HostCommand{command}), answer) << command;

    int told = 0;
    host->SetCallback(HostCommand::ParameterChanged, [&](int index) { told = index; });
    effect->CallHost(HostCommand{3}, 5);
    EXPECT_EQ(told, 5);
}

TEST_F(EffectInterface, LoadedValuesAreLimitedAndAbsentOnesAreTheDefaults) {
    struct Case {
        const char *given, *key, *saved;
    };
    // The cases share one effect, so an absent attribute has to reset what an earlier case left:
    // the level is 0 after 'loud' and 0.5 after the empty state. Too large numbers stop at the
    // limit; 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, but gives 100. A colour's name
    // wins over its number and ignores case, and an unknown name gives Green, as a fresh effect
    // does.
    for (const Case& test : {Case{"parametergain='1.23456789012345'", "parametergain", "1.23456789012"},
                             {"parametergain='1e999'", "parametergain", "24"},
                             {"parameterlevel='loud'", "parameterlevel", "0"},
                             {"", "parameterlevel", "0.5"},
                             {"parameterdelay='4294967297'", "parameterdelay", "100"},
                             {"parametercolourEnum='blue' parametercolour='0'", "parametercolourEnum", "Blue"},
                             {"parametercolourEnum='Pink' parametercolour='0'", "parametercolourEnum", "Green"},
                             {"parametercolour='7'", "parametercolourEnum", "Blue"},
                             {"parameterlabel='Hi'", "parameterlabel", "Hi"},
                             {"", "parameterlabel", ""},
                             {"Memo='kept'", "Memo", "kept"}})
        EXPECT_EQ(Reload(test.given).GetRequiredAttribute(test.key), YString(test.saved)) << test.given;

    // Discards the calls logged by the cases above, so that the next log holds a single load and
    // save.
    effect->TakeCalls();
    Reload("parametergain='6'");
    EXPECT_EQ(effect->TakeCalls(), "settings loaded update settings");
    EXPECT_EQ(effect->parameters[FakeEffect::kGain].real.committedValue, 6);
}

TEST_F(EffectInterface, AGroupIsStoredWithoutItsNumber) {
    const auto saved = [&](int first) {
        YXmlItem element("g");
        effect->SaveParameterGroup(first, element);
        return ToXmlText(element);
    };
    EXPECT_EQ(saved(FakeEffect::kColour), R"(<g parametercolourEnum="Green"/>)");
    EXPECT_EQ(saved(7), "<g/>");

    int refreshes = 0;
    host->SetCallback(HostCommand::RefreshEditor, [&](int) { ++refreshes; });
    YXmlItem group = Xml("<g parameterband='256' parametermute='3' parameterlevel='1'/>");
    effect->LoadParameterGroup(FakeEffect::kBand, group);
    // The mute value of 3 is limited to 1, and the label, absent from the element, is stored
    // empty.
    EXPECT_EQ(saved(FakeEffect::kBand), R"(<g parameterband="0" parameterlabel="" parametermute="1"/>)");
    // The level belongs to another group, so the 1 given for it in the element is ignored.
    EXPECT_EQ(effect->parameters[FakeEffect::kLevel].real.value, 0.5);
    EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace ondrima
