#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "base/core/YEventTarget.h"

namespace ondrima {

class YEventProcessor;
class YLocker;

/// The handler list of an event, whatever its parameters. Use YEvent or YCallback.
class YEventBase : public YEventTarget {
public:
    YEventBase(const YEventBase&) = delete;
    YEventBase& operator=(const YEventBase&) = delete;
    ~YEventBase() override;

    /// Removes every handler of `target`.
    void Disconnect(YEventTarget* target);

    int HandlerCount() const;
    /// Without the library-wide lock, for a thread that must not wait: a handler that is being connected meanwhile
    /// may not count yet.
    bool HasHandlers() const { return handlerCount.load(std::memory_order_acquire) > 0; }

protected:
    /// Takes the parameters, and the processor that they came through (null for a direct firing).
    using Invoker = std::function<void(void* params, YEventProcessor* processor)>;

    YEventBase() = default;

    void AddHandler(YEventTarget* target, Invoker invoker);

    /// Called by AddHandler with the library-wide lock held, before the handler joins the list.
    virtual void OnConnected() {}

    /// Calls the handlers without taking any lock.
    void CallHandlers(void* params) const;

    /// Calls the handlers with a record that `processor` has just given up. `globalLocker` is released first.
    void CallHandlers(void* params, YEventProcessor& processor, YLocker& globalLocker) const;

private:
    friend class YEventTarget;

    struct Handler;
    struct HandlerList;
    using Handlers = std::vector<std::shared_ptr<const Handler>>;

    void TakeHandlersOf(YEventTarget* target, Handlers& removed);

    /// Null until the first connection. A firing shares it, because a handler may destroy the event.
    std::shared_ptr<HandlerList> list;
    std::atomic<int> handlerCount = 0;  ///< The list's, changed with it under the library-wide lock
};

}  // namespace ondrima
