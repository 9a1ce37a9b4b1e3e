#pragma once

// Taking in presets from elsewhere. Presets and folders are known by their names, in any case.

#include "base/text/YXmlItem.h"

namespace ondrima {

/// On a preset, the exchange that brought it; the user's own have none until they have been offered. On the root, how
/// far the server's presets have been taken.
inline constexpr char16_t kExchangeIndexAttribute[] = u"ExchangeIndex";

/// Copies the presets whose names are new in their folder, marks them with `exchangeIndex` and counts them. Nothing
/// that `destination` holds is changed. A preset or folder without a name throws; what was copied until then stays.
int MergePresetTrees(YXmlItem& destination, const YXmlItem& source, int exchangeIndex);

/// The same on two files, both of which must be readable. The first is written only if it has gained presets.
int MergePresetFiles(const YString& destinationPath, const YString& sourcePath, int exchangeIndex);

/// Marks all presets below `folder` or, without `overwrite`, those that have no mark yet. Returns their number.
int SetExchangeIndex(YXmlItem& folder, bool overwrite, const YString& value);

}  // namespace ondrima
