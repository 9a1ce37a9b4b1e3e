/*
 * Builds the parameter table of a test effect and runs audio through one delay queue per channel.
 * The Delay parameter reaches the queues only in TakeDelay, which a format call runs, as a
 * parameter change may. While recording is on, Process adds a block record and the other calls
 * leave a word in a string.
 */
#include "support/audio/FakeEffect.h"

namespace ondrima {
namespace {

constexpr const char* kColours[] = {"Red", "Green", "Blue"};

}  // namespace

// The entries follow the order of Parameter, whose values index them; the last is default-made and
// turned into the text below.
FakeEffect::FakeEffect()
    : parameters{YParameterInfo::Float("Level", "level", 0, 1, 0.5),
                 YParameterInfo::Float("Gain", "gain", -24, 24, 0),
                 YParameterInfo::Integer("Delay", "delay", 0, 100, 12),
                 YParameterInfo::Enumeration("Colour", "colour", kColours, 1),
                 YParameterInfo::Group("Band", "band1", &bandOn),
                 YParameterInfo::Switch("Mute", "mute1", false),
                 YParameterInfo()} {
    parameters[kLevel].interpolated = true;
    parameters[kGain].isOutputGain = true;
    parameters[kGain].needsUpdate = false;
    parameters[kLabel].type = ParameterType::Text;
    parameters[kLabel].identifier = "label";
    info.parameters = parameters;
}

// Takes at most 8 channels, since Process uses the channel number as an index into the 8 queues.
int FakeEffect::SetProcessingFormat(int channelCount, double rate) {
    Note("format");
    channels = channelCount;
    sampleRate = rate;
    TakeDelay();
    return 0;
}

void FakeEffect::OnParametersChanged() {
    Note("update");
    // An unchanged delay leaves the queues alone; without the flag, a new one waits for the next
    // format call.
    if (delayFollowsParameter && latency != parameters[kDelay].integer.value) TakeDelay();
}

void FakeEffect::TakeDelay() {
    latency = parameters[kDelay].integer.value.load();
    for (YArrayQueue<float>& line : lines) {
        line.Reserve(GetLatencyLimit());
        line.SetDelay(latency);
    }
}

void FakeEffect::Process(const YTransportInfo& transport, const float* const* inputs, float* const* outputs,
                         int frames) {
    const YParameterInfo& record = parameters[kLevel];
    const double level = record.interpolating ? record.real.processingValue : record.real.value;
    if (recording) blocks.push_back({frames, level, transport});

    for (int channel = 0; channel < channels; ++channel) {
        for (int frame = 0; frame < frames; ++frame) {
            float delayed = 0;
            lines[channel].Write(&delayed, &inputs[channel][frame], 1);
            // With a delayed 0.8, a level of 0.5 and 0.1 already in the output, accumulating gives
            // 0.5, otherwise 0.4. The input was read just before, so both buffers may be the same.
            outputs[channel][frame] = static_cast<float>(delayed * level) + (accumulates ? outputs[channel][frame] : 0);
        }
    }
}

void FakeEffect::StoreSettings(YXmlStore store) {
    Note("settings");
    store.OptionalAttribute("Memo", memo);
    // Thrown only on loading, so this memo can still be saved; the member keeps the text.
    if (store.IsLoading() && memo == u"damaged") throw YException(memo);
}

void FakeEffect::Note(const char* call) {
    if (recording) calls.append(calls.empty() ? "" : " ").append(call);
}

}  // namespace ondrima
