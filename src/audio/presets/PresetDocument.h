#pragma once

// The document that holds all presets of one kind, and its file. No reader looks at the name of the root.
//
//     <Ondrimapresets>
//         <preset compressed="1" name="Air">78DA...</preset>
//         <Directory Name="Drums"> presets and folders, to any depth </Directory>
//     </Ondrimapresets>
//
// An uncompressed preset is itself its owner's settings element. The text of a compressed one is that whole element as
// a zlib-compressed document, in hexadecimal digits. Nothing here keeps state or takes a lock.

#include <functional>
#include <optional>
#include <vector>

#include "base/core/YException.h"
#include "base/text/YXmlItem.h"

namespace ondrima {

inline constexpr char16_t kPresetElement[] = u"preset";
inline constexpr char16_t kPresetNameAttribute[] = u"name";
inline constexpr char16_t kPresetFolderElement[] = u"Directory";
inline constexpr char16_t kPresetFolderNameAttribute[] = u"Name";

/// All presets below `folder`, in the order that preset indexes count: a folder's own presets, then its folders'.
std::vector<YXmlItem*> CollectPresetItems(YXmlItem& folder);

/// The index of `preset` in that order, or -1.
int FindPresetIndex(YXmlItem& root, const YXmlItem& preset);

bool IsPresetCompressed(const YXmlItem& preset);

/// Compresses the presets below `root` that are still plain, and counts them. It stops at a preset without a name and
/// then returns 0, so a file of nameless presets stays readable as it is.
int CompressPresets(YXmlItem& root);

/// An uncompressed copy. Throws a YException for damaged content.
YXmlItem DecodePresetItem(const YXmlItem& preset);

/// Drops the text, the sub-items and the compression. The other attributes stay, the name among them.
void EmptyPresetItem(YXmlItem& preset);

/// All of the file, or nothing if it is missing, blank or damaged.
std::optional<YXmlItem> TryToReadPresetsFile(const YString& path);

/// For a document that is to be written back. Only a missing or blank file gives an empty document, named `rootName`;
/// one that cannot be read throws a YException, so that it is never replaced by a part of itself.
YXmlItem OpenPresetsFile(const YString& path, const YString& rootName);

/// A presets file that would be too large to be read back, and was not written.
class PresetsFileTooLarge : public YException {
public:
    using YException::YException;
};

/// Writes the document as it is, creating the folder if need be. A failure throws and leaves the old file whole. A
/// document that would be too large for its reader throws PresetsFileTooLarge before anything is written, and before
/// `beforeWriting` is called.
void WritePresetsFile(const YXmlItem& document, const YString& path, const std::function<void()>& beforeWriting = {});

/// CompressPresets, then WritePresetsFile.
void SavePresetsFile(YXmlItem& document, const YString& path);

}  // namespace ondrima
