#include "hosts/EchoCheck.h"

namespace ondrima {

EchoCheck::Sending::Sending(EchoCheck& check, int index) {
    const platform::ThreadId self = platform::CurrentThreadId();
    for (Sender& each : check.senders)
        if (each.thread == self) sender = &each;
    for (auto each = check.senders.begin(); !sender && each != check.senders.end(); ++each) {
        platform::ThreadId free = 0;
        claimed = each->thread.compare_exchange_strong(free, self);
        if (claimed) sender = &*each;
    }
    // With no room, the host's echo is applied once more: the value that it brings back is the one just sent.
    if (sender) before = sender->index.exchange(index);
}

EchoCheck::Sending::~Sending() {
    if (!sender) return;
    sender->index = before;
    if (claimed) sender->thread = 0;
}

bool EchoCheck::IsEcho(int index) const {
    const platform::ThreadId self = platform::CurrentThreadId();
    for (const Sender& each : senders)
        if (each.thread == self) return each.index == index;
    return false;
}

}  // namespace ondrima
