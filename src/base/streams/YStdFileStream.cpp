#include "base/streams/YStdFileStream.h"

#include <utility>

#include "base/core/StringFormatter.h"
#include "base/core/YException.h"
#include "base/platform/FileSystem.h"
#include "base/platform/Files.h"

namespace ondrima {
namespace {

std::FILE* OpenHandle(const std::u16string& path, FileMode mode) {
    if (path.empty()) return nullptr;
    switch (mode) {
        case FileMode::Read: return platform::OpenStdFile(path, platform::FileAccess::Read);
        case FileMode::Update: return platform::OpenStdFile(path, platform::FileAccess::Update);
        case FileMode::Create:
            // A write-protected file can be removed but not emptied. If there is none, so much the better.
            platform::RemoveFile(path);
            return platform::OpenStdFile(path, platform::FileAccess::Overwrite);
    }
    return nullptr;
}

void SeekHandle(std::FILE* file, std::int64_t offset, SeekOrigin origin) {
    static_assert(int(SeekOrigin::Start) == SEEK_SET && int(SeekOrigin::Current) == SEEK_CUR &&
                  int(SeekOrigin::End) == SEEK_END);
    if (!platform::SeekFile(file, offset, static_cast<int>(origin)))
        throw YException(Translate(u"Could not perform file seek."), YErrorCode::Stream);
}

YException WriteError(const YString& name) {
    return YException(Format(Translate(u"Error writing to file \"{0}\". The disk is probably full."), name),
                      YErrorCode::Stream);
}

}  // namespace

YStdFileStream::YStdFileStream(std::FILE* borrowedInput, std::FILE* borrowedOutput)
    : input(borrowedInput), output(borrowedOutput) {}

YStdFileStream::~YStdFileStream() {
    if (ownsHandle) std::fclose(input);
}

void YStdFileStream::Open(const YString& path, FileMode mode) {
    Close();
    const YString& wanted = path.IsEmpty() ? name : path;
    Adopt(OpenHandle(std::u16string(wanted), mode), wanted, mode);
}

void YStdFileStream::Adopt(std::FILE* file, const YString& path, FileMode mode) {
    input = output = file;
    ownsHandle = file != nullptr;
    lastTransfer = Transfer::None;
    name = path;
    if (!file) ThrowOpenError(mode);
    try {
        sizeAtOpen = GetSize();
    } catch (...) {
        Close();
        throw;
    }
}

void YStdFileStream::Close() {
    const bool closed = !std::exchange(ownsHandle, false) || std::fclose(input) == 0;
    input = output = nullptr;
    if (std::exchange(writeFailed, false) || !closed) throw WriteError(name);
}

void YStdFileStream::Write(const void* bytes, int count) {
    std::FILE* file = BeginWriting();
    if (count > 0) CheckWrite(std::fwrite(bytes, 1, count, file) == static_cast<std::size_t>(count));
}

int YStdFileStream::Read(void* buffer, int count) {
    std::FILE* file = BeginReading();
    if (count <= 0) return 0;
    const int received = static_cast<int>(std::fread(buffer, 1, count, file));
    if (received < count && !std::feof(file) && std::ferror(file))
        throw YException(Format(Translate(u"Error reading from file \"{0}\"."), name), YErrorCode::Stream);
    return received;
}

void YStdFileStream::Seek(std::int64_t offset, SeekOrigin origin) {
    // The seek would flush too, but would report a full disk as its own failure.
    Flush();
    SeekHandle(input, offset, origin);
    lastTransfer = Transfer::None;
}

std::int64_t YStdFileStream::GetPosition() {
    RequireOpen();
    return platform::GetFilePosition(input);
}

void YStdFileStream::Flush() {
    RequireOpen();
    // Flushing a handle that is being read would drop what it has read ahead.
    if (lastTransfer == Transfer::Writing || output != input) CheckWrite(std::fflush(output) == 0);
}

bool YStdFileStream::IsEOF() {
    return GetPosition() >= sizeAtOpen;
}

void YStdFileStream::Truncate() {
    const std::int64_t position = GetPosition();
    // This flush also drops what was read ahead, which would otherwise outlive the cut.
    CheckWrite(std::fflush(output) == 0);
    const bool resized = platform::ResizeFile(output, position);
    Seek(position, SeekOrigin::Start);
    CheckWrite(resized);
}

std::int64_t YStdFileStream::GetSize() {
    const std::int64_t position = GetPosition();
    Seek(0, SeekOrigin::End);
    const std::int64_t size = GetPosition();
    Seek(position, SeekOrigin::Start);
    return size;
}

std::FILE* YStdFileStream::BeginReading() {
    BeginTransfer(Transfer::Reading);
    return input;
}

std::FILE* YStdFileStream::BeginWriting() {
    BeginTransfer(Transfer::Writing);
    return output;
}

void YStdFileStream::BeginTransfer(Transfer transfer) {
    RequireOpen();
    // The C runtime needs a seek wherever one handle turns from reading to writing or back.
    if (input == output && lastTransfer != Transfer::None && lastTransfer != transfer) Seek(0, SeekOrigin::Current);
    lastTransfer = transfer;
}

void YStdFileStream::RequireOpen() const {
    if (!input) throw YException(Translate(u"File stream is not initialized."), YErrorCode::StreamNotOpen);
}

void YStdFileStream::CheckWrite(bool succeeded) {
    if (succeeded) return;
    writeFailed = true;
    throw WriteError(name);
}

void YStdFileStream::ThrowOpenError(FileMode mode) const {
    ThrowFileOpenError(name, mode);
}

void ThrowFileOpenError(const YString& path, FileMode mode) {
    const YString message =
        mode == FileMode::Create
            ? u"File \"{0}\" could not be created. Make sure that no write-protected file of that name exists."
            : u"File \"{0}\" could not be opened. Make sure it exists.";
    throw YException(Format(Translate(message), path), YErrorCode::StreamOpen);
}

}  // namespace ondrima
