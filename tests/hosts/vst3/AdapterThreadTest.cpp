#include <gtest/gtest.h>

#include <thread>

#include "host/Vst3Services.h"
#include "hosts/vst3/YAudioPluginVST3Adapter.h"
#include "product/Product.h"
#include "support/common/FakeDesktop.h"

namespace ondrima::Vst3 {
namespace {

struct Vst3Adapter : testing::Test {
    Vst3Adapter() { adapter->initialize(nullptr); }
    ~Vst3Adapter() override { adapter->release(); }

    FakeDesktop desktop;
    YAudioPluginVST3Adapter* adapter = new YAudioPluginVST3Adapter(CreatePluginInstance);
    float left[8] = {1}, right[8] = {1};
    float* inputs[2] = {left, left};
    float* outputs[2] = {left, right};
    AudioBusBuffers input{2, 0, inputs}, output{2, 0, outputs};
    ProcessData block{.numSamples = 8, .numInputs = 1, .numOutputs = 1, .inputs = &input, .outputs = &output};
};

TEST_F(Vst3Adapter, ADroppedBlockIsSilentAndItsChangesArriveWithTheNext) {
    host::ParameterChanges changes;
    const ParamId id = 0;
    changes.addParameterData(&id, nullptr)->addPoint(0, 0.25, nullptr);
    block.inputParameterChanges = &changes;
    {
        const YLocker busy(adapter->Plugin().pluginLock);
        std::thread([&] { adapter->process(&block); }).join();
    }
    EXPECT_EQ(left[0], 1) << "It is an input too.";
    EXPECT_EQ(right[0], 0);
    EXPECT_NE(adapter->getParamNormalized(id), 0.25);

    block.inputParameterChanges = nullptr;
    adapter->process(&block);
    EXPECT_EQ(adapter->getParamNormalized(id), 0.25);
}

TEST_F(Vst3Adapter, OnlyNotesBecomeEvents) {
    for (const std::uint8_t status : {0x91, 0xB1, 0xD0, 0xE0, 0xF8, 0x82})
        adapter->GenerateMIDIEvent(3, {status, 64, 127});
    host::EventList sent;
    block.outputEvents = &sent;
    adapter->process(&block);
    ASSERT_EQ(sent.events.size(), 2u);
    EXPECT_EQ(sent.events[0].noteOn.channel, 1);
    EXPECT_FLOAT_EQ(sent.events[0].noteOn.velocity, 1);
    EXPECT_EQ(sent.events[1].type, kNoteOffEvent);
}

TEST_F(Vst3Adapter, FollowsTheTransportForAPluginThatWantsIt) {
    YAudioPlugin& plugin = adapter->Plugin();
    plugin.followHostTransport = true;
    ProcessContext context{.state = kPlaying | kProjectTimeMusicValid | kBarPositionValid,
                           .projectTimeMusic = 8,
                           .barPositionMusic = 7.4,
                           .tempo = 99,
                           .timeSigDenominator = 8};
    block.processContext = &context;
    adapter->process(&block);
    EXPECT_EQ(plugin.barPosition, 7.5);
    EXPECT_EQ(plugin.tempo, 120) << "The host did not vouch for its tempo.";
    EXPECT_TRUE(plugin.positionJumped && !plugin.transportPlaying);
    adapter->process(&block);
    EXPECT_TRUE(!plugin.positionJumped && plugin.transportPlaying && plugin.playStateChanged);
}

}  // namespace
}  // namespace ondrima::Vst3
