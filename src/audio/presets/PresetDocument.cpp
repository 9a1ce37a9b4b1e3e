/*
 * Lists, compresses and decodes the presets of a document, and reads and writes its file. A
 * compressed preset is a shell with its name, a mark and hexadecimal text, and the presence of the
 * mark decides whether DecodePresetItem unpacks it. TryToReadPresetsFile turns a failure into no
 * document, while OpenPresetsFile lets it through, since its result may be written back. Writing
 * goes through WritePresetsFile, which checks the size before it touches the disk.
 */
#include "audio/presets/PresetDocument.h"

#include <algorithm>

#include "base/core/YException.h"
#include "base/streams/YFile.h"
#include "base/streams/YMemoryStream.h"
#include "base/text/CompressedHexText.h"
#include "base/text/XmlDocument.h"
#include "base/text/XmlIterators.h"
#include "base/text/XmlZLib.h"

namespace ondrima {
namespace {

constexpr char16_t kCompressedAttribute[] = u"compressed";

// If a folder holds preset A, a subfolder with preset B, and then preset C, the order is A, C, B.
void AppendPresets(YXmlItem& folder, std::vector<YXmlItem*>& presets) {
    for (YXmlItem& preset : folder.SubItems(kPresetElement)) presets.push_back(&preset);
    for (YXmlItem& subFolder : folder.SubItems(kPresetFolderElement)) AppendPresets(subFolder, presets);
}

YXmlItem Compressed(const YXmlItem& preset) {
    YMemoryStream bytes;
    SaveXmlToZLib(preset, bytes);

    YXmlItem compressed(preset.GetName());
    compressed.SetAttribute(kPresetNameAttribute, preset.GetRequiredAttribute(kPresetNameAttribute));
    compressed.SetAttributeBool(kCompressedAttribute, true);
    // The bytes are zlib data already, so they are only turned into digits; DecodePresetItem
    // passes the matching false.
    StoreCompressedHexText(compressed, bytes, /*compress=*/false);
    return compressed;
}

}  // namespace

std::vector<YXmlItem*> CollectPresetItems(YXmlItem& folder) {
    std::vector<YXmlItem*> presets;
    AppendPresets(folder, presets);
    return presets;
}

int FindPresetIndex(YXmlItem& root, const YXmlItem& preset) {
    const std::vector<YXmlItem*> presets = CollectPresetItems(root);
    // Compares addresses, so a copy with equal content is not found.
    const auto found = std::ranges::find(presets, &preset);
    return found == presets.end() ? -1 : static_cast<int>(found - presets.begin());
}

bool IsPresetCompressed(const YXmlItem& preset) {
    // Stored files rely on the attribute counting whatever its value is.
    return preset.FindAttribute(kCompressedAttribute) != nullptr;
}

int CompressPresets(YXmlItem& root) {
    int count = 0;
    for (YXmlTreeIterator walk(root); YXmlItem* item = walk.Next();) {
        if (!item->IsNamed(kPresetElement)) continue;
        // Has to precede Compressed, which throws for a preset without a name.
        if (!item->FindAttribute(kPresetNameAttribute)) return 0;
        if (IsPresetCompressed(*item)) continue;
        *item = Compressed(*item);
        ++count;
    }
    return count;
}

YXmlItem DecodePresetItem(const YXmlItem& preset) {
    if (!IsPresetCompressed(preset)) return preset;

    YMemoryStream bytes;
    LoadCompressedHexText(preset, bytes, /*compressed=*/false);
    YXmlItem decoded;
    // An empty element would pass for a preset, and reset its owner to the defaults.
    if (!LoadXmlFromZLib(decoded, bytes)) ThrowXmlWithoutElements();
    return decoded;
}

void EmptyPresetItem(YXmlItem& preset) {
    preset.ClearSubItems();
    preset.SetText({});
    // Otherwise DecodePresetItem would try to unpack the text that is gone.
    preset.RemoveAttribute(kCompressedAttribute);
}

std::optional<YXmlItem> TryToReadPresetsFile(const YString& path) {
    try {
        YXmlItem document;
        LoadXmlFile(document, path, XmlKind::PresetsFile);
        if (document.GetName().IsEmpty()) return std::nullopt;
        return document;
    } catch (const YException&) {
        return std::nullopt;
    }
}

YXmlItem OpenPresetsFile(const YString& path, const YString& rootName) {
    // Named in advance, so a missing file still gives a root.
    YXmlItem document(rootName);
    if (YFile::Exists(path)) LoadXmlFile(document, path, XmlKind::PresetsFile);
    return document;
}

void WritePresetsFile(const YXmlItem& document, const YString& path, const std::function<void()>& beforeWriting) {
    RefusingWith<PresetsFileTooLarge>(u"The presets file would grow too large to be read again, so the change was not "
                                      u"saved. Delete some presets to make room.",
                                      [&] { CheckXmlReadsBack(document, XmlKind::PresetsFile); });
    // Runs after the size check and before the disk is touched, so a refused document causes no
    // call, and a throw from it leaves the old file alone.
    if (beforeWriting) beforeWriting();
    YFile::CreatePath(ExtractFileDirectory(path));
    SaveXmlFile(document, path);
}

void SavePresetsFile(YXmlItem& document, const YString& path) {
    CompressPresets(document);
    WritePresetsFile(document, path);
}

}  // namespace ondrima
