#pragma once

// Sharing presets through the maker's server. User-interface thread, which an exchange blocks.

#include <functional>

#include "base/net/MakerServer.h"

namespace ondrima {

class YPresetManager;

inline constexpr int kExchangeSteps = 5;

/// Told of each step from 0, where a progress window would open, to kExchangeSteps. The text is translated.
using ExchangeProgress = std::function<void(int step, const YString& text)>;

/// Merges the server's new presets into the manager's file, uploads those of the user's own that have never been
/// offered, and gives the number of presets added. Whoever holds the document must read it again, whatever the outcome.
///
/// A failure throws a YException and leaves the file as it was, except that an exchange which the server did not answer
/// properly still counts as the last one. Without a host nothing at all is done, and the YException names the setting.
int RunOnlinePresetExchange(const YPresetManager& manager, const MakerServer& server,
                            const ExchangeProgress& progress = {});

/// What the user is told of an exchange that they asked for.
YString DescribeExchangeResult(int added);

/// For a preset window that opens. Exchanges if the manager takes part, the user's switch is still on and the last
/// exchange is older than the manager's interval; then gives true, even if the exchange failed. Never throws a
/// YException.
bool RunExchangeIfDue(const YPresetManager& manager, const ExchangeProgress& progress = {});

// The user's switch for the automatic exchange, "OnlinePresetExchange" in the configuration. It is off until they say.

bool IsOnlinePresetExchangeOn();
/// Stores the switch, and gives the manager its address or takes it away. Throws a YException if it cannot be stored.
void SetOnlinePresetExchange(YPresetManager& manager, bool on);
/// Brings the manager's address in line with the switch, which is stored as off if it is missing. Never throws.
void LoadOnlinePresetExchange(YPresetManager& manager);

}  // namespace ondrima
