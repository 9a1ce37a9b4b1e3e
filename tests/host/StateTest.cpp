/*
 * Saves, loads and damages the plug-in's state and checks what survives. A state is a compressed
 * XML document; tests compare it as bytes, as XML text or by the sound it gives. Load applies a
 * partial document to the fixture's plug-in, and SaveState then gives the whole state, so
 * successive loads add up.
 */
#include "host/HostTest.h"
#include "support/common/Signals.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

class State : public HostTest {};
TEST_BOTH_INTERFACES(State);

TEST_P(State, TravelsWithinAndAcrossTheInterfaces) {
    Load(R"(parameterRange="12" parameterqualityEnum="Low" ChannelMode="Stereo" AGC="1" PresetIndex="2")",
         R"(<Preset5 parametergain="3"/><graph><Point x="1.5" y="-1"/><Point x="4" y="0.5" c="0.25"/></graph>)");
    const host::Bytes block = plugin->SaveState();
    ASSERT_GT(block.size(), 2u);
    // The block begins as a zlib stream does, with the bytes 0x78 and 0xDA; the size check before
    // it keeps both reads inside.
    EXPECT_EQ(block[0] << 8 | block[1], 0x78DA);
    const Signal noise = host::MakeNoise(2, 6000), expected = host::Render(*plugin, noise);

    // With the fixture's own interface this makes all four pairings of writer and reader.
    for (const Interface through : {Interface::Vst2, Interface::Vst3}) {
        const auto other = installation.Create(through);
        ASSERT_TRUE(other->LoadState(block));
        EXPECT_EQ(ToXmlText(StateOf(*other)), ToXmlText(StateOf(*plugin)));
        EXPECT_EQ(other->ParameterText(other->FindParameter("Range")), "+12.00 dB");
        EXPECT_TRUE(host::Render(*other, noise) == expected);
    }
}

TEST_P(State, HoldsEverySlotButTheCurrentOne) {
    // Collects the digits of the slots present as PresetN items. The current slot has none, so a
    // new instance, at slot 0, gives "1234567".
    const auto slotsOf = [](const YXmlItem& state) {
        std::string slots;
        for (const char digit : std::string("01234567"))
            if (state.FindSubItem(YString("Preset") + char16_t(digit))) slots += digit;
        return slots;
    };
    EXPECT_EQ(slotsOf(StateOf(*plugin)), "1234567");
    Load(R"(PresetIndex="2" AGC="256")", R"(<Preset5 parametergain="3"/>)");
    // There is no slot 8, so slot 2 stays current. Slot 5, which this load does not mention, keeps
    // its gain of 3.
    Load(R"(PresetIndex="8")");
    const YXmlItem state = StateOf(*plugin);
    EXPECT_EQ(slotsOf(state), "0134567");
    EXPECT_EQ(state.GetAttributeDefault("AGC"), u"0");
    EXPECT_EQ(state.GetRequiredSubItem("Preset5").GetAttributeInt("parametergain"), 3);
    EXPECT_EQ(state.GetRequiredSubItem("Preset4").GetAttributeInt("parameterRange"), 24);
}

TEST_P(State, ThatCannotBeReadIsRefusedAndChangesNothing) {
    Load(R"(parametergain="6")");
    const host::Bytes good = plugin->SaveState();
    host::Bytes flipped = good;
    flipped[good.size() / 2] ^= 0x55;
    // Uncompressed text that breaks off inside an attribute name, after a readable gain of 1: the
    // gain of 6 must still stand.
    const std::string cutText = R"(<settings parametergain="1" parameterRa)";
    for (const host::Bytes& bad :
         {host::Bytes{}, host::Bytes(100, 0), host::Bytes(good.begin(), good.begin() + good.size() / 2), flipped,
          host::Bytes(cutText.begin(), cutText.end())}) {
        EXPECT_FALSE(plugin->LoadState(bad)) << bad.size();
        EXPECT_TRUE(plugin->SaveState() == good) << bad.size();
    }
}

TEST_P(State, IgnoresWhatFollowsTheCompressedDocument) {
    Load(R"(parametergain="6")");
    const host::Bytes saved = plugin->SaveState();
    host::Bytes followed = saved;
    followed.insert(followed.end(), {'<', 'x', 0, 0x78, 0xDA});
    // Moves the gain away first; otherwise a load that did nothing would pass too.
    Load(R"(parametergain="0")");
    EXPECT_TRUE(plugin->LoadState(followed));
    EXPECT_TRUE(plugin->SaveState() == saved);
}

TEST_P(State, WithAbsurdNumbersGivesFiniteAudio) {
    Load(
        R"(parameterRange="1e999" parametergain="1e300" parameterphase="-1e999" parameterquality="99" MaxLFOBlockSize="-5")",
        R"(<graph><Point x="-1e999" y="1e999" Type="Smooth 1"/><Point x="3" y="-1e30" c="9"/><Point x="3" y="1"/></graph>)");
    plugin->SetParameter(plugin->FindParameter("Gain"), 0.4);
    for (const host::Channel& channel : host::Render(*plugin, host::MakeNoise(2, 10000)))
        EXPECT_TRUE(std::isfinite(RootMeanSquare(channel)));
}

}  // namespace
}  // namespace ondrima
