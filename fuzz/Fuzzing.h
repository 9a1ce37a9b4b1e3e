#pragma once

// What the fuzzers of XML documents share.

#include <cstdint>
#include <cstdlib>

#include "base/core/YException.h"
#include "base/streams/YMemoryStream.h"
#include "base/text/XmlDocument.h"
#include "base/text/YXmlStore.h"

namespace ondrima {

inline void Require(bool condition) {
    if (!condition) std::abort();
}

inline YXmlItem ParseAsFarAsPossible(const std::uint8_t* data, std::size_t size) {
    YXmlItem element;
    try {
        YMemoryStream stream(std::span(data, size));
        LoadXmlFromStream(element, stream);
    } catch (const YException&) {
        // What was read before the damage is as good an input.
    }
    return element;
}

}  // namespace ondrima
