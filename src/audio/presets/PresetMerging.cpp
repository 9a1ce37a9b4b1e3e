/*
 * Merges one tree of presets into another by name, level by level. At each level the new presets
 * are copied first; then a folder that has a namesake is merged into it by recursion, and one that
 * has none is copied whole. What is copied gets the exchange index, and the counts add up on the
 * way back to decide whether a file is written.
 */
#include "audio/presets/PresetMerging.h"

#include "audio/presets/PresetDocument.h"
#include "base/core/NameHashTable.h"
#include "base/text/XmlDocument.h"

namespace ondrima {
namespace {

/// Taken before anything is copied, so that namesakes within the source all get in.
NameHashTable<YXmlItem*> IndexByName(YXmlItem& folder, const YString& element, const YString& nameAttribute) {
    NameHashTable<YXmlItem*> index;
    for (YXmlItem& item : folder.SubItems(element)) index.Add(item.GetRequiredAttribute(nameAttribute), &item);
    return index;
}

int MergePresets(YXmlItem& destination, const YXmlItem& source, int exchangeIndex) {
    const auto known = IndexByName(destination, kPresetElement, kPresetNameAttribute);
    int added = 0;
    for (const YXmlItem& preset : source.SubItems(kPresetElement)) {
        if (known.Find(preset.GetRequiredAttribute(kPresetNameAttribute))) continue;
        destination.AddSubItem(preset).SetAttributeInt(kExchangeIndexAttribute, exchangeIndex);
        ++added;
    }
    return added;
}

int MergeFolders(YXmlItem& destination, const YXmlItem& source, int exchangeIndex) {
    const auto known = IndexByName(destination, kPresetFolderElement, kPresetFolderNameAttribute);
    int added = 0;
    for (const YXmlItem& folder : source.SubItems(kPresetFolderElement)) {
        // A namesake keeps its own presets and marks. A folder copied whole has the marks it came
        // with overwritten.
        if (YXmlItem* const* namesake = known.Find(folder.GetRequiredAttribute(kPresetFolderNameAttribute)))
            added += MergePresetTrees(**namesake, folder, exchangeIndex);
        else
            added += SetExchangeIndex(destination.AddSubItem(folder), true, YString::FromInteger(exchangeIndex));
    }
    return added;
}

}  // namespace

int MergePresetTrees(YXmlItem& destination, const YXmlItem& source, int exchangeIndex) {
    // A statement of its own, since the operands of a sum have no fixed order of evaluation:
    // presets go in before folders.
    const int addedHere = MergePresets(destination, source, exchangeIndex);
    return addedHere + MergeFolders(destination, source, exchangeIndex);
}

int MergePresetFiles(const YString& destinationPath, const YString& sourcePath, int exchangeIndex) {
    YXmlItem destination("presets");  // A blank file brings no name of its own.
    YXmlItem source;
    LoadXmlFile(destination, destinationPath, XmlKind::PresetsFile);
    LoadXmlFile(source, sourcePath, XmlKind::PresetsFile);

    // This works in memory, so a throw for a missing name leaves the destination file as it was.
    const int added = MergePresetTrees(destination, source, exchangeIndex);
    // Folders that arrive without presets add nothing to the count, so they alone cause no write.
    if (added > 0) WritePresetsFile(destination, destinationPath);
    return added;
}

int SetExchangeIndex(YXmlItem& folder, bool overwrite, const YString& value) {
    int marked = 0;
    for (YXmlItem* preset : CollectPresetItems(folder)) {
        // Presence is what counts here: an empty mark is kept too.
        if (!overwrite && preset->FindAttribute(kExchangeIndexAttribute)) continue;
        preset->SetAttribute(kExchangeIndexAttribute, value);
        ++marked;
    }
    return marked;
}

}  // namespace ondrima
