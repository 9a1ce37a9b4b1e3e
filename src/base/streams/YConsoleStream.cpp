#include "base/streams/YConsoleStream.h"

#include <cstring>

#include "base/platform/Files.h"

namespace ondrima {

void YConsoleStream::Write(const void* bytes, int count) {
    if (count > 0) std::fwrite(bytes, 1, count, BeginWriting());
}

int YConsoleStream::Read(void* buffer, int count) {
    return count > 0 ? static_cast<int>(std::fread(buffer, 1, count, BeginReading())) : 0;
}

LineResult YConsoleStream::ReadLine(std::span<char> buffer) {
    if (buffer.empty()) return LineResult::EndOfStream;
    buffer[0] = 0;
    if (!std::fgets(buffer.data(), static_cast<int>(buffer.size()), BeginReading())) return LineResult::EndOfStream;
    for (const char lineEnd : {'\r', '\n'})
        if (char* found = std::strrchr(buffer.data(), lineEnd)) *found = 0;
    return LineResult::Complete;
}

void YConsoleStream::WriteString(const YString& text) {
    platform::WriteWideText(BeginWriting(), text);
}

void YConsoleStream::WriteLine(const YString& text) {
    WriteString(text);
    std::fputs("\n", BeginWriting());
}

}  // namespace ondrima
