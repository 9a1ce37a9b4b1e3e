#include "base/platform/Sockets.h"

#include <winsock2.h>

namespace ondrima::platform {
namespace {

enum class Direction { In, Out };

/// False after the time-out, and for a connection that could not be made.
bool WaitUntilReady(SOCKET socket, Direction direction, int timeout) {
    fd_set ready{1, {socket}}, failed{1, {socket}};
    timeval limit{timeout / 1000, timeout % 1000 * 1000};
    const int count = direction == Direction::In ? select(0, &ready, nullptr, nullptr, &limit)
                                                 : select(0, nullptr, &ready, &failed, &limit);
    return count > 0 && ready.fd_count > 0;
}

bool WouldBlock(int result) {
    return result == SOCKET_ERROR && WSAGetLastError() == WSAEWOULDBLOCK;
}

/// The sockets never block, because a blocking `connect` knows no time-out here.
bool SetNonBlocking(SOCKET socket) {
    u_long on = 1;
    return ioctlsocket(socket, FIONBIO, &on) == 0;
}

int Transfer(SOCKET socket, Direction direction, int timeout, auto call) {
    static_assert(SOCKET_ERROR == Socket::kFailed);
    // Being ready is only a hint: the call may still find that it would have to wait.
    while (WaitUntilReady(socket, direction, timeout))
        if (const int result = call(); !WouldBlock(result)) return result;
    return Socket::kFailed;
}

}  // namespace

SocketLayer::SocketLayer() {
    WSADATA details;
    started = WSAStartup(MAKEWORD(2, 2), &details) == 0;
}

SocketLayer::~SocketLayer() {
    if (started) WSACleanup();
}

std::optional<std::uint32_t> ParseIPv4Address(const std::string& text) {
    const std::uint32_t address = inet_addr(text.c_str());
    return text.empty() || address == INADDR_NONE ? std::nullopt : std::optional(address);
}

std::optional<std::uint32_t> LookUpHost(const std::string& name) {
    const hostent* entry = gethostbyname(name.c_str());
    if (!entry || entry->h_addrtype != AF_INET || !entry->h_addr_list[0]) return std::nullopt;
    return reinterpret_cast<const in_addr*>(entry->h_addr_list[0])->s_addr;
}

Socket::Socket() : handle(static_cast<Handle>(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP))) {
    static_assert(static_cast<Handle>(INVALID_SOCKET) == kNone);
    if (IsValid()) SetHandleInformation(reinterpret_cast<HANDLE>(handle), HANDLE_FLAG_INHERIT, 0);
}

Socket::~Socket() {
    if (IsValid()) closesocket(handle);
}

bool Socket::Connect(std::uint32_t address, std::uint16_t port, int timeout) {
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    peer.sin_addr.s_addr = address;
    if (!SetNonBlocking(handle)) return false;
    const int result = connect(handle, reinterpret_cast<const sockaddr*>(&peer), sizeof peer);
    return result == 0 || (WouldBlock(result) && WaitUntilReady(handle, Direction::Out, timeout));
}

int Socket::Send(const void* bytes, int count, int timeout) {
    return Transfer(handle, Direction::Out, timeout,
                    [&] { return send(handle, static_cast<const char*>(bytes), count, 0); });
}

int Socket::Receive(void* buffer, int count, int timeout) {
    const int received =
        Transfer(handle, Direction::In, timeout, [&] { return recv(handle, static_cast<char*>(buffer), count, 0); });
    // Under Wine a reset reads like an orderly end, and shows only in an attempt to send.
    return received == 0 && send(handle, "", 0, 0) == SOCKET_ERROR ? kFailed : received;
}

}  // namespace ondrima::platform
