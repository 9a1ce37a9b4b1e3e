/*
 * The server's socket calls for POSIX systems.
 */
#include "support/common/Listener.h"

#include <netinet/in.h>
#include <sys/socket.h>

namespace ondrima {

std::uint16_t ListenOnLoopback(platform::Socket& listener) {
    const int handle = listener.GetHandle();
    sockaddr_in local{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    auto* const address = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    // Port 0 asks the system for a free one, so getsockname comes last: it overwrites the zero
    // with the choice, in network byte order.
    if (bind(handle, address, size) || listen(handle, SOMAXCONN) || getsockname(handle, address, &size)) return 0;
    return ntohs(local.sin_port);
}

platform::Socket::Handle AcceptConnection(platform::Socket& listener) {
    return accept4(listener.GetHandle(), nullptr, nullptr, SOCK_CLOEXEC);
}

void ResetOnClose(platform::Socket& connection) {
    // Lingering for zero seconds makes close drop unsent data and send a reset.
    const linger atOnce{1, 0};
    setsockopt(connection.GetHandle(), SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
}

}  // namespace ondrima
