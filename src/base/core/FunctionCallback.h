#pragma once

#include <cstdint>

#include "base/core/YCallbackArgument.h"

namespace ondrima {

/// A plain function that takes numbered commands, with its user data: how an effect and its host call each other.
struct FunctionCallback {
    using Function = int64_t (*)(void* userData, int32_t command, YCallbackArguments* arguments, int64_t extra);

    Function function = nullptr;
    void* userData = nullptr;
};

/// The function's result, or -1 if none is set.
inline int64_t InvokeCallback(const FunctionCallback& callback, int32_t command, YCallbackArguments* arguments) {
    return callback.function ? callback.function(callback.userData, command, arguments, 0) : -1;
}

/// Sends a command whose only argument is `value`.
inline void InvokeIntegerCallback(const FunctionCallback& callback, int32_t command, int32_t value) {
    YCallbackArguments arguments(YCallbackArgument::Integer(value));
    InvokeCallback(callback, command, &arguments);
}

}  // namespace ondrima
