#include "base/core/MessageLoopCounter.h"

#include <algorithm>

#include "base/core/YException.h"

namespace ondrima {

MessageLoopCounter::Scope::Scope(MessageLoopCounter& counter) : counter(counter) {
    const YLocker locker(counter.lock);
    counter.running.push_back(platform::CurrentThreadId());
}

MessageLoopCounter::Scope::~Scope() {
    const YLocker locker(counter.lock);
    // Threads need not leave in the order they came: each takes back its own newest loop, and the thread whose loop is
    // then the newest has the window system again.
    const auto newest =
        std::ranges::find(counter.running.rbegin(), counter.running.rend(), platform::CurrentThreadId());
    if (newest != counter.running.rend()) counter.running.erase(std::next(newest).base());
}

void MessageLoopCounter::CheckAvailable() const {
    const YLocker locker(lock);
    if (!running.empty() && running.back() != platform::CurrentThreadId())
        throw YException(u"MessageLoopCounter not available.");
}

int MessageLoopCounter::Count() const {
    const YLocker locker(lock);
    return static_cast<int>(running.size());
}

}  // namespace ondrima
