#include "base/text/XmlZLib.h"

#include <array>

#include "base/core/YException.h"
#include "base/streams/YZLibStream.h"
#include "base/text/XmlBudget.h"
#include "base/text/XmlDocument.h"

namespace ondrima {
namespace {

/// Inflates the data once and keeps none of it. The parser holds several times what it reads, so what inflates beyond
/// the zlib stream's cap, or holds more elements or attributes than a document may, is refused before the parser holds
/// any of it.
void InflateToEnd(YStream& stream) {
    YZLibStream decompressor(stream, ZLibMode::Decompress);
    XmlBudget budget;
    std::array<std::uint8_t, 4096> block;
    for (int count = int{block.size()}; count == int{block.size()};) {
        count = decompressor.Read(block.data(), block.size());
        budget.CountBytes(std::span(block).first(count));
    }
}

bool TryLoadCompressed(YXmlItem& element, YStream& stream, std::int64_t start) {
    try {
        InflateToEnd(stream);
        stream.Seek(start, SeekOrigin::Start);
        YZLibStream decompressor(stream, ZLibMode::Decompress);
        return LoadXmlFromStream(element, decompressor);
    } catch (const YException&) {
        return false;
    }
}

}  // namespace

bool LoadXmlFromZLib(YXmlItem& element, YStream& stream) {
    const std::int64_t start = stream.GetPosition();
    if (TryLoadCompressed(element, stream, start)) return true;
    stream.Seek(start, SeekOrigin::Start);
    return LoadXmlFromStream(element, stream);
}

}  // namespace ondrima
