/*
 * Carries out file operations through POSIX calls and std::filesystem, with paths first translated
 * by ToNativePath, drive letters included.
 */
#include "base/platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "base/platform/posix/NativePath.h"

namespace ondrima::platform {

EntryKind GetEntryKind(const std::u16string& path) {
    struct stat status;
    // Follows links, so a link whose target is gone counts as missing.
    if (stat(ToNativePath(path).c_str(), &status) != 0) return EntryKind::Missing;
    return S_ISDIR(status.st_mode) ? EntryKind::Folder : EntryKind::File;
}

bool IsLink(const std::u16string& path) {
    struct stat status;
    return lstat(ToNativePath(path).c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::vector<FolderEntry> ListFolder(const std::u16string& path, ListingEnd end) {
    std::vector<FolderEntry> entries;
    std::error_code error;
    // A folder that cannot be opened yields the end iterator at once, and a failed increment does
    // so later; neither throws.
    for (std::filesystem::directory_iterator entry(ToNativePath(path), error), past; entry != past;
         entry.increment(error)) {
        std::u16string name = FromNativeText(entry->path().filename().native());
        // FromNativeText gives an empty string for a name that it cannot convert; such an entry is
        // left out.
        if (name.empty()) continue;
        entries.push_back({std::move(name), entry->is_directory(error)});
        if (end == ListingEnd::FirstFolder && entries.back().isFolder) break;
    }
    return entries;
}

std::u16string GetDriveLetters() {
    return GetMountedDrives();
}

bool IsDriveReady(char16_t letter) {
    // With C mounted on /mnt/c, "C:" becomes "/mnt/c", which must be an existing folder.
    return GetEntryKind({letter, u':'}) == EntryKind::Folder;
}

std::u16string GetWorkingFolder() {
    std::error_code error;
    return FromNativeText(std::filesystem::current_path(error).native());
}

bool CreateFolder(const std::u16string& path) {
    // The process's umask narrows these permissions. Parent folders must exist already.
    return mkdir(ToNativePath(path).c_str(), 0777) == 0;
}

bool RemoveFolder(const std::u16string& path) {
    // rmdir refuses a symbolic link; unlinking removes the link and leaves its target alone.
    return IsLink(path) ? RemoveFile(path) : rmdir(ToNativePath(path).c_str()) == 0;
}

bool RemoveFile(const std::u16string& path) {
    return unlink(ToNativePath(path).c_str()) == 0;
}

bool RenameEntry(const std::u16string& from, const std::u16string& to) {
    // The flag makes the check and the renaming one step; a plain rename would replace an existing
    // file.
    return renameat2(AT_FDCWD, ToNativePath(from).c_str(), AT_FDCWD, ToNativePath(to).c_str(), RENAME_NOREPLACE) == 0;
}

bool MoveOverFile(const std::u16string& from, const std::u16string& to) {
    // Replacing needs write access to the folder, not to the old file. It fails between two file
    // systems.
    return std::rename(ToNativePath(from).c_str(), ToNativePath(to).c_str()) == 0;
}

}  // namespace ondrima::platform
