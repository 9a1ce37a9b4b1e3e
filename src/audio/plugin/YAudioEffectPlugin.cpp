#include "audio/plugin/YAudioEffectPlugin.h"

namespace ondrima {

std::int64_t YAudioEffectPlugin::Command(EffectCommand command, YCommandArguments& arguments) {
    const auto number = [&](int cell) { return static_cast<int>(arguments[cell].AsInteger()); };
    switch (command) {
        case EffectCommand::SetProcessingFormat: {
            const int status = SetProcessingFormat(number(0), *arguments[1].AsPointer<const double>());
            OnParametersChanged();
            CommitParameterValues();
            return status;
        }
        case EffectCommand::Process: {
            const auto* transport = arguments[0].AsPointer<const YTransportInfo>();
            Process(transport ? *transport : YTransportInfo{}, arguments[1].AsPointer<const float* const>(),
                    arguments[2].AsPointer<float* const>(), number(3));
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
