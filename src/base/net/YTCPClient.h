#pragma once

#include "base/net/YNetEntity.h"
#include "base/net/YSocketStream.h"

namespace ondrima {

/// A socket stream that connects to a server.
class YTCPClient : public YSocketStream {
public:
    using YSocketStream::YSocketStream;

    /// On a new socket. The host is a name or a dotted address.
    void ConnectTo(std::uint16_t port, const YString& host);
    /// Connects the open socket to `server`; a port of 0 keeps the one that it has.
    void Connect(std::uint16_t port);

    YNetEntity server;
};

}  // namespace ondrima
