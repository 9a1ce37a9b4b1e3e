#pragma once

#include <cstdio>

#include "base/streams/YStream.h"

namespace ondrima {

enum class FileMode {
    Read,    ///< An existing file, for reading.
    Update,  ///< An existing file, for reading and writing.
    Create,  ///< An empty file in place of any old one. For a file that matters, see SaveFileSafely.
};

/// Throws the error of a file that could not be opened, or created, in that mode.
[[noreturn]] void ThrowFileOpenError(const YString& path, FileMode mode);

/// The stream over a file on disk. Others may read and write the file meanwhile. A writer ends with Close, because the
/// destructor cannot report that the last bytes did not fit.
class YStdFileStream : public YStream {
public:
    YStdFileStream() = default;
    YStdFileStream(const YString& path, FileMode mode) { Open(path, mode); }
    ~YStdFileStream() override;

    /// Closes, then opens `path`; an empty path opens the last file again.
    void Open(const YString& path, FileMode mode);
    /// Closes in any case; throws if anything written since Open was lost.
    void Close();

    void Write(const void* bytes, int count) override;
    int Read(void* buffer, int count) override;
    void Seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t GetPosition() override;
    void Flush() override;
    /// Compares the position with the size that the file had when it was opened.
    bool IsEOF() override;
    void Truncate() override;
    std::int64_t GetSize() override;
    bool IsOpen() override { return input != nullptr; }

protected:
    /// Reads one open handle and writes another, and never closes them.
    YStdFileStream(std::FILE* borrowedInput, std::FILE* borrowedOutput);

    /// Owns a newly opened file, which messages call `path`. A null file throws the error of opening in that mode.
    void Adopt(std::FILE* file, const YString& path, FileMode mode);

    /// The handles, ready for the next transfer. Both throw when the stream is closed.
    std::FILE* BeginReading();
    std::FILE* BeginWriting();

    [[noreturn]] void ThrowOpenError(FileMode mode) const;
    /// Throws the error of writing unless `succeeded`.
    void CheckWrite(bool succeeded);

private:
    enum class Transfer { None, Reading, Writing };

    void RequireOpen() const;
    void BeginTransfer(Transfer transfer);

    YString name;
    std::FILE* input = nullptr;
    std::FILE* output = nullptr;  // For a file, the same handle as `input`.
    bool ownsHandle = false;
    bool writeFailed = false;
    Transfer lastTransfer = Transfer::None;
    std::int64_t sizeAtOpen = 0;
};

}  // namespace ondrima
