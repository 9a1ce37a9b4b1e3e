/*
 * Turns a command and its untyped argument cells into a call of the matching virtual method, and
 * gives back the method's result, or 0 where it has none. Other commands go on to the base class.
 * A missing sample rate makes the format command count as unknown, while missing channel tables
 * make a block do nothing and still give 0.
 */
#include "audio/plugin/YAudioEffectPlugin.h"

namespace ondrima {

std::int64_t YAudioEffectPlugin::Command(EffectCommand command, YCommandArguments& arguments) {
    const auto number = [&](int cell) { return static_cast<int>(arguments[cell].AsInteger()); };
    switch (command) {
        case EffectCommand::SetProcessingFormat: {
            const double* sampleRate = arguments[1].AsPointer<const double>();
            if (!sampleRate) return kUnknownCommand;
            const int status = SetProcessingFormat(number(0), *sampleRate);
            // Both calls follow even a set-up that failed, whose status the caller still gets.
            OnParametersChanged();
            CommitParameterValues();
            return status;
        }
        case EffectCommand::Process: {
            const auto* transport = arguments[0].AsPointer<const YTransportInfo>();
            const auto* inputs = arguments[1].AsPointer<const float* const>();
            auto* outputs = arguments[2].AsPointer<float* const>();
            if (!inputs || !outputs) return 0;
            // Without a transport the block gets a default one.
            Process(transport ? *transport : YTransportInfo{}, inputs, outputs, number(3));
            return 0;
        }
        case EffectCommand::ProcessingQuery: return ProcessingQuery();
        case EffectCommand::GetLatency: return GetLatency();
        case EffectCommand::ProcessingCommand: ProcessingCommand(number(0)); return 0;
        case EffectCommand::GetTailSize: return GetTailSize();
        case EffectCommand::ProcessUpdate: ProcessUpdate(); return 0;
        case EffectCommand::InitProcessingGUI: InitProcessingGUI(); return 0;
        default: return YPlugin::Command(command, arguments);
    }
}

}  // namespace ondrima
