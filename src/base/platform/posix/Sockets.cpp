#include "base/platform/Sockets.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace ondrima::platform {
namespace {

/// Makes a call that blocks no longer than the time-out that `option` governs.
int WithTimeout(int socket, int option, int timeout, auto call) {
    const timeval limit{timeout / 1000, timeout % 1000 * 1000};
    if (setsockopt(socket, SOL_SOCKET, option, &limit, sizeof limit) != 0) return Socket::kFailed;
    return static_cast<int>(TEMP_FAILURE_RETRY(call()));
}

}  // namespace

SocketLayer::SocketLayer() = default;
SocketLayer::~SocketLayer() = default;

std::optional<std::uint32_t> ParseIPv4Address(const std::string& text) {
    const in_addr_t address = inet_addr(text.c_str());
    return address == INADDR_NONE ? std::nullopt : std::optional(address);
}

std::optional<std::uint32_t> LookUpHost(const std::string& name) {
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &wanted, &found) != 0) return std::nullopt;
    const std::uint32_t address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return address;
}

Socket::Socket() : handle(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP)) {}

Socket::~Socket() {
    if (IsValid()) close(handle);
}

bool Socket::Connect(std::uint32_t address, std::uint16_t port, int timeout) {
    const sockaddr_in peer{AF_INET, htons(port), {address}, {}};
    const auto call = [&] { return connect(handle, reinterpret_cast<const sockaddr*>(&peer), sizeof peer); };
    return WithTimeout(handle, SO_SNDTIMEO, timeout, call) == 0;
}

int Socket::Send(const void* bytes, int count, int timeout) {
    return WithTimeout(handle, SO_SNDTIMEO, timeout, [&] { return send(handle, bytes, count, MSG_NOSIGNAL); });
}

int Socket::Receive(void* buffer, int count, int timeout) {
    return WithTimeout(handle, SO_RCVTIMEO, timeout, [&] { return recv(handle, buffer, count, 0); });
}

}  // namespace ondrima::platform
