#pragma once

#include <string>
#include <vector>

/// Names on disk. A function that fails returns false and leaves the reason in the thread's last error. Any thread.
namespace ondrima::platform {

enum class EntryKind { Missing, File, Folder };

struct FolderEntry {
    std::u16string name;
    bool isFolder = false;
};

/// A link counts as what it leads to.
EntryKind GetEntryKind(const std::u16string& path);

/// Whether the path names a symbolic link or a junction.
bool IsLink(const std::u16string& path);

enum class ListingEnd { Last, FirstFolder };

/// Everything in the folder but "." and "..", in the system's order, up to `end`; nothing if it cannot be read.
std::vector<FolderEntry> ListFolder(const std::u16string& path, ListingEnd end = ListingEnd::Last);

/// The drive letters, in the system's order.
std::u16string GetDriveLetters();

/// False for an unknown letter and for a drive without a medium.
bool IsDriveReady(char16_t letter);

std::u16string GetWorkingFolder();

bool CreateFolder(const std::u16string& path);

/// Removes an empty folder, or a link to any folder.
bool RemoveFolder(const std::u16string& path);

/// Removes the file even if it is write-protected.
bool RemoveFile(const std::u16string& path);

/// Fails if the new name is taken.
bool RenameEntry(const std::u16string& from, const std::u16string& to);

/// Puts the file in the place of `to` in one step, even if that is write-protected.
bool MoveOverFile(const std::u16string& from, const std::u16string& to);

}  // namespace ondrima::platform
