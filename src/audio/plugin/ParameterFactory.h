#pragma once

#include "base/core/YString.h"

namespace ondrima {

class AutomationOwner;
class ParameterBaseCustom;
class ParameterPanel;
class YPlugin;
struct YParameterInfo;

// These make automation adapters and append them to the plug-in, which numbers them afterwards. A record of a type that
// cannot be automated throws a YException, and the adapters made before it stay.

/// The order key of the plug-in's own parameters, which puts them behind an effect's.
inline constexpr int kCustomParameterOrderKey = 73;

/// One adapter for each exposed parameter of the effect: first the plain ones, then the compound ones. `panel` is where
/// the plug-in keeps its parameter panel, null while there is none; the place must outlive the adapters.
void CreateAutomationAdapters(AutomationOwner& plugin, YPlugin& effect, ParameterPanel* const* panel,
                              const YString& prefix = {});

/// The adapter for a record that belongs to the plug-in itself.
ParameterBaseCustom& CreateCustomAutomationAdapter(AutomationOwner& plugin, YParameterInfo& record,
                                                   const YString& prefix = {}, int orderKey = kCustomParameterOrderKey);

}  // namespace ondrima
