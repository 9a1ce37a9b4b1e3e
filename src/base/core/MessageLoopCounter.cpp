#include "base/core/MessageLoopCounter.h"

#include "base/core/YException.h"

namespace ondrima {

MessageLoopCounter::Scope::Scope(MessageLoopCounter& counter) : counter(counter) {
    const YLocker locker(counter.lock);
    ++counter.count;
    counter.owner = platform::CurrentThreadId();
}

MessageLoopCounter::Scope::~Scope() {
    const YLocker locker(counter.lock);
    --counter.count;
}

void MessageLoopCounter::CheckAvailable() const {
    const YLocker locker(lock);
    if (count > 0 && owner != platform::CurrentThreadId()) throw YException(u"MessageLoopCounter not available.");
}

int MessageLoopCounter::Count() const {
    const YLocker locker(lock);
    return count;
}

}  // namespace ondrima
