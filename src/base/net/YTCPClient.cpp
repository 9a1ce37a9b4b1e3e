/*
 * Makes a connection from a host and a port, and turns a refusal into an exception.
 */
#include "base/net/YTCPClient.h"

#include "base/core/StringFormatter.h"
#include "base/core/YException.h"

namespace ondrima {

void YTCPClient::ConnectTo(std::uint16_t port, const YString& host) {
    // Must precede the lookup, because it starts the socket layer that the resolver needs.
    CreateSocket();
    server.ResolveNetworkName(host);
    Connect(port);
}

void YTCPClient::Connect(std::uint16_t port) {
    if (port != 0) server.port = port;
    if (ConnectSocket(server.address, server.port)) return;
    throw YException(Format(Translate(u"Could not connect to a TCP server (host {0}, port {1}, code {2})."),
                            FormatIPv4Address(server.address), int{server.port}, platform::Socket::kFailed),
                     YErrorCode::Network);
}

}  // namespace ondrima
