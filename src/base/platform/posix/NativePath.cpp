/*
 * Translates between UTF-16 paths, which may start with a drive letter, and the system's narrow
 * strings. MountDrive fills a table of letters and folders, and ToNativePath looks it up through
 * ResolveDrive before converting. The mutex guards that table for all who use it.
 */
#include "base/platform/posix/NativePath.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <mutex>

namespace ondrima::platform {
namespace {

std::mutex drivesMutex;
std::map<char16_t, std::u16string> drives;

std::u16string ResolveDrive(std::u16string_view path) {
    if (path.size() >= 2 && path[1] == u':') {
        const std::lock_guard lock(drivesMutex);
        // With D on /mnt/d, "D:\a" ends up as "/mnt/d//a", where the doubled slash counts as one.
        // The letter's case matters, and an unmounted one leaves the path unchanged.
        if (const auto drive = drives.find(path[0]); drive != drives.end())
            return drive->second + u'/' + std::u16string(path.substr(2));
    }
    return std::u16string(path);
}

}  // namespace

std::string ToNativeText(std::u16string_view text) {
    try {
        return std::filesystem::path(text).string();
    } catch (const std::filesystem::filesystem_error&) {
        return {};
    }
}

std::u16string FromNativeText(std::string_view text) {
    try {
        return std::filesystem::path(text).u16string();
    } catch (const std::filesystem::filesystem_error&) {
        return {};
    }
}

std::string ToNativePath(std::u16string_view path) {
    std::string native = ToNativeText(ResolveDrive(path));
    // Trailing slashes go too, since "link/" would make lstat follow the link; a lone "/" stays.
    std::ranges::replace(native, '\\', '/');
    while (native.size() > 1 && native.back() == '/') native.pop_back();
    return native;
}

void MountDrive(char16_t letter, std::u16string_view folder) {
    const std::lock_guard lock(drivesMutex);
    if (folder.empty())
        drives.erase(letter);
    else
        drives[letter] = folder;
}

std::u16string GetMountedDrives() {
    const std::lock_guard lock(drivesMutex);
    std::u16string letters;
    // The map is sorted, so the letters come in ascending order.
    for (const auto& [letter, folder] : drives) letters += letter;
    return letters;
}

}  // namespace ondrima::platform
