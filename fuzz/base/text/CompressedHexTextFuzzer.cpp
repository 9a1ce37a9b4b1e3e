#include <cstdlib>

#include "base/core/YException.h"
#include "base/streams/YMemoryStream.h"
#include "base/text/CompressedHexText.h"
#include "base/text/YXmlItem.h"

namespace ondrima {
namespace {

/// Any text either loads or is refused with a YException.
void Load(const YXmlItem& element, bool compressed) {
    try {
        YMemoryStream target;
        LoadCompressedHexText(element, target, compressed);
    } catch (const YException&) {
    }
    try {
        std::uint8_t buffer[37];
        LoadCompressedHexBytes(element, buffer, sizeof buffer, compressed);
    } catch (const YException&) {
    }
}

void Fuzz(YMemoryStream& input) {
    YXmlItem element(u"Data", YString::FromNarrow(input.Chars()));
    Load(element, false);
    Load(element, true);

    for (const bool compress : {true, false}) {
        StoreCompressedHexText(element, input, compress);
        YMemoryStream loaded;
        LoadCompressedHexText(element, loaded, compress);
        if (loaded.Chars() != input.Chars()) std::abort();
    }
    // The text is now the digits of the input, which takes the mutated bytes themselves as far as zlib.
    Load(element, true);
}

}  // namespace
}  // namespace ondrima

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ondrima::YMemoryStream input(std::span(data, size));
    ondrima::Fuzz(input);
    return 0;
}
