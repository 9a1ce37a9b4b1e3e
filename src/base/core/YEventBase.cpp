#include "base/core/YEventBase.h"

#include <algorithm>

#include "base/core/GlobalLock.h"

namespace ondrima {

struct YEventBase::Handler {
    uint64_t serial;
    YEventTarget* target;
    Invoker invoker;
};

struct YEventBase::HandlerList {
    /// In the order of connection, which is that of their serial numbers.
    Handlers handlers;
    uint64_t lastSerial = 0;

    /// Walks by serial number and holds on to the running handler, so that it may change the list in any way.
    /// `lock`, if given, is held only to find the next one.
    void CallEach(void* params, YEventProcessor* processor, YSynchronizer* lock) const {
        uint64_t done = 0;
        while (const auto handler = FirstAfter(done, lock)) {
            handler->invoker(params, processor);
            done = handler->serial;
        }
    }

    std::shared_ptr<const Handler> FirstAfter(uint64_t serial, YSynchronizer* lock) const {
        const YLocker locker(lock);
        const auto next = std::ranges::upper_bound(handlers, serial, {}, &Handler::serial);
        return next != handlers.end() ? *next : nullptr;
    }
};

YEventBase::~YEventBase() {
    DisconnectAll();  // Events that forward to this one must not find it half destroyed.
    Handlers removed;
    const auto locker = GlobalLockAcquire();
    if (list) removed.swap(list->handlers);
    handlerCount = 0;
    for (const auto& handler : removed) std::erase(handler->target->connections, this);
}

void YEventBase::Disconnect(YEventTarget* target) {
    Handlers removed;  // Declared first, so that what the handlers captured dies outside the lock.
    const auto locker = GlobalLockAcquire();
    if (list && target) TakeHandlersOf(target, removed);
}

int YEventBase::HandlerCount() const {
    const auto locker = GlobalLockAcquire();
    return list ? static_cast<int>(list->handlers.size()) : 0;
}

void YEventBase::AddHandler(YEventTarget* target, Invoker invoker) {
    const auto handler = std::make_shared<Handler>(Handler{0, target, std::move(invoker)});
    const auto locker = GlobalLockAcquire();
    if (!list) list = std::make_shared<HandlerList>();
    OnConnected();
    handler->serial = ++list->lastSerial;
    list->handlers.push_back(handler);
    handlerCount = static_cast<int>(list->handlers.size());
    if (std::ranges::find(target->connections, this) != target->connections.end()) return;
    try {
        target->connections.push_back(this);
    } catch (...) {
        list->handlers.pop_back();  // A handler that its target does not know of would outlive it.
        handlerCount = static_cast<int>(list->handlers.size());
        throw;
    }
}

void YEventBase::CallHandlers(void* params) const {
    if (const auto firing = list) firing->CallEach(params, nullptr, nullptr);
}

void YEventBase::CallHandlers(void* params, YEventProcessor& processor, YLocker& globalLocker) const {
    const auto firing = list;
    globalLocker.Release();
    firing->CallEach(params, &processor, &GlobalLock());
}

void YEventBase::TakeHandlersOf(YEventTarget* target, Handlers& removed) {
    const auto isTargets = [target](const auto& handler) { return handler->target == target; };
    std::ranges::copy_if(list->handlers, std::back_inserter(removed), isTargets);
    std::erase_if(list->handlers, isTargets);
    handlerCount = static_cast<int>(list->handlers.size());
    std::erase(target->connections, this);
}

}  // namespace ondrima
