/*
 * Lets the value tests build an element from key and text pairs and look at a single attribute
 * that a value saves.
 */
#pragma once

#include <initializer_list>
#include <utility>

#include "base/text/YXmlItem.h"
#include "base/values/YStorable.h"
#include "support/common/Printers.h"

namespace ondrima {

inline YXmlItem ElementWith(std::initializer_list<std::pair<const char*, const char*>> attributes) {
    YXmlItem element(u"element");
    for (const auto& [key, text] : attributes) element.SetAttribute(key, text);
    return element;
}

/// What SaveXml writes into the attribute `key`.
inline YString Saved(const YStorable& value, const YString& key = u"value") {
    YXmlItem element;
    value.SaveXml(element);
    // The key has to be the value's id, or "value" if it has none; a missing attribute throws
    // instead of passing as an empty text.
    return element.GetRequiredAttribute(key);
}

}  // namespace ondrima
