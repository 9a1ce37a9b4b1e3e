#include "base/text/YResourcePackage.h"

#include <algorithm>
#include <array>

#include "base/core/StringFormatter.h"
#include "base/core/YException.h"
#include "base/text/XmlDocument.h"
#include "base/text/XmlZLib.h"

namespace ondrima {
namespace {

using Bytes = std::span<const std::uint8_t>;

struct Header {
    std::int32_t indexSize;
    std::int32_t dataSize;
};

Header ReadHeader(YStream& stream) {
    stream.ReadNumber<std::int32_t>();  // Reserved.
    const Header header{stream.ReadNumber<std::int32_t>(), stream.ReadNumber<std::int32_t>()};
    if (header.indexSize < 0 || header.dataSize < 0) YStream::ThrowReadError();
    return header;
}

/// Not every stream knows its size, so the block grows only with the bytes that do arrive.
YByteBuffer ReadBlock(YStream& stream, int size) {
    YMemoryStream block;
    std::array<std::uint8_t, 4096> chunk;
    while (size > 0) {
        const int count = std::min<int>(size, chunk.size());
        stream.ReadExactly(chunk.data(), count);
        block.Write(chunk.data(), count);
        size -= count;
    }
    block.Shrink();
    return block.GetData();
}

Bytes Slice(Bytes bytes, std::int64_t offset, std::int64_t size) {
    if (offset < 0 || size < 0 || size > std::ssize(bytes) - offset) YStream::ThrowReadError();
    return bytes.subspan(offset, size);
}

YXmlItem ReadIndex(Bytes bytes) {
    YMemoryStream stream(bytes);
    YXmlItem index;
    if (!LoadXmlFromZLib(index, stream)) ThrowXmlWithoutElements();
    return index;
}

}  // namespace

void YResourcePackage::Assign(YXmlItem newIndex, YByteBuffer newData) {
    Clear();
    index = std::move(newIndex);
    ownedData = std::move(newData);
    if (ownedData) data = *ownedData;
    ParseResourceIndex();
}

void YResourcePackage::Attach(YXmlItem newIndex, Bytes borrowedData) {
    Clear();
    index = std::move(newIndex);
    data = borrowedData;
    ParseResourceIndex();
}

void YResourcePackage::Clear() {
    items.Clear();
    index.Clear();
    data = {};
    ownedData.reset();
}

void YResourcePackage::ParseResourceIndex() {
    for (const YXmlItem& entry : index.ObtainSubItem(u"resources").SubItems()) {
        if (!entry.GetName().ToLower().StartsWith(u"resource")) continue;
        const YString id = entry.GetRequiredAttribute(u"id");
        const bool compressed = entry.GetAttributeDefault(u"compressed").ToInteger() != 0;
        const std::int64_t size = entry.GetRequiredAttribute(u"size").ToInteger();
        const std::int64_t offset = entry.GetRequiredAttribute(u"offset").ToInteger();
        items.Append(std::make_unique<YResourceItem>(id, entry, Slice(data, offset, size), compressed));
    }
}

YResourceItem& YResourcePackage::FindItem(const YString& id) {
    const YString wanted = id.ToLower();
    for (const std::unique_ptr<YResourceItem>& item : items) {
        if (item->GetId().ToLower() != wanted) continue;
        item->stored.Rewind();
        return *item;
    }
    throw YException(Format(Translate(u"Cannot find requested resource ({0})."), id));
}

void YResourcePackage::Save(YStream& stream) const {
    YMemoryStream compressedIndex;
    SaveXmlToZLib(index, compressedIndex);
    stream.WriteNumber<std::int32_t>(0);
    stream.WriteNumber<std::int32_t>(static_cast<std::int32_t>(compressedIndex.GetSize()));
    stream.WriteNumber<std::int32_t>(static_cast<std::int32_t>(data.size()));
    stream.WriteBytes(compressedIndex.Bytes());
    stream.WriteBytes(data);
}

void LoadResourcePackage(YResourcePackage& package, YStream& stream) {
    package.Clear();
    const Header header = ReadHeader(stream);
    YXmlItem index = ReadIndex(*ReadBlock(stream, header.indexSize));
    package.Assign(std::move(index), ReadBlock(stream, header.dataSize));
}

void LoadResourcePackageFromMemory(YResourcePackage& package, YMemoryStream& stream) {
    package.Clear();
    const Header header = ReadHeader(stream);
    YXmlItem index = ReadIndex(Slice(stream.Bytes(), stream.GetPosition(), header.indexSize));
    stream.Seek(header.indexSize, SeekOrigin::Current);
    package.Attach(std::move(index), Slice(stream.Bytes(), stream.GetPosition(), header.dataSize));
}

}  // namespace ondrima
