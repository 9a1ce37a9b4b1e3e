#include "base/platform/FileSystem.h"

#include <windows.h>

#include <memory>

#include "base/platform/windows/WideText.h"

namespace ondrima::platform {
namespace {

/// 0 if the system does not tell.
DWORD GetReparseTag(const std::u16string& path) {
    const HANDLE handle =
        CreateFileW(AsWide(path), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return 0;
    FILE_ATTRIBUTE_TAG_INFO info{};
    GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &info, sizeof info);
    CloseHandle(handle);
    return info.ReparseTag;
}

bool HasAttribute(DWORD attributes, DWORD attribute) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & attribute);
}

/// Another instance that reads the file, or a virus scanner, holds it for a moment only.
bool MoveOverBusyFile(const std::u16string& from, const std::u16string& to) {
    constexpr int kAttempts = 25;
    constexpr DWORD kPauseMilliseconds = 10;
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(AsWide(from), AsWide(to), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
        const bool busy = GetLastError() == ERROR_ACCESS_DENIED || GetLastError() == ERROR_SHARING_VIOLATION;
        if (!busy || attempt == kAttempts) return false;
        Sleep(kPauseMilliseconds);
    }
}

}  // namespace

EntryKind GetEntryKind(const std::u16string& path) {
    const DWORD attributes = GetFileAttributesW(AsWide(path));
    if (attributes == INVALID_FILE_ATTRIBUTES) return EntryKind::Missing;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? EntryKind::Folder : EntryKind::File;
}

bool IsLink(const std::u16string& path) {
    if (!HasAttribute(GetFileAttributesW(AsWide(path)), FILE_ATTRIBUTE_REPARSE_POINT)) return false;
    // Folders kept in a cloud are reparse points too, but lead nowhere else.
    const DWORD tag = GetReparseTag(path);
    return tag == 0 || IsReparseTagNameSurrogate(tag);
}

std::vector<FolderEntry> ListFolder(const std::u16string& path, ListingEnd end) {
    WIN32_FIND_DATAW found;
    const HANDLE handle = FindFirstFileW(AsWide(path + (path.ends_with(u'/') ? u"*" : u"/*")), &found);
    if (handle == INVALID_HANDLE_VALUE) return {};
    const std::unique_ptr<void, decltype(&FindClose)> search(handle, FindClose);

    std::vector<FolderEntry> entries;
    do {
        std::u16string name = FromWide(found.cFileName);
        if (name == u"." || name == u"..") continue;
        entries.push_back({std::move(name), HasAttribute(found.dwFileAttributes, FILE_ATTRIBUTE_DIRECTORY)});
        if (end == ListingEnd::FirstFolder && entries.back().isFolder) break;
    } while (FindNextFileW(search.get(), &found));
    return entries;
}

std::u16string GetDriveLetters() {
    const DWORD present = GetLogicalDrives();
    std::u16string letters;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        if (present >> (letter - u'A') & 1) letters += letter;
    return letters;
}

bool IsDriveReady(char16_t letter) {
    const wchar_t root[] = {letter, L':', L'\\', 0};
    return GetVolumeInformationW(root, nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0);
}

std::u16string GetWorkingFolder() {
    std::u16string folder(MAX_PATH, 0);
    for (;;) {
        // Where the buffer is too small, the result is the size that it needs.
        const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), AsWideBuffer(folder));
        const bool fitted = length < folder.size();
        folder.resize(length);
        if (fitted) return folder;
    }
}

bool CreateFolder(const std::u16string& path) {
    return CreateDirectoryW(AsWide(path), nullptr);
}

bool RemoveFolder(const std::u16string& path) {
    return RemoveDirectoryW(AsWide(path));
}

bool RemoveFile(const std::u16string& path) {
    SetFileAttributesW(AsWide(path), FILE_ATTRIBUTE_NORMAL);
    return DeleteFileW(AsWide(path));
}

bool RenameEntry(const std::u16string& from, const std::u16string& to) {
    return MoveFileW(AsWide(from), AsWide(to));
}

bool MoveOverFile(const std::u16string& from, const std::u16string& to) {
    const DWORD attributes = GetFileAttributesW(AsWide(to));
    const bool writeProtected = HasAttribute(attributes, FILE_ATTRIBUTE_READONLY);
    if (writeProtected) SetFileAttributesW(AsWide(to), FILE_ATTRIBUTE_NORMAL);
    if (MoveOverBusyFile(from, to)) return true;

    const DWORD reason = GetLastError();
    if (writeProtected) SetFileAttributesW(AsWide(to), attributes);
    SetLastError(reason);
    return false;
}

}  // namespace ondrima::platform
