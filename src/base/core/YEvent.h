#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "base/core/GlobalLock.h"
#include "base/core/YCallback.h"
#include "base/core/YEventProcessor.h"

namespace ondrima {

/// An event, as a member of the object that raises it. Fire calls the handlers at once; Post leaves that to the thread
/// which drains a processor. Destroying the event drops what it has posted.
///
///     YEvent<YOnItemParams<int>> OnSelect;
///     OnSelect.Post({this, index});
template <class Params = YOnNotifyParams>
class YEvent final : public YCallback<Params>, private QueuedEvent {
public:
    YEvent() = default;
    ~YEvent() override {
        this->DisconnectAll();
        ClearQueue();
    }

    /// Passes every firing on to `other` by the road that it came: a direct one at once, a posted one through the same
    /// processor, behind what waits there already.
    void ConnectEvent(YEvent& other) {
        this->AddHandler(&other, [&other](void* params, YEventProcessor* processor) {
            const Params& record = *static_cast<Params*>(params);
            if (processor)
                other.Post(*processor, record);
            else
                other.Fire(record);
        });
    }

    /// Queues a firing for the user-interface thread. False, with nothing queued, if the event has no handler.
    bool Post(Params params = {}) { return Post(GlobalEventProcessor(), std::move(params)); }

    /// Queues a firing on `processor`, and wakes nobody. Any thread; allocates only when a queue must grow.
    bool Post(YEventProcessor& processor, Params params) {
        if (!this->HasHandlers()) return false;  // Without waiting for the lock, as the audio thread must not.
        const auto locker = GlobalLockAcquire();
        if (this->HandlerCount() == 0) return false;
        queue.push_back({&processor, std::move(params)});
        try {
            processor.AddEvent(this);
        } catch (...) {
            queue.pop_back();  // The two lists must stay in step.
            throw;
        }
        return true;
    }

    /// Posts from another thread, the audio thread too, and has the user-interface thread woken. False, with nothing
    /// queued, also while there is no window system to drain the queue. Never allocates: it queues in the room that
    /// the event and the processor hold from their first handler and their making on. Where there is none left, the
    /// newest record still waiting takes these parameters in place of its own, since what a handler posted to from
    /// another thread does (learn a controller, show a value) follows the latest news; and if this event has none
    /// waiting either, nothing is queued.
    bool PostAndWake(Params params = {}) {
        if (!this->HasHandlers()) return false;
        const auto locker = GlobalLockAcquire();
        YEventProcessor& processor = GlobalEventProcessor();
        if (!processor.HasWakeUp() || this->HandlerCount() == 0) return false;
        if (queue.size() < queue.capacity() && processor.HasRoom()) {
            queue.push_back({&processor, std::move(params)});
            processor.AddEvent(this);
        } else {
            const auto newest = std::ranges::find(queue.rbegin(), queue.rend(), &processor, &Record::processor);
            if (newest == queue.rend()) return false;
            newest->params = std::move(params);
        }
        processor.Notify();
        return true;
    }

    /// Drops the waiting records, on every processor.
    void ClearQueue() {
        const auto locker = GlobalLockAcquire();
        for (const Record& record : queue) record.processor->RemoveEvent(this);
        queue.clear();
    }

private:
    /// Records that other threads may have waiting here at once.
    static constexpr std::size_t kRoom = 16;

    struct Record {
        YEventProcessor* processor;
        Params params;
    };

    void OnConnected() override {
        if (queue.capacity() < kRoom) queue.reserve(kRoom);
    }

    void FireQueued(YEventProcessor& processor, YLocker& globalLocker) override {
        const auto oldest = std::ranges::find(queue, &processor, &Record::processor);
        Params params = std::move(oldest->params);
        queue.erase(oldest);
        this->CallHandlers(&params, processor, globalLocker);
    }

    void DropQueued(const YEventProcessor& processor) override {
        std::erase_if(queue, [&](const Record& record) { return record.processor == &processor; });
    }

    /// Oldest first. Guarded by the library-wide lock. Its room is reserved as the first handler connects.
    std::vector<Record> queue;
};

}  // namespace ondrima
