#pragma once

// The online exchange, with a progress window over that of `parent`. Any handler may run meanwhile, so the parent may
// be gone afterwards. User-interface thread only.

namespace ondrima {

class YControl;
class YPresetManager;

/// RunOnlinePresetExchange with the configured server, whether the automatic exchange is on or not.
int ExchangePresetsNow(const YPresetManager& manager, YControl& parent);

/// RunExchangeIfDue. No window shows unless it is.
bool ExchangePresetsIfDue(const YPresetManager& manager, YControl& parent);

}  // namespace ondrima
