#pragma once

#include <memory>

#include "base/core/YList.h"
#include "base/text/YResourceItem.h"
#include "base/text/YXmlItem.h"

namespace ondrima {

/// Named resources: an XML index and one data block. The library carries one, and every style file is one.
/// Not synchronised.
///
/// Stored as three 32-bit little-endian numbers (0, the size of the index, the size of the data), the index as UTF-8,
/// plain or zlib-compressed, and the data. Under the index's `resources`, each element whose name begins with
/// "resource" gives an `id`, an `offset` and a `size` within the data, and may say that those bytes are `compressed`.
class YResourcePackage {
public:
    YResourcePackage() = default;
    YResourcePackage(const YResourcePackage&) = delete;
    YResourcePackage& operator=(const YResourcePackage&) = delete;

    /// Replaces the content; a null block is an empty one. An entry that is incomplete or lies outside the data throws,
    /// leaving those before it.
    void Assign(YXmlItem newIndex, YByteBuffer newData);
    /// The same with bytes that must outlive the package.
    void Attach(YXmlItem newIndex, std::span<const std::uint8_t> borrowedData);
    void Clear();

    /// True until an index has been read.
    bool IsEmpty() const { return index.GetSubItemCount() == 0 && index.Attributes().empty(); }

    /// The root of the index, where a style keeps its definition. The entries of the resources must stay in it.
    YXmlItem& GetIndex() { return index; }
    const YXmlItem& GetIndex() const { return index; }

    /// In the order of the index.
    std::span<const std::unique_ptr<YResourceItem>> Items() const { return items; }

    /// The first item with this id, ignoring the case of A to Z, rewound. Throws if there is none.
    YResourceItem& FindItem(const YString& id);

    /// Writes the package with its index compressed.
    void Save(YStream& stream) const;

private:
    void ParseResourceIndex();

    YXmlItem index;
    YByteBuffer ownedData;
    std::span<const std::uint8_t> data;
    YList<std::unique_ptr<YResourceItem>> items;
};

// Both readers clear the package first, and throw a YException unless the stream holds a whole package at its position.

/// Copies the package out of any stream.
void LoadResourcePackage(YResourcePackage& package, YStream& stream);

/// Copies nothing: the stream's bytes must outlive the package.
void LoadResourcePackageFromMemory(YResourcePackage& package, YMemoryStream& stream);

inline void WriteResourcePackage(const YResourcePackage& package, YStream& stream) {
    package.Save(stream);
}

}  // namespace ondrima
