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

/// Makes the entry point of a fuzzer of documents from `void function(YXmlItem& document)` in ondrima, which takes what
/// the input parses to, as far as it parses.
#define ONDRIMA_DOCUMENT_FUZZER(function)                                               \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        ondrima::YXmlItem document = ondrima::ParseAsFarAsPossible(data, size);         \
        ondrima::function(document);                                                    \
        return 0;                                                                       \
    }
