#include "base/platform/Files.h"

#include <unistd.h>

#include "base/platform/FileSystem.h"
#include "base/platform/posix/NativePath.h"

namespace ondrima::platform {

std::FILE* OpenStdFile(const std::u16string& path, FileAccess access) {
    constexpr const char* kModes[] = {"rbe", "r+be", "w+be", "w+bxe"};
    // fopen would open a folder for reading, which Windows does not.
    if (GetEntryKind(path) == EntryKind::Folder) return nullptr;
    return std::fopen(ToNativePath(path).c_str(), kModes[static_cast<int>(access)]);
}

bool SeekFile(std::FILE* file, std::int64_t offset, int origin) {
    return fseeko(file, offset, origin) == 0;
}

std::int64_t GetFilePosition(std::FILE* file) {
    return ftello(file);
}

bool ResizeFile(std::FILE* file, std::int64_t size) {
    return ftruncate(fileno(file), size) == 0;
}

bool CommitToDisk(std::FILE* file) {
    return fsync(fileno(file)) == 0;
}

void WriteWideText(std::FILE* file, std::u16string_view text) {
    // Here a handle cannot mix wide and narrow output, and the terminal expects UTF-8.
    std::fputs(ToNativeText(text).c_str(), file);
}

}  // namespace ondrima::platform
