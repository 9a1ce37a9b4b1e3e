#pragma once

#include <functional>
#include <string>
#include <vector>

#include "audio/presets/PresetLocation.h"

namespace ondrima {

/// A presets file while the user edits it. Other instances write the same file, so each change is made to the file as
/// it is at that moment, never to an older copy. A change that could not be saved is kept, and is made again on every
/// reading until a save succeeds.
///
/// Reading or changing replaces the document, even when it then throws: elements must be found again afterwards.
class PresetLibrary {
public:
    /// Empty until it is read. `newRootName` is for a file that has to be started.
    PresetLibrary(YString filePath, YString newRootName);
    PresetLibrary(PresetLibrary&&) = default;

    /// Reads the file, and writes it back if some of its presets were not compressed yet. Of a damaged file it takes
    /// what can be read, and leaves the file alone. Throws no YException.
    void Open();

    YXmlItem& GetDocument() { return document; }

    // The changes, which Save is to follow. Each throws a YException, and is not made, if the file cannot be opened or
    // what the change concerns is gone. What is added to a folder that is gone goes into the nearest that is left.

    YXmlItem& AddPreset(const FolderLocation& folder, const YXmlItem& preset);
    YXmlItem& ReplacePreset(const PresetLocation& preset, const YXmlItem& replacement);
    void DeletePreset(const PresetLocation& preset);
    YXmlItem& AddFolder(const FolderLocation& parent, const YString& name);
    // These two are not for the top level.
    YXmlItem& RenameFolder(const FolderLocation& folder, const YString& name);
    void DeleteFolder(const FolderLocation& folder);
    /// Puts the sub-items of `source` in place of the folder's. Also throws if CheckPresetFolders does.
    void ReplaceFolderContents(const FolderLocation& folder, const YXmlItem& source);

    /// A damaged file is first copied to "<file>.damaged", with a number added if that exists. Changes that would
    /// make the file too large to be read are undone, all that are not saved, and the document becomes what the file
    /// holds; it throws PresetsFileTooLarge, and copies no damaged file.
    void Save();

private:
    /// Gives the element that it made or changed, or the folder that lost one; null, having done nothing, if what it
    /// concerns is gone.
    using Change = std::function<YXmlItem*(YXmlItem& document)>;

    struct Reading {
        YXmlItem document;
        int newlyCompressed = 0;
        std::string damagedBytes{};  ///< The whole file, if it could not be parsed.
    };

    Reading Read() const;
    YXmlItem& Make(Change change);
    void KeepDamagedFile();

    YString path;
    YString rootName;
    YXmlItem document;
    std::string damagedBytes;
    std::vector<Change> unsaved;
};

/// Throws a YException if a folder below `folder` has no name, or the document is nested too deeply to be written.
void CheckPresetFolders(const YXmlItem& folder);

}  // namespace ondrima
