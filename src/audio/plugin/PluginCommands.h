#pragma once

// The numbered commands with which an effect and its host call each other. The effect's interface function is
// exported, so the numbers are fixed. A number that is not listed answers kUnknownCommand.

#include <cstdint>

#include "base/core/FunctionCallback.h"

namespace ondrima {

using YCommandArguments = YCallbackArguments;
using YPluginInterfaceFunction = FunctionCallback::Function;
using YHostCallbackFunction = FunctionCallback::Function;

inline constexpr std::int64_t kUnknownCommand = -1;

/// From the host to the effect, with their arguments. They answer 0 unless they say otherwise.
enum class EffectCommand : std::int32_t {
    Connect = 0,  ///< The host object, its YHostCallbackFunction. Answers the effect.
    Destroy = 1,
    GetInfo = 2,  ///< Answers the YPluginInfo.
    Initialize = 3,
    ParameterChanged = 4,  ///< The index
    OpenEditor = 5,        ///< The EffectEditorAreas
    CloseEditor = 6,       ///< The EffectEditorAreas
    GetObject = 7,         ///< Answers the effect.
    SaveState = 11,        ///< A YXmlItem
    LoadState = 12,        ///< A YXmlItem
    Notify = 13,
    Query = 14,           ///< Any value. Answers as the effect likes.
    RandomSettings = 15,  ///< A pointer to the amount, a double
    Extended = 20,        ///< Any two values. Answers as the effect likes.

    // Of audio effects.
    SetProcessingFormat = 100,  ///< The channel count, a pointer to the sample rate. Answers a status.
    Process = 101,              ///< A YTransportInfo, the inputs, the outputs, the frame count
    ProcessingQuery = 102,      ///< Answers as the effect likes.
    GetLatency = 103,           ///< Answers samples.
    ProcessingCommand = 104,    ///< A number
    GetTailSize = 105,          ///< Answers samples.
    ProcessUpdate = 106,
    InitProcessingGUI = 107,
};

/// From the effect to its host. All but the query answer 0, whether anybody listens or not.
enum class HostCommand : std::int32_t {
    Query = 0,
    SettingsChanged = 1,
    RefreshEditor = 2,
    ParameterChanged = 3,  ///< The index
    LargestBlockChanged = 7,
};

}  // namespace ondrima
