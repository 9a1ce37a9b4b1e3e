/*
 * Drives an instance as a host does, by parameters, MIDI and its life cycle. A change is sent
 * first and takes effect with the next block, so the Control tests play one before they read a
 * value back. The Instances tests create and end several instances, to show that none depends on
 * another's life.
 */
#include "host/HostTest.h"
#include "host/Vst3Services.h"

namespace ondrima {
namespace {

class Control : public HostTest {
protected:
    // The base class has made the plug-in by the time this is initialised.
    int gain = plugin->FindParameter("Gain");
};
TEST_BOTH_INTERFACES(Control);

TEST_P(Control, TheHostSeesAndMovesEveryParameter) {
    EXPECT_EQ(plugin->ParameterCount(), GetParam() == Interface::Vst2 ? 282 : 282 + 131);
    // The gain spans -24 to +24 dB, so 0.75 gives -24 + 0.75 * 48 = +12. A value of 7 is held at
    // the top, and the NaN after it must still read +24.
    for (const auto& [value, text] : {std::pair{0.75, "+12.00 dB"}, {7.0, "+24.00 dB"}, {NAN, "+24.00 dB"}}) {
        plugin->SetParameter(gain, value);
        PlayOneBlock();
        EXPECT_EQ(plugin->ParameterText(gain), text);
    }
    for (int index = 0; index < plugin->ParameterCount(); ++index) {
        plugin->SetParameter(index, 0.3);
        EXPECT_NE(plugin->ParameterName(index), "");
    }
    // One block takes in the whole sweep, and the gain must still have its own value after all the
    // later parameters were set.
    PlayOneBlock();
    EXPECT_NEAR(plugin->Parameter(gain), 0.3, 1e-6);
}

TEST_P(Control, AMidiControllerMovesItsParameter) {
    Load(R"(ControllersEnabled="1")",
         R"(<Controllers><Controller0 Enabled="1" ParameterName="Gain" Controller="7" FullRange="1"/></Controllers>)");
    plugin->SendMidi({0xB0, 7, 127});
    // No parameter is assigned to controller 8, so its 0 must leave the gain where controller 7
    // put it.
    plugin->SendMidi({0xB0, 8, 0});
    PlayOneBlock();
    EXPECT_EQ(plugin->ParameterText(gain), "+24.00 dB");
}

TEST_P(Control, ANoteControllerFollowsItsKey) {
    Load(
        R"(NoteControllersEnabled="1")",
        R"(<NoteControllers><NoteController0 Enabled="1" ParameterName="Gain" Mode="On/Off" Note="60" Value="0.25"/></NoteControllers>)");
    plugin->SendMidi({0x90, 60, 100});
    PlayOneBlock();
    EXPECT_EQ(plugin->ParameterText(gain), "+24.00 dB");
    // Releasing the key brings the gain to the controller's Value: -24 + 0.25 * 48 = -12 dB.
    plugin->SendMidi({0x80, 60, 0});
    PlayOneBlock();
    EXPECT_EQ(plugin->ParameterText(gain), "-12.00 dB");
}

TEST(Instances, OfBothKindsLiveAndDieInAnyOrder) {
    const Installation installation;
    std::array order{0, 1, 2};
    // The order starts sorted, so the loop meets all six permutations before next_permutation
    // wraps round and reports false.
    do {
        std::array instances{installation.Create(Interface::Vst2), installation.Create(Interface::Vst3),
                             installation.Create(Interface::Vst3)};
        for (const int ending : order) {
            instances[ending].reset();
            // After each ending the instances that remain must still save and load; those already
            // ended are null and are skipped.
            for (const auto& survivor : instances) EXPECT_TRUE(!survivor || survivor->LoadState(survivor->SaveState()));
        }
    } while (std::ranges::next_permutation(order).found);
}

// A host may make its instances well before it initialises them.
TEST(Instances, ThatAreNotYetInitialisedKeepWhatAllShare) {
    using namespace Vst3;
    const Installation installation;
    const host::Reference<IPluginFactory> factory(installation.GetEntryPoints().GetPluginFactory());
    PClassInfo info{};
    void* object = nullptr;
    ASSERT_EQ(factory->getClassInfo(0, &info), kResultOk);
    ASSERT_EQ(factory->createInstance(&info.cid, &IComponent::kIid, &object), kResultOk);
    const host::Reference<IComponent> waiting(static_cast<IComponent*>(object));

    // Each of these is the only initialised instance when it ends, so shared data released with
    // the last of them would be lacking below.
    installation.Create(Interface::Vst2).reset();
    installation.Create(Interface::Vst3).reset();
    host::Lent<FUnknown> context;
    ASSERT_EQ(waiting->initialize(&context), kResultOk);
    host::ByteStream state;
    EXPECT_EQ(waiting->getState(&state), kResultOk);
    // Saving left the position behind the written bytes, so it is rewound for the load to read
    // them.
    state.position = 0;
    EXPECT_EQ(waiting->setState(&state), kResultOk);
    // The context is destroyed before the component, as it was declared later, so the component is
    // terminated while the context still exists.
    waiting->terminate();
}

}  // namespace
}  // namespace ondrima
