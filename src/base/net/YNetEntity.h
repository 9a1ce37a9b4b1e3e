#pragma once

#include <cstdint>

#include "base/core/YString.h"

namespace ondrima {

/// The other end of a connection.
struct YNetEntity {
    /// Takes a dotted address as it is, and asks the resolver for any other name. The socket layer must be running.
    /// Throws a YException.
    void ResolveNetworkName(const YString& host);

    YString name;
    std::uint32_t address = 0;  ///< IPv4, in network byte order.
    std::uint16_t port = 0;
};

/// "127.0.0.1"
YString FormatIPv4Address(std::uint32_t address);

}  // namespace ondrima
