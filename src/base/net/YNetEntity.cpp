/*
 * Turns a host's name into an IPv4 address, and an address into dotted text.
 */
#include "base/net/YNetEntity.h"

#include <array>
#include <bit>

#include "base/core/StringFormatter.h"
#include "base/core/YException.h"
#include "base/platform/Sockets.h"

namespace ondrima {

void YNetEntity::ResolveNetworkName(const YString& host) {
    std::optional<std::uint32_t> found = platform::ParseIPv4Address(host.ToUTF8());
    // Windows would take the empty name for this machine.
    if (!found && !host.IsEmpty()) found = platform::LookUpHost(host.ToUTF8());
    if (!found)
        throw YException(Format(Translate(u"Could not resolve network name \"{0}\"."), host), YErrorCode::Network);
    // Set only after success, so a failed lookup leaves the previous name and address together.
    name = host;
    address = *found;
}

YString FormatIPv4Address(std::uint32_t address) {
    const auto bytes = std::bit_cast<std::array<std::uint8_t, 4>>(address);
    return Format(u"{0}.{1}.{2}.{3}", int{bytes[0]}, int{bytes[1]}, int{bytes[2]}, int{bytes[3]});
}

}  // namespace ondrima
