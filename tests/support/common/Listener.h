#pragma once

// The calls that only a server needs. posix/ and windows/ implement them.

#include "base/platform/Sockets.h"

namespace ondrima {

/// Makes the socket listen on a free port of 127.0.0.1, and gives the port; 0 if that fails.
std::uint16_t ListenOnLoopback(platform::Socket& listener);

/// Waits for a connection.
platform::Socket::Handle AcceptConnection(platform::Socket& listener);

/// Closing the socket will reset its connection instead of ending it.
void ResetOnClose(platform::Socket& connection);

}  // namespace ondrima
