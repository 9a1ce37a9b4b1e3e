#pragma once

// The attributes that the <item> elements of a tree's description and of its saved state share.

#include <cstdint>

#include "base/text/YXmlItem.h"
#include "gui/controls/YControlType.h"

namespace ondrima {

/// Only the low eight bits of the number count.
inline bool ReadTreeItemSwitch(const YXmlItem& item, const YString& key, bool fallback) {
    return static_cast<std::uint8_t>(item.GetAttributeInt(key, fallback)) != 0;
}

/// Only the low two bits count, and 3 is checked.
inline YCheckBoxState ReadTreeItemCheck(const YXmlItem& item) {
    const int bits = item.GetAttributeInt("check") & 3;
    return bits == 3 ? YCheckBoxState::On : static_cast<YCheckBoxState>(bits);
}

}  // namespace ondrima
