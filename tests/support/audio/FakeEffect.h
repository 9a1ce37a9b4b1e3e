#pragma once

#include <array>
#include <string>
#include <vector>

#include "audio/plugin/YAudioEffectPlugin.h"
#include "base/core/YArrayQueue.h"

namespace ondrima {

/// Delays every channel by "Delay" frames and scales it by "Level", and keeps a record of what it is asked. As the
/// equalizer does, it learns its latency only with the processing format. Subclasses change the information record.
class FakeEffect : public YAudioEffectPlugin {
public:
    /// Places in `parameters`. All but the text are exposed, and the host knows them by the same numbers.
    enum Parameter { kLevel, kGain, kDelay, kColour, kBand, kMute, kLabel };

    struct Block {
        int frames;
        double level;
        YTransportInfo transport;
    };

    FakeEffect();

    int SetProcessingFormat(int channelCount, double rate) override;
    void Process(const YTransportInfo& transport, const float* const* inputs, float* const* outputs,
                 int frames) override;
    int GetLatency() const override { return latency; }
    int GetTailSize() const override { return 100; }
    int GetLatencyLimit() const override { return 100; }

    void Initialize() override { Note("initialize"); }
    void OnParameterChange(int) override { Note("change"); }
    void OnParametersChanged() override;
    void OnParametersLoaded() override { Note("loaded"); }
    void StoreSettings(YXmlStore store) override;
    void InitProcessingGUI() override { Note("gui"); }
    void ProcessUpdate() override { Note("tick"); }

    /// The calls since the last time, as "change update".
    std::string TakeCalls() { return std::exchange(calls, {}); }

    std::atomic<bool> bandOn = true;
    std::array<YParameterInfo, 7> parameters;
    YString memo;  ///< A setting beside the parameters. "damaged" cannot be loaded.

    /// As the equalizer's Quality does, a new Delay changes the latency while the effect plays, and cuts the sound.
    bool delayFollowsParameter = false;
    bool accumulates = false;
    bool recording = true;  ///< Off, it neither allocates nor minds several threads.
    int channels = 0;
    double sampleRate = 0;
    std::vector<Block> blocks;

private:
    void Note(const char* call);
    void TakeDelay();

    std::atomic<int> latency = 0;
    std::array<YArrayQueue<float>, 8> lines;
    std::string calls;
};

}  // namespace ondrima
