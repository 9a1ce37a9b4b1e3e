// The first block after a load takes what came while the state was replaced: at most a change of every parameter and
// every MIDI message that the held room keeps apart. This is that block's take, with the room full, before any
// processing; the messages go to a decoder that does nothing, so that only the taking is measured. And the blocks
// while a host's state is parsed hold what the host brings with them, for after the state.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "audio/effect/EqualizerInterface.h"
#include "audio/plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "audio/plugin/YController.h"
#include "base/core/YLock.h"

namespace ondrima {
namespace {

constexpr int kChannels = 16, kKeys = 128;

struct IgnoringDecoder final : ControllerDecoder {
    void Decode(const ControllerMessage&) override {}
    void Decode(const NoteMessage&) override {}
};

/// Every source and key on every channel, a key's presses on both sides of a second hand-over, its release and every
/// channel's bend, and then every parameter.
void HoldEverything(YAudioPlugin& plugin, ControllerDecoder& decoder, int round) {
    const double value = round % 2 ? 0.25 : 0.75;
    std::optional<YAudioPlugin::ReplacementAhead> first(plugin), second;
    for (int channel = 1; channel <= kChannels; ++channel) {
        for (int source = 0; source <= kVelocitySource; ++source)
            plugin.DecodeController(decoder, {.channel = channel, .source = source, .position = value});
        // A note-on's velocity has a place of its own.
        plugin.DecodeController(decoder,
                                {.channel = channel, .source = kVelocitySource, .position = value, .noteOn = true});
        plugin.DecodeNote(decoder, {.kind = NoteMessage::Kind::Bend, .channel = channel, .bend = value});
        for (int key = 0; key < kKeys; ++key) {
            plugin.DecodeNote(decoder, {.kind = NoteMessage::Kind::Release, .channel = channel, .key = key});
            plugin.DecodeNote(decoder, {.kind = NoteMessage::Kind::Press, .channel = channel, .key = key});
        }
    }
    second.emplace(plugin);
    for (int channel = 1; channel <= kChannels; ++channel)
        for (int key = 0; key < kKeys; ++key)
            plugin.DecodeNote(decoder, {.kind = NoteMessage::Kind::Press, .channel = channel, .key = key});
    // Last, so that they stay held while the messages are taken.
    for (int index = 0; index < plugin.GetParameterCount(); ++index) plugin.SetParameter(index, value, false);
    plugin.SetBypass(round % 2 != 0);
}

std::unique_ptr<YAudioEffectPluginToAudioPluginAdapter> MakePlugin() {
    auto plugin = std::make_unique<YAudioEffectPluginToAudioPluginAdapter>();
    plugin->Initialize(u"Bench", u"Tavrinko", YGraphicalEqualizerAudioEffectPluginInterface, {});
    plugin->SetSampleRate(48000);
    plugin->SetChannelCounts(2, 2);
    plugin->InitProcessing();
    return plugin;
}

const InputChannelTable kNoInputs{};
const ChannelTable kNoOutputs{};

void FirstTakeAfterALoad(benchmark::State& state) {
    const auto plugin = MakePlugin();
    IgnoringDecoder decoder;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        HoldEverything(*plugin, decoder, ++round);
        state.ResumeTiming();
        // A block of no samples takes what is held and stops there.
        plugin->Process(kNoInputs, kNoOutputs, 0, true);
    }
    state.counters["parameters"] = plugin->GetParameterCount();
}

BENCHMARK(FirstTakeAfterALoad)->Unit(benchmark::kMicrosecond);

/// A block that brings as many changes as the argument while a host's state is parsed, as the VST 3 adapter sets them:
/// each under the processing lock, which it holds for them all, and then the block's own take, of zero samples.
void HostChangesWhileAStateIsParsed(benchmark::State& state) {
    const auto plugin = MakePlugin();
    const int changes = static_cast<int>(state.range(0));
    const YAudioPlugin::ReplacementAhead parsing(*plugin);
    int round = 0;
    for (auto _ : state) {
        const double value = ++round % 2 ? 0.25 : 0.75;
        const YLocker block(plugin->processingLock);
        for (int index = 0; index < changes; ++index)
            plugin->SetParameter(index % plugin->GetParameterCount(), value, false);
        plugin->Process(kNoInputs, kNoOutputs, 0, true);
    }
    state.counters["changes"] = changes;
}

BENCHMARK(HostChangesWhileAStateIsParsed)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ondrima
