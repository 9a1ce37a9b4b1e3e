#pragma once

#include <optional>

#include "base/net/MakerServer.h"

namespace ondrima {

/// Asks the server, telling it the product's name and nothing else, and blocks until it has answered. Gives the
/// server's version if that is any other text than `version`. Without a host it throws MakerServer's YException that
/// names the setting; every other failure throws one and the same YException, for the user.
std::optional<YString> CheckForUpdate(const MakerServer& server, const YString& product, const YString& version);

}  // namespace ondrima
