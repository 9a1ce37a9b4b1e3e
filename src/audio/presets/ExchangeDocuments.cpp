/*
 * Turns the hexadecimal text of a server's reply into a checked presets document, and selects by
 * the exchange index which presets travel. A received preset goes if its index is below the local
 * one, while a local preset is offered only as long as it has no index at all. Once an offer is
 * sent, MarkOfferedPresets gives the index 0 to what was on hand then, so that it is not chosen
 * again. The functions share no state, and saving is left to the caller.
 */
#include "audio/presets/ExchangeDocuments.h"

#include <algorithm>
#include <array>

#include "audio/presets/PresetDocument.h"
#include "audio/presets/PresetMerging.h"
#include "base/core/NameHashTable.h"
#include "base/core/Numbers.h"
#include "base/core/YException.h"
#include "base/net/HttpReplyHeader.h"
#include "base/streams/YHexaStream.h"
#include "base/streams/YMemoryStream.h"
#include "base/streams/YZLibStream.h"
#include "base/text/XmlDocument.h"
#include "base/text/XmlIterators.h"

namespace ondrima {
namespace {

/// A few compressed bytes can stand for gigabytes.
void CopyWithinLimit(YStream& source, YMemoryStream& destination) {
    std::array<std::uint8_t, 4096> chunk;
    for (int count; (count = source.Read(chunk.data(), chunk.size())) > 0;) {
        // The size is checked after each write, so the destination grows past the limit by one
        // chunk at most; exactly 8388608 bytes still pass.
        destination.Write(chunk.data(), count);
        if (destination.GetSize() > kMaxExchangeDocumentSize) ThrowHttpError(kReplyTooLargeMessage);
    }
    destination.Rewind();
}

YXmlItem ParseCompressedOrPlain(YMemoryStream& bytes) {
    try {
        YZLibStream decompressor(bytes, ZLibMode::Decompress);
        YMemoryStream inflated;
        CopyWithinLimit(decompressor, inflated);
        return LoadCompleteXml(inflated);
    } catch (const YException&) {
        // Text that is not zlib data fails above, perhaps after some bytes were taken, so the
        // second attempt has to start at the first byte again.
        bytes.Rewind();
        return LoadCompleteXml(bytes);
    }
}

/// A nameless one, once saved, would keep the preset window from opening.
void RequireNames(YXmlItem& document) {
    for (YXmlTreeIterator walk(document); const YXmlItem* item = walk.Next();) {
        if (item->IsNamed(kPresetElement)) item->GetRequiredAttribute(kPresetNameAttribute);
        if (item->IsNamed(kPresetFolderElement)) item->GetRequiredAttribute(kPresetFolderNameAttribute);
    }
}

bool IsBare(const YXmlItem& item) {
    return item.Attributes().empty() && item.GetSubItemCount() == 0;
}

bool IsWorthOffering(const YXmlItem& preset) {
    if (preset.FindAttribute(kExchangeIndexAttribute)) return false;
    // "Preset 3" is what the user leaves when they do not care.
    const YString name = preset.GetRequiredAttribute(kPresetNameAttribute);
    // The word counts anywhere and in either case: "Warm PRESET" is held back like "Preset 3".
    return !name.IsEmpty() && name.FindNoCase(u"preset") < 0;
}

/// Names that are missing are left out: a file saved meanwhile has not been checked.
NameHashTable<const YXmlItem*> IndexChildrenByName(const YXmlItem& folder, const YString& element,
                                                   const YString& nameAttribute) {
    // The table points into `folder`, which must outlive it and keep its children in place.
    NameHashTable<const YXmlItem*> index;
    for (const YXmlItem& item : folder.SubItems(element))
        if (const YString* name = item.FindAttribute(nameAttribute)) index.Add(*name, &item);
    return index;
}

}  // namespace

YXmlItem ReadReceivedPresets(YStream& digits) {
    YHexaStream decoder(digits);
    YMemoryStream bytes;
    CopyWithinLimit(decoder, bytes);
    YXmlItem document = ParseCompressedOrPlain(bytes);
    if (IsBare(document)) ThrowXmlWithoutElements();
    RequireNames(document);
    return document;
}

// With a local index of 5, received presets 3, 5 and 9 lose the 3 and the result is 10. A preset
// without an index counts as -1 and goes too, for a local index of 0 or more.
int DropKnownPresets(YXmlItem& received, int localIndex) {
    std::int64_t highest = 0;
    for (YXmlTreeIterator walk(received); const YXmlItem* item = walk.Next();) {
        if (!item->IsNamed(kPresetElement)) continue;
        const int index = SaturatingInt(item->GetAttributeInt64(kExchangeIndexAttribute, -1));
        // Comes before the removal, so presets that are already known still take part in the next
        // index.
        highest = std::max<std::int64_t>(highest, index);
        if (index < localIndex) walk.RemoveCurrent();
    }
    return SaturatingInt(highest + 1);
}

std::optional<YXmlItem> ChoosePresetsToOffer(const YXmlItem& local) {
    YXmlItem offer = local;
    bool any = false;
    for (YXmlTreeIterator walk(offer); const YXmlItem* item = walk.Next();) {
        if (!item->IsNamed(kPresetElement)) continue;
        if (IsWorthOffering(*item))
            any = true;
        else
            walk.RemoveCurrent();
    }
    if (!any) return std::nullopt;
    for (YXmlTreeIterator walk(offer); const YXmlItem* item = walk.Next();)
        if (item->IsNamed(kPresetFolderElement) && IsBare(*item)) walk.RemoveCurrent();
    return offer;
}

void MarkOfferedPresets(YXmlItem& current, const YXmlItem& chosen) {
    const auto presets = IndexChildrenByName(chosen, kPresetElement, kPresetNameAttribute);
    for (YXmlItem& preset : current.SubItems(kPresetElement)) {
        const YString* name = preset.FindAttribute(kPresetNameAttribute);
        if (!name || preset.FindAttribute(kExchangeIndexAttribute)) continue;
        // A preset that `chosen` held with an index was no part of the offer, so its namesake here
        // stays unmarked.
        if (const YXmlItem* const* then = presets.Find(*name); then && !(*then)->FindAttribute(kExchangeIndexAttribute))
            preset.SetAttribute(kExchangeIndexAttribute, u"0");
    }
    const auto folders = IndexChildrenByName(chosen, kPresetFolderElement, kPresetFolderNameAttribute);
    for (YXmlItem& folder : current.SubItems(kPresetFolderElement))
        if (const YString* name = folder.FindAttribute(kPresetFolderNameAttribute))
            if (const YXmlItem* const* then = folders.Find(*name)) MarkOfferedPresets(folder, **then);
}

}  // namespace ondrima
