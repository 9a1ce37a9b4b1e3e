#pragma once

#include "base/streams/YStdFileStream.h"

namespace ondrima {

/// The process's standard input and output, which stay open when this is destroyed.
class YConsoleStream : public YStdFileStream {
public:
    explicit YConsoleStream(std::FILE* standardInput = stdin, std::FILE* standardOutput = stdout)
        : YStdFileStream(standardInput, standardOutput) {}

    // A console that is missing or closed is no failure: nothing is read, and what is written is lost.
    void Write(const void* bytes, int count) override;
    int Read(void* buffer, int count) override;

    /// A line longer than the buffer comes in pieces, each of them reported as complete.
    LineResult ReadLine(std::span<char> buffer) override;

    /// Leaves the encoding to the C runtime's wide-character output.
    void WriteString(const YString& text) override;
    void WriteLine(const YString& text) override;
};

}  // namespace ondrima
