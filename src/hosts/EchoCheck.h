#pragma once

#include <array>
#include <atomic>

#include "base/platform/SystemThread.h"

namespace ondrima {

/// Which parameter each thread is telling the host of. Some hosts hand a change straight back on the thread that told
/// them, and that echo is not to be applied again; a change that comes from the host on another thread meanwhile, as
/// automation on the audio thread does, is the host's own and counts. Any thread; no lock and no memory.
class EchoCheck {
    struct Sender {
        std::atomic<platform::ThreadId> thread = 0;  ///< 0 while free
        std::atomic<int> index = -1;                 ///< Written only by that thread
    };

public:
    /// Marks the calling thread as telling the host of `index` for as long as it lives. Nests.
    class Sending {
    public:
        Sending(EchoCheck& check, int index);
        Sending(const Sending&) = delete;
        Sending& operator=(const Sending&) = delete;
        ~Sending();

    private:
        Sender* sender = nullptr;  ///< Null if more threads than there is room for tell the host at once.
        int before = -1;
        bool claimed = false;
    };

    /// Whether the calling thread is telling the host of `index` at this moment.
    bool IsEcho(int index) const;

private:
    /// Several threads seldom tell the host at once: the user-interface thread, and perhaps one of the host's own.
    std::array<Sender, 4> senders;
};

}  // namespace ondrima
