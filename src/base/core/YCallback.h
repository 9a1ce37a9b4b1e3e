#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "base/core/EventParams.h"
#include "base/core/YEventBase.h"

namespace ondrima {

/// A member function of `Target` or a function object, which takes the parameters or nothing.
template <class Handler, class Target, class Params>
concept EventHandler = (std::is_member_function_pointer_v<Handler> &&
                        (std::invocable<Handler, Target*, Params&> || std::invocable<Handler, Target*>)) ||
                       std::invocable<Handler&, Params&> || std::invocable<Handler&>;

/// Turns any EventHandler into a function object that takes the parameters.
template <class Params, class Target, class Handler>
auto BindHandler([[maybe_unused]] Target* target, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>)
        return BindHandler<Params>(target, std::bind_front(handler, target));
    else if constexpr (std::invocable<Handler&, Params&>)
        return handler;
    else
        return [handler = std::move(handler)](Params&) mutable { handler(); };
}

/// An event that is only ever fired at once; YEvent adds the queue.
template <class Params = YOnNotifyParams>
class YCallback : public YEventBase {
public:
    YCallback() = default;

    /// Calls `handler` at every firing until the event or `target` is destroyed, or the target is disconnected.
    /// Connecting twice calls it twice. Any thread.
    ///
    ///     button.OnClick.Connect(this, &Editor::OnReset);
    ///     button.OnClick.Connect(this, [this, slot] { Load(slot); });
    template <std::derived_from<YEventTarget> Target, EventHandler<Target, Params> Handler>
    void Connect(Target* target, Handler handler) {
        AddHandler(target, [call = BindHandler<Params>(target, std::move(handler))](
                               void* params, YEventProcessor*) mutable { call(*static_cast<Params*>(params)); });
    }

    /// Calls the handlers now, in the order of connection. They may connect, disconnect, and destroy the event or any
    /// target; an exception ends the firing. Takes no lock and does not allocate, so no other thread may connect or
    /// disconnect meanwhile.
    void Fire(Params params = {}) const { CallHandlers(&params); }
};

}  // namespace ondrima
