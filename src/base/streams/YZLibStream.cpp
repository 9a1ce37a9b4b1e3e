/*
 * Filters bytes through zlib between a caller and a borrowed inner stream, in one direction for
 * each run. Writing deflates through a fixed block into the inner stream; reading refills that
 * block from it and inflates straight into the caller's buffer. A compressing run goes Initialize,
 * Write, Finish, since zlib may hold data back until Finish. Reading or writing in the wrong
 * direction, or while idle, throws.
 */
#include "base/streams/YZLibStream.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>

#include "base/core/StringFormatter.h"
#include "base/core/YException.h"

namespace ondrima {
namespace {

constexpr int kBlockSize = 4096;

[[noreturn]] void ThrowInvalidContent(YErrorCode code) {
    throw YException(Translate(u"Source compressed stream has invalid content."), code);
}

[[noreturn]] void ThrowNotInitialized() {
    throw YException(Translate(u"ZLIB stream has not been initialized."), YErrorCode::StreamNotOpen);
}

}  // namespace

/// One run of zlib, in one direction.
struct YZLibStream::State {
    State(ZLibMode direction, int quality) : mode(direction) {
        if (mode == ZLibMode::Compress) {
            // Quality 1 to 10 gives level 0, 55 gives (55 - 1) / 10 = 5 and 100 gives 9; the clamp
            // keeps values outside the range within these levels.
            const int level = (std::clamp(quality, 1, kBestQuality) - 1) / 10;
            if (deflateInit(&zlib, level) != Z_OK)
                throw YException(Translate(u"Could not initialize deflating."), YErrorCode::StreamOpen);
        } else if (inflateInit(&zlib) != Z_OK) {
            throw YException(Translate(u"Could not initialize inflating."), YErrorCode::StreamOpen);
        }
    }

    ~State() { mode == ZLibMode::Compress ? deflateEnd(&zlib) : inflateEnd(&zlib); }

    void Deflate(const void* bytes, int count, int flush, YStream& destination) {
        zlib.next_in = static_cast<const Bytef*>(bytes);
        zlib.avail_in = count;
        // A completely filled block may mean that zlib has more to give, so it runs again until
        // room is left.
        do {
            zlib.next_out = compressed.data();
            zlib.avail_out = kBlockSize;
            deflate(&zlib, flush);
            if (zlib.avail_out < kBlockSize) destination.Write(compressed.data(), kBlockSize - zlib.avail_out);
        } while (zlib.avail_out == 0);
    }

    int Inflate(void* buffer, int count, YStream& source) {
        zlib.next_out = static_cast<Bytef*>(buffer);
        zlib.avail_out = count;
        // The first call has no input and gets Z_BUF_ERROR, which here only means that it is time
        // to refill. Short of an exception, only the end marker stops the loop early, so a short
        // count means that the data has ended.
        while (zlib.avail_out > 0 && !ended) {
            const int result = inflate(&zlib, Z_SYNC_FLUSH);
            if (result == Z_STREAM_END)
                ended = true;
            else if (result != Z_OK && result != Z_BUF_ERROR)
                ThrowInvalidContent(YErrorCode::Stream);
            else if (zlib.avail_out > 0 && zlib.avail_in == 0)
                Refill(source);
        }
        return count - zlib.avail_out;
    }

    // Asks for a whole block, so it may also take bytes that follow the compressed data. Running
    // dry here means that the end marker never came.
    void Refill(YStream& source) {
        const int count = source.Read(compressed.data(), kBlockSize);
        if (count <= 0) ThrowInvalidContent(YErrorCode::General);
        zlib.next_in = compressed.data();
        zlib.avail_in = count;
    }

    const ZLibMode mode;
    z_stream zlib{};
    bool ended = false;  // The end marker has been read.
    std::array<Bytef, kBlockSize> compressed;
};

YZLibStream::YZLibStream() = default;

YZLibStream::YZLibStream(YStream& innerStream, ZLibMode mode, int quality) {
    Initialize(&innerStream, mode, quality);
}

YZLibStream::~YZLibStream() = default;

void YZLibStream::Initialize(YStream* innerStream, ZLibMode mode, int quality) {
    // Throws if a compressing run was left unfinished, and then no new run starts.
    Close();
    position = 0;
    if (innerStream) state = std::make_unique<State>(mode, quality);
    // Set last, so that a failed zlib start leaves the stream idle.
    inner = innerStream;
}

void YZLibStream::Finish() {
    RequireState(ZLibMode::Compress).Deflate(nullptr, 0, Z_FINISH, *inner);
    // The inner stream stays set, so Flush and IsEOF still work afterwards, while Write throws.
    state.reset();
}

void YZLibStream::Close() {
    // Noted before the reset and thrown last, so that the stream is idle even when this throws.
    const bool unfinished = state && state->mode == ZLibMode::Compress;
    state.reset();
    inner = nullptr;
    if (unfinished) throw YException(u"ZLIB stream has not been terminated.", YErrorCode::Stream);
}

void YZLibStream::Write(const void* bytes, int count) {
    State& compressor = RequireState(ZLibMode::Compress);
    if (count <= 0) return;
    compressor.Deflate(bytes, count, Z_NO_FLUSH, *inner);
    position += count;
}

int YZLibStream::Read(void* buffer, int count) {
    State& decompressor = RequireState(ZLibMode::Decompress);
    if (count <= 0) return 0;
    const int produced = decompressor.Inflate(buffer, count, *inner);
    position += produced;
    if (position > kMaxInflatedSize)
        throw YException(Format(Translate(u"Source compressed stream holds more than {0} MB."),
                                static_cast<int>(kMaxInflatedSize >> 20)),
                         YErrorCode::Stream);
    return produced;
}

void YZLibStream::Flush() {
    RequireInner().Flush();
}

bool YZLibStream::IsEOF() {
    return RequireInner().IsEOF();
}

YStream& YZLibStream::RequireInner() const {
    if (!inner) ThrowNotInitialized();
    return *inner;
}

// The inner stream is set whenever there is a state, so callers may dereference it after this
// check.
YZLibStream::State& YZLibStream::RequireState(ZLibMode mode) const {
    if (!state || state->mode != mode) ThrowNotInitialized();
    return *state;
}

}  // namespace ondrima
