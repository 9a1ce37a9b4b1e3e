#include "base/platform/Files.h"

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include "base/platform/windows/WideText.h"

namespace ondrima::platform {

std::FILE* OpenStdFile(const std::u16string& path, FileAccess access) {
    constexpr int kFlags[] = {_O_RDONLY, _O_RDWR, _O_RDWR | _O_CREAT | _O_TRUNC, _O_RDWR | _O_CREAT | _O_EXCL};
    const int flags = kFlags[static_cast<int>(access)] | _O_BINARY | _O_NOINHERIT;
    const int descriptor = _wsopen(AsWide(path), flags, _SH_DENYNO, _S_IREAD | _S_IWRITE);
    if (descriptor < 0) return nullptr;
    std::FILE* file = _fdopen(descriptor, access == FileAccess::Read ? "rb" : "r+b");
    if (!file) _close(descriptor);
    return file;
}

bool SeekFile(std::FILE* file, std::int64_t offset, int origin) {
    return _fseeki64(file, offset, origin) == 0;
}

std::int64_t GetFilePosition(std::FILE* file) {
    return _ftelli64(file);
}

bool ResizeFile(std::FILE* file, std::int64_t size) {
    return _chsize_s(_fileno(file), size) == 0;
}

bool CommitToDisk(std::FILE* file) {
    return _commit(_fileno(file)) == 0;
}

void WriteWideText(std::FILE* file, std::u16string_view text) {
    std::fputws(AsWide(std::u16string(text)), file);
}

}  // namespace ondrima::platform
