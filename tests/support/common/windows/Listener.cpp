/*
 * Sets up loopback sockets for tests through plain Winsock calls: one function starts a listener,
 * another takes a connection from it, the third makes closing abrupt.
 */
#include "support/common/Listener.h"

#include <winsock2.h>

namespace ondrima {

std::uint16_t ListenOnLoopback(platform::Socket& listener) {
    const SOCKET handle = listener.GetHandle();
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* const address = reinterpret_cast<sockaddr*>(&local);
    int size = sizeof local;
    // Port 0 lets the system pick a free one, which getsockname reads back; 0 returned means
    // failure.
    if (bind(handle, address, size) || listen(handle, SOMAXCONN) || getsockname(handle, address, &size)) return 0;
    return ntohs(local.sin_port);
}

platform::Socket::Handle AcceptConnection(platform::Socket& listener) {
    return static_cast<platform::Socket::Handle>(accept(listener.GetHandle(), nullptr, nullptr));
}

void ResetOnClose(platform::Socket& connection) {
    // Lingering for zero seconds turns closesocket into a reset.
    const linger atOnce{1, 0};
    setsockopt(connection.GetHandle(), SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&atOnce), sizeof atOnce);
}

}  // namespace ondrima
