/*
 * Moves bytes through one socket under two limits: the silence allowed in a single wait, and the
 * total time since the connection was made. CreateSocket must come first, then ConnectSocket,
 * which sets the start time that GetPatience measures from. When a transfer breaks, Read reports
 * it through its result and `failed`, whereas Write throws.
 */
#include "base/net/YSocketStream.h"

#include <algorithm>

#include "base/core/Numbers.h"
#include "base/core/YException.h"
#include "base/platform/MillisecondClock.h"

namespace ondrima {
namespace {

[[noreturn]] void Fail(const char16_t* message) {
    throw YException(Translate(message), YErrorCode::Network);
}

}  // namespace

void YSocketStream::CreateSocket() {
    ++socketsCreated;
    // Before the layer may be replaced below, since a socket needs a running one.
    CloseSocket();
    failed = false;
    if (!layer || !layer->IsStarted()) layer.emplace();
    if (!layer->IsStarted()) Fail(u"WinSock could not be initialized.");
    if (!socket.emplace().IsValid()) {
        // CheckInitialized asks only whether `socket` holds an object, so an invalid one must not
        // stay.
        CloseSocket();
        Fail(u"Could not create TCP socket.");
    }
}

void YSocketStream::CheckInitialized() const {
    if (!socket) Fail(u"The network socket stream has not been initialized.");
}

bool YSocketStream::ConnectSocket(std::uint32_t address, std::uint16_t port) {
    CheckInitialized();
    const bool connected = socket->Connect(address, port, timeouts.connect);
    connectedAt = platform::MillisecondClock();
    return connected;
}

int YSocketStream::GetPatience() const {
    // The subtraction is done in 32 unsigned bits and survives the clock's wrap: from 4294967290
    // to 10 it gives 16.
    const std::int64_t elapsed = platform::MillisecondClock() - connectedAt;
    return std::min(timeouts.silence, SaturatingInt(timeouts.connection - elapsed));
}

int YSocketStream::Read(void* buffer, int count) {
    CheckInitialized();
    if (count <= 0) return 0;
    int total = 0;
    while (total < count && !failed) {
        const int patience = GetPatience();
        const int received = patience > 0 ? socket->Receive(static_cast<char*>(buffer) + total, count - total, patience)
                                          : platform::Socket::kFailed;
        // 0 is the peer's orderly close and no failure. Once set, the flag keeps Read from
        // receiving until CreateSocket clears it.
        failed = received < 0;
        if (received <= 0) break;
        total += received;
    }
    // Bytes that came before a failure are still delivered: 60 of 100 and then a time-out give 60,
    // and the next call gives -1.
    return total > 0 ? total : -1;
}

void YSocketStream::Write(const void* bytes, int count) {
    if (!socket) Fail(u"Could not write to socket stream.");
    for (int total = 0; total < count;) {
        const int patience = GetPatience();
        const int sent = patience > 0 ? socket->Send(static_cast<const char*>(bytes) + total, count - total, patience)
                                      : platform::Socket::kFailed;
        if (sent <= 0)
            Fail(total == 0 ? u"Not all the data were sent before the other side disconnected."
                            : u"Not all data have been sent.");
        total += sent;
    }
}

}  // namespace ondrima
