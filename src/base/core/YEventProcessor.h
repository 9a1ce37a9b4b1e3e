#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace ondrima {

class YEventProcessor;
class YLocker;

/// What a processor needs of an event that keeps records for it. Called with the library-wide lock held.
class QueuedEvent {
public:
    /// Takes the oldest record posted to `processor`, releases `globalLocker` and calls the handlers.
    virtual void FireQueued(YEventProcessor& processor, YLocker& globalLocker) = 0;
    /// Forgets the records posted to `processor`.
    virtual void DropQueued(const YEventProcessor& processor) = 0;

protected:
    ~QueuedEvent() = default;
};

/// Keeps posted events, from any thread, until one thread drains it. Destroying it drops them unfired.
class YEventProcessor {
public:
    /// Records that other threads may have waiting here at once without its list growing.
    static constexpr std::size_t kRoom = 1024;

    YEventProcessor() { pending.reserve(kRoom); }
    YEventProcessor(const YEventProcessor&) = delete;
    YEventProcessor& operator=(const YEventProcessor&) = delete;
    ~YEventProcessor();

    /// Fires the waiting records in the order of posting, with those posted meanwhile, outside every lock. A handler
    /// may drain again; if one throws, the later records stay for the next drain.
    void ExecutePendingEvents();

    bool HasPendingEvents() const;

    /// Sets (or with null, removes) the way to have the draining thread come by soon. It is called on any thread under
    /// the library-wide lock, so it should do no more than set a flag.
    void SetWakeUp(std::function<void()> wakeUp);
    bool HasWakeUp() const;

    /// Calls the wake-up, if there is one.
    void Notify();

private:
    template <class Params>
    friend class YEvent;

    bool FireOldest();
    void AddEvent(QueuedEvent* event) { pending.push_back(event); }
    bool HasRoom() const { return pending.size() < pending.capacity(); }
    void RemoveEvent(QueuedEvent* event);

    /// One entry for each waiting record, oldest first. Both members are guarded by the library-wide lock.
    std::vector<QueuedEvent*> pending;
    std::function<void()> wakeUp;
};

/// The processor that the window system drains on the user-interface thread. It lives from load to unload, and has a
/// wake-up while the window system exists.
YEventProcessor& GlobalEventProcessor();

}  // namespace ondrima
