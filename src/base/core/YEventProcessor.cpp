/*
 * Queues a pointer to the event for each posted record; the record itself stays in the event.
 * Draining pops the front pointer and has that event fire its oldest record for this processor,
 * which keeps the order of posting across events. The library-wide lock guards both lists.
 */
#include "base/core/YEventProcessor.h"

#include "base/core/GlobalLock.h"
#include "base/core/StaticOrder.h"

namespace ondrima {
namespace {

[[gnu::init_priority(kGlobalEventProcessorOrder)]] YEventProcessor globalProcessor;

}  // namespace

YEventProcessor::~YEventProcessor() {
    const auto locker = GlobalLockAcquire();
    for (QueuedEvent* event : pending) event->DropQueued(*this);
}

void YEventProcessor::ExecutePendingEvents() {
    while (FireOldest()) continue;
}

bool YEventProcessor::HasPendingEvents() const {
    const auto locker = GlobalLockAcquire();
    return !pending.empty();
}

void YEventProcessor::SetWakeUp(std::function<void()> newWakeUp) {
    const auto locker = GlobalLockAcquire();
    // The old callable leaves in the parameter, which is destroyed only after `locker` has let go.
    wakeUp.swap(newWakeUp);
}

bool YEventProcessor::HasWakeUp() const {
    const auto locker = GlobalLockAcquire();
    return wakeUp != nullptr;
}

void YEventProcessor::Notify() {
    const auto locker = GlobalLockAcquire();
    if (wakeUp) wakeUp();
}

bool YEventProcessor::FireOldest() {
    auto locker = GlobalLockAcquire();
    if (pending.empty()) return false;
    QueuedEvent* const event = pending.front();
    // Removed before firing, so that a handler which drains again starts at the next record.
    pending.erase(pending.begin());
    // Still locked, or another thread could destroy the event before it has given up its record.
    event->FireQueued(*this, locker);
    return true;
}

void YEventProcessor::RemoveEvent(QueuedEvent* event) {
    std::erase(pending, event);
}

YEventProcessor& GlobalEventProcessor() {
    return globalProcessor;
}

}  // namespace ondrima
