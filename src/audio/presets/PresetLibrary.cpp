#include "audio/presets/PresetLibrary.h"

#include "audio/presets/PresetDocument.h"
#include "base/core/StringFormatter.h"
#include "base/core/YException.h"
#include "base/streams/SaveFile.h"
#include "base/streams/YFile.h"
#include "base/streams/YMemoryStream.h"
#include "base/streams/YStdFileStream.h"
#include "base/text/XmlBudget.h"
#include "base/text/XmlDocument.h"

namespace ondrima {
namespace {

void CheckFolderNames(const YXmlItem& folder) {
    for (const YXmlItem& inner : folder.SubItems(kPresetFolderElement)) {
        inner.GetRequiredAttribute(kPresetFolderNameAttribute);
        CheckFolderNames(inner);
    }
}

void CheckDepth(const YXmlItem& item, int depth) {
    if (depth >= kMaxXmlDepth) throw YException(Translate(kXmlTooDeepMessage));
    for (const YXmlItem& inner : item.SubItems()) CheckDepth(inner, depth + 1);
}

/// Gives the folder that it was in.
YXmlItem* RemoveIfFound(YXmlItem* item) {
    YXmlItem* parent = item ? item->GetParent() : nullptr;
    if (parent) parent->RemoveSubItem(*item);
    return parent;
}

YString FindNameForDamagedCopy(const YString& path) {
    YString name = path + ".damaged";
    for (int number = 2; YFile::Exists(name); ++number) name = Format(u"{0}.damaged{1}", path, number);
    return name;
}

}  // namespace

void CheckPresetFolders(const YXmlItem& folder) {
    CheckFolderNames(folder);
    CheckDepth(folder, folder.GetDepth());
}

PresetLibrary::PresetLibrary(YString filePath, YString newRootName)
    : path(std::move(filePath)), rootName(std::move(newRootName)), document(rootName) {}

void PresetLibrary::Open() {
    try {
        Reading reading = Read();
        document = std::move(reading.document);
        damagedBytes = std::move(reading.damagedBytes);
        if (reading.newlyCompressed > 0 && damagedBytes.empty()) Save();
    } catch (const YException&) {
        // The user hears of it with their first change, which meets the same failure.
    }
}

PresetLibrary::Reading PresetLibrary::Read() const {
    Reading reading{.document = YXmlItem(rootName)};
    if (YFile::Exists(path)) {
        // In two steps, because a file that is only out of reach for a moment must not pass for a damaged one.
        YStdFileStream file(path, FileMode::Read);
        XmlBudget::CheckSize(file.GetSize(), XmlKind::PresetsFile);
        YMemoryStream bytes;
        CopyStream(file, bytes);
        bytes.Seek(0, SeekOrigin::Start);
        try {
            LoadXmlFromStream(reading.document, bytes, XmlKind::PresetsFile);
        } catch (const XmlTooLarge&) {
            // What was read of it is a part only: a change would write that part over the presets that it lacks.
            throw;
        } catch (const YException&) {
            reading.damagedBytes = bytes.Chars();
        }
    }
    // A location knows a preset by its compressed form, so that is the form in which each change must find them.
    reading.newlyCompressed = CompressPresets(reading.document);
    for (const Change& change : unsaved) {
        change(reading.document);
        CompressPresets(reading.document);
    }
    return reading;
}

YXmlItem& PresetLibrary::Make(Change change) {
    Reading reading = Read();
    CheckPresetFolders(reading.document);
    document = reading.document;
    damagedBytes = std::move(reading.damagedBytes);

    try {
        YXmlItem* changed = change(document);
        if (!changed) throw YException(Translate(u"The preset or folder has been changed or deleted in the meantime."));
        CheckPresetFolders(document);
        unsaved.push_back(std::move(change));
        return *changed;
    } catch (...) {
        document = std::move(reading.document);
        throw;
    }
}

YXmlItem& PresetLibrary::AddPreset(const FolderLocation& folder, const YXmlItem& preset) {
    return Make([=](YXmlItem& root) { return &folder.FindNearest(root).AddSubItem(preset); });
}

YXmlItem& PresetLibrary::ReplacePreset(const PresetLocation& preset, const YXmlItem& replacement) {
    return Make([=](YXmlItem& root) {
        YXmlItem* found = preset.Find(root);
        if (found) *found = replacement;
        return found;
    });
}

void PresetLibrary::DeletePreset(const PresetLocation& preset) {
    Make([=](YXmlItem& root) { return RemoveIfFound(preset.Find(root)); });
}

YXmlItem& PresetLibrary::AddFolder(const FolderLocation& parent, const YString& name) {
    return Make([=](YXmlItem& root) {
        YXmlItem& folder = parent.FindNearest(root).AddSubItem(kPresetFolderElement);
        folder.SetAttribute(kPresetFolderNameAttribute, name);
        return &folder;
    });
}

YXmlItem& PresetLibrary::RenameFolder(const FolderLocation& folder, const YString& name) {
    return Make([=](YXmlItem& root) {
        YXmlItem* found = folder.Find(root);
        if (found) found->SetAttribute(kPresetFolderNameAttribute, name);
        return found;
    });
}

void PresetLibrary::DeleteFolder(const FolderLocation& folder) {
    Make([=](YXmlItem& root) { return RemoveIfFound(folder.Find(root)); });
}

void PresetLibrary::ReplaceFolderContents(const FolderLocation& folder, const YXmlItem& source) {
    Make([=](YXmlItem& root) {
        YXmlItem* found = folder.Find(root);
        if (!found) return found;
        found->ClearSubItems();
        found->CopyTree(source);
        return found;
    });
}

void PresetLibrary::Save() {
    CompressPresets(document);
    try {
        WritePresetsFile(document, path, [&] { KeepDamagedFile(); });
    } catch (const PresetsFileTooLarge&) {
        // The file could never take these changes, and the next ones would meet them again, a deletion too. What is
        // shown is what the file holds, or without it nothing that it may lack.
        unsaved.clear();
        try {
            document = Read().document;
        } catch (const YException&) {
            document = YXmlItem(rootName);
        }
        throw;
    }
    unsaved.clear();
}

void PresetLibrary::KeepDamagedFile() {
    if (damagedBytes.empty()) return;
    SaveFileSafely(FindNameForDamagedCopy(path),
                   [&](YStream& copy) { copy.Write(damagedBytes.data(), static_cast<int>(damagedBytes.size())); });
    damagedBytes.clear();
}

}  // namespace ondrima
