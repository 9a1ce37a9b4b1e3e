#pragma once

#include <string>
#include <string_view>

namespace ondrima::platform {

// Both give the empty text for a malformed one, which then names no file.
std::string ToNativeText(std::u16string_view text);
std::u16string FromNativeText(std::string_view text);

/// The path as the kernel wants it: UTF-8, slashes only and none at the end, a mounted drive replaced by its folder.
std::string ToNativePath(std::u16string_view path);

/// There are no drives here until a test makes a folder stand in for one. An empty folder takes the drive away again.
void MountDrive(char16_t letter, std::u16string_view folder);

/// In alphabetical order.
std::u16string GetMountedDrives();

}  // namespace ondrima::platform
