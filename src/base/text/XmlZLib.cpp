#include "base/text/XmlZLib.h"

#include "base/core/YException.h"
#include "base/streams/YZLibStream.h"
#include "base/text/XmlDocument.h"

namespace ondrima {
namespace {

bool TryLoadCompressed(YXmlItem& element, YStream& stream) {
    try {
        YZLibStream decompressor(stream, ZLibMode::Decompress);
        return LoadXmlFromStream(element, decompressor);
    } catch (const YException&) {
        return false;
    }
}

}  // namespace

bool LoadXmlFromZLib(YXmlItem& element, YStream& stream) {
    const std::int64_t start = stream.GetPosition();
    if (TryLoadCompressed(element, stream)) return true;
    stream.Seek(start, SeekOrigin::Start);
    return LoadXmlFromStream(element, stream);
}

}  // namespace ondrima
