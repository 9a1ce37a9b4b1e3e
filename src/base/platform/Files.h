#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

/// Open files, where the C runtimes differ. A function that fails returns false, null or -1.
namespace ondrima::platform {

enum class FileAccess {
    Read,
    Update,
    Overwrite,  ///< Creates the file or empties it.
    CreateNew,  ///< Fails if the name is taken.
};

/// Opens in binary mode, denying others nothing; child processes do not inherit the handle.
std::FILE* OpenStdFile(const std::u16string& path, FileAccess access);

/// `origin` is SEEK_SET, SEEK_CUR or SEEK_END.
bool SeekFile(std::FILE* file, std::int64_t offset, int origin);
std::int64_t GetFilePosition(std::FILE* file);

// These two work beneath the C runtime's buffer: flush it first.
bool ResizeFile(std::FILE* file, std::int64_t size);
bool CommitToDisk(std::FILE* file);

void WriteWideText(std::FILE* file, std::u16string_view text);

}  // namespace ondrima::platform
