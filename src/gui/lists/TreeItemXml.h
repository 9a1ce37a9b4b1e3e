#pragma once

#include <cstdint>

#include "base/text/YXmlItem.h"

namespace ondrima {

/// Reads an <item> of a tree's description or of its saved state. Only the low eight bits of the number count.
inline bool ReadTreeItemSwitch(const YXmlItem& item, const YString& key, bool fallback) {
    return static_cast<std::uint8_t>(item.GetAttributeInt(key, fallback)) != 0;
}

}  // namespace ondrima
