#pragma once

#include <atomic>
#include <optional>

#include "base/net/NetTimeouts.h"
#include "base/platform/Sockets.h"
#include "base/streams/YStream.h"

namespace ondrima {

/// A TCP connection as a stream. Every operation blocks its thread, within the time-outs. Failures throw a YException
/// of the code Network. The system's socket layer runs from the first CreateSocket until the stream is destroyed.
class YSocketStream : public YStream {
public:
    explicit YSocketStream(const NetTimeouts& limits = {}) : timeouts(limits) {}

    /// Closes any socket that is open.
    void CreateSocket();
    void CloseSocket() { socket.reset(); }
    void CheckInitialized() const;

    /// Delivers less than `count` only when the connection has ended or failed, and -1 in place of nothing.
    int Read(void* buffer, int count) override;
    void Write(const void* bytes, int count) override;

    /// Whether reading stopped for an error or a time-out, and not because the peer had finished.
    bool HasFailed() const { return failed; }

    /// How many times this process has asked for a socket. It stays 0 until the user names a server.
    static int CountSocketsCreated() { return socketsCreated; }

protected:
    bool ConnectSocket(std::uint32_t address, std::uint16_t port);

private:
    /// The longest that the next wait may take; 0 or less once the connection's time is up.
    int GetPatience() const;

    static inline std::atomic<int> socketsCreated = 0;

    NetTimeouts timeouts;
    std::optional<platform::SocketLayer> layer;
    std::optional<platform::Socket> socket;
    std::uint32_t connectedAt = 0;
    bool failed = false;
};

}  // namespace ondrima
