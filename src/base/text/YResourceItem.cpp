#include "base/text/YResourceItem.h"

#include "base/core/YException.h"

namespace ondrima {

YResourceItem::YResourceItem(YString resourceId, const YXmlItem& indexElement,
                             std::span<const std::uint8_t> storedBytes, bool isCompressed)
    : id(std::move(resourceId)), element(indexElement), compressed(isCompressed), stored(storedBytes) {}

YStream& YResourceItem::OpenStream() {
    stored.Rewind();
    if (!compressed) return stored;
    decompressor.Initialize(&stored, ZLibMode::Decompress);
    return decompressor;
}

YMemoryStream& YResourceItem::GetMemoryStream() {
    if (compressed) throw YException(Translate(u"Attempt to attach compressed resource using memory-stream."));
    stored.Rewind();
    return stored;
}

}  // namespace ondrima
