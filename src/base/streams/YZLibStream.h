#pragma once

#include <memory>

#include "base/streams/YStream.h"

namespace ondrima {

enum class ZLibMode { Decompress, Compress };

/// Compresses what is written to it into another stream, or decompresses what is read from it out of another stream,
/// in the zlib format (RFC 1950). The inner stream is borrowed. A writer ends with Finish.
class YZLibStream : public YStream {
public:
    static constexpr int kBestQuality = 100;
    /// The most that a reader inflates. Deflate reaches about 1000:1, so a state, a preset or a resource of a few
    /// hundred kilobytes could otherwise stand for hundreds of megabytes; the largest real one holds about 5 MB.
    static constexpr std::int64_t kMaxInflatedSize = std::int64_t{64} << 20;

    /// Idle until Initialize.
    YZLibStream();
    YZLibStream(YStream& innerStream, ZLibMode mode, int quality = kBestQuality);
    ~YZLibStream() override;

    /// Closes, then starts afresh; stays idle without an inner stream. A quality of 0 to 100 picks level 0 to 9.
    void Initialize(YStream* innerStream, ZLibMode mode, int quality = kBestQuality);

    /// Writes the end of the compressed data.
    void Finish();

    /// Makes the stream idle, then throws if it was compressing and Finish had not been called.
    void Close();

    YStream* GetSubStream() override { return inner; }
    void Write(const void* bytes, int count) override;
    /// Throws once the data holds more than kMaxInflatedSize bytes, having inflated at most `count` beyond them.
    int Read(void* buffer, int count) override;
    /// Counts uncompressed bytes.
    std::int64_t GetPosition() override { return position; }
    /// Flushes the inner stream, not the compressor.
    void Flush() override;
    /// Whether the compressed input is used up, which can be before all of its content has been read.
    bool IsEOF() override;

private:
    struct State;

    YStream& RequireInner() const;
    State& RequireState(ZLibMode mode) const;

    YStream* inner = nullptr;
    std::unique_ptr<State> state;  // Null when idle and after Finish.
    std::int64_t position = 0;
};

}  // namespace ondrima
