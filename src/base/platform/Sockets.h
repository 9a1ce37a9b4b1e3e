#pragma once

// TCP over IPv4. Addresses are in network byte order, ports in the host's, and time-outs in milliseconds, above 0.

#include <cstdint>
#include <optional>
#include <string>

namespace ondrima::platform {

/// The system's socket layer runs while at least one of these exists. Nothing else here works without one. Never make
/// one under the loader lock.
class SocketLayer {
public:
    SocketLayer();
    SocketLayer(const SocketLayer&) = delete;
    SocketLayer& operator=(const SocketLayer&) = delete;
    ~SocketLayer();

    bool IsStarted() const { return started; }

private:
    bool started = true;
};

/// Of a dotted address; asks no one.
std::optional<std::uint32_t> ParseIPv4Address(const std::string& text);

/// The first address of a host, whose name is in UTF-8. Waits for as long as the system's resolver does.
std::optional<std::uint32_t> LookUpHost(const std::string& name);

/// One thread at a time.
class Socket {
public:
    using Handle = std::intptr_t;
    static constexpr Handle kNone = -1;
    /// What Send and Receive give for an error or a time-out.
    static constexpr int kFailed = -1;

    /// A new socket, which child processes do not inherit; see IsValid.
    Socket();
    /// Takes over a socket of the system.
    explicit Socket(Handle systemHandle) : handle(systemHandle) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    bool IsValid() const { return handle != kNone; }
    Handle GetHandle() const { return handle; }

    bool Connect(std::uint32_t address, std::uint16_t port, int timeout);

    /// Both move at least one byte and give the count. Receive gives 0 once the peer has closed in good order.
    int Send(const void* bytes, int count, int timeout);
    int Receive(void* buffer, int count, int timeout);

private:
    Handle handle;
};

}  // namespace ondrima::platform
