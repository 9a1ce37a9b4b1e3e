#pragma once

#include <type_traits>
#include <utility>

#include "base/core/YException.h"

namespace ondrima {

/// Told of every exception other than a YException that reaches an entry point. It shows and stores nothing, and is
/// the place for a breakpoint.
void ReportSystemException(const YString& text);

/// Reports "SYSTEM EXCEPTION! " and the operation's name.
void ReportSystemExceptionIn(const char* operation) noexcept;

/// Runs the body of an entry point (an export, a host's call, a thread, the window procedure, an event handler), out
/// of which no exception may travel. `operation` is its qualified name.
template <class Body>
void Guarded(const char* operation, Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (const YException&) {
        // An expected failure: the neutral result tells the caller.
    } catch (...) {
        ReportSystemExceptionIn(operation);
    }
}

/// The same for a body with a result: a failure gives `neutral`.
template <class Body>
std::invoke_result_t<Body> Guarded(const char* operation, std::invoke_result_t<Body> neutral, Body&& body) noexcept {
    Guarded(operation, [&] { neutral = std::forward<Body>(body)(); });
    return neutral;
}

}  // namespace ondrima
