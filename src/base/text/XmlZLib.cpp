#include "base/text/XmlZLib.h"

#include <array>

#include "base/core/YException.h"
#include "base/streams/YZLibStream.h"
#include "base/text/XmlBudget.h"
#include "base/text/XmlDocument.h"

namespace ondrima {
namespace {

/// Inflates the data once and keeps none of it. The parser holds several times what it reads, so what inflates beyond
/// the zlib stream's cap is refused before the parser holds any of it: false for that or for data that is not
/// compressed. A document that costs more than a document may is refused as such: throws.
bool InflatesWithinBudget(YStream& stream) {
    XmlBudget budget;
    std::array<std::uint8_t, 4096> block;
    try {
        YZLibStream decompressor(stream, ZLibMode::Decompress);
        for (int count = int{block.size()}; count == int{block.size()};) {
            count = decompressor.Read(block.data(), block.size());
            budget.CountBytes(std::span(block).first(count));
        }
    } catch (const XmlTooLarge&) {
        throw;
    } catch (const YException&) {
        return false;
    }
    return true;
}

bool TryLoadCompressed(YXmlItem& element, YStream& stream, std::int64_t start) {
    if (!InflatesWithinBudget(stream)) return false;
    try {
        stream.Seek(start, SeekOrigin::Start);
        YZLibStream decompressor(stream, ZLibMode::Decompress);
        return LoadXmlFromStream(element, decompressor);
    } catch (const XmlTooLarge&) {
        throw;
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
