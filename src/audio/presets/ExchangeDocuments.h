#pragma once

// The documents that pass in the online exchange. Nothing here touches the network or a file.

#include <optional>

#include "base/text/YXmlItem.h"

namespace ondrima {

class YStream;

/// The most bytes of XML that a reply may hold: some thousands of presets.
inline constexpr int kMaxExchangeDocumentSize = 8 << 20;

/// Reads the hexadecimal text of a presets document, compressed or plain. Throws a YException unless the document is
/// whole and not empty, and has a name on every preset and folder.
YXmlItem ReadReceivedPresets(YStream& digits);

/// Removes the presets numbered below `localIndex`, which an earlier exchange has seen. Gives the index for next time.
int DropKnownPresets(YXmlItem& received, int localIndex);

/// A copy with only those of the user's own presets that have never been offered and have a name of their choosing;
/// nothing if there are none. Throws a YException for one without a name attribute.
std::optional<YXmlItem> ChoosePresetsToOffer(const YXmlItem& local);

/// Marks as offered each preset of `current` that `chosen`, the document the offer was chosen from, held without a mark
/// in the same folder. A preset saved since then stays to be offered the next time.
void MarkOfferedPresets(YXmlItem& current, const YXmlItem& chosen);

}  // namespace ondrima
