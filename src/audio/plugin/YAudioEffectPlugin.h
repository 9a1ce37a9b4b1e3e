#pragma once

#include "audio/plugin/YPlugin.h"
#include "audio/plugin/YTransportInfo.h"

namespace ondrima {

/// An effect that processes audio. Its host keeps SetProcessingFormat and Process apart.
class YAudioEffectPlugin : public YPlugin {
public:
    std::int64_t Command(EffectCommand command, YCommandArguments& arguments) override;

    /// For 1 to 8 channels; gives a status, 0 for success. OnParametersChanged and CommitParameterValues follow.
    virtual int SetProcessingFormat(int channels, double sampleRate) = 0;
    /// What a set-up has to do in the editor. Comes later, on the user-interface thread.
    virtual void InitProcessingGUI() {}

    /// Writes the outputs, none of which is an input. The channels of side chain n follow from input 8 n on.
    /// Audio thread.
    virtual void Process(const YTransportInfo& transport, const float* const* inputs, float* const* outputs,
                         int frames) = 0;
    /// Called on the user-interface thread at every tick of an open editor.
    virtual void ProcessUpdate() {}

    /// Both in samples. Any thread.
    virtual int GetLatency() const { return 0; }
    virtual int GetTailSize() const { return 0; }
    /// The longest latency that the effect may take by itself between two processing formats, for instance when a
    /// parameter changes it.
    virtual int GetLatencyLimit() const { return GetLatency(); }

    // Commands that mean what the effect likes.

    virtual int ProcessingQuery() { return 0; }
    virtual void ProcessingCommand(int /*value*/) {}
};

}  // namespace ondrima
