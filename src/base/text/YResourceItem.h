#pragma once

#include "base/streams/YMemoryStream.h"
#include "base/streams/YZLibStream.h"

namespace ondrima {

class YXmlItem;

/// One resource of a YResourcePackage. It has a single read position, so it serves one reader at a time.
class YResourceItem {
public:
    /// Borrows the element and the bytes.
    YResourceItem(YString resourceId, const YXmlItem& indexElement, std::span<const std::uint8_t> storedBytes,
                  bool isCompressed);

    const YString& GetId() const { return id; }
    bool IsCompressed() const { return compressed; }

    /// Its entry in the index, which may carry further attributes, such as a cursor's hot spot.
    const YXmlItem& GetElement() const { return element; }

    /// The content from its first byte, decompressed if need be.
    YStream& OpenStream();

    /// The content in place, from its first byte; it lives as long as the package. Throws for a compressed item.
    YMemoryStream& GetMemoryStream();

private:
    friend class YResourcePackage;

    YString id;
    const YXmlItem& element;
    bool compressed;
    YMemoryStream stored;
    YZLibStream decompressor;
};

}  // namespace ondrima
