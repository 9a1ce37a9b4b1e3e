#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <string_view>

#include "base/streams/YMemoryStream.h"
#include "base/streams/YZLibStream.h"

namespace ondrima {

// Tests hold bytes in std::string, which GoogleTest compares and prints well.

/// A stream over its own copy of the bytes, at their start.
struct BytesStream : YMemoryStream {
    explicit BytesStream(std::string_view bytes) {
        Write(bytes.data(), static_cast<int>(bytes.size()));
        Rewind();
    }
};

inline void WriteChars(YStream& stream, std::string_view bytes) {
    stream.Write(bytes.data(), static_cast<int>(bytes.size()));
}

/// One read of at most `count` bytes.
inline std::string ReadChars(YStream& stream, int count) {
    std::string bytes(count, 0);
    bytes.resize(stream.Read(bytes.data(), count));
    return bytes;
}

/// Bytes that do not compress; the same on every call.
inline std::string NoiseBytes(std::size_t count) {
    std::mt19937 random;
    std::string bytes(count, 0);
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

inline std::string Deflated(std::string_view bytes, int quality = YZLibStream::kBestQuality) {
    YMemoryStream compressed;
    YZLibStream compressor(compressed, ZLibMode::Compress, quality);
    WriteChars(compressor, bytes);
    compressor.Finish();
    return std::string(compressed.Chars());
}

/// The zlib stream of `head`, `count` times `fill` and `tail`: a few kilobytes a megabyte, as a bomb would be made.
inline std::string DeflatedRun(std::string_view head, std::int64_t count, std::string_view tail, char fill = 'x') {
    YMemoryStream compressed;
    YZLibStream compressor(compressed, ZLibMode::Compress);
    WriteChars(compressor, head);
    const std::string run(std::min<std::int64_t>(count, 1 << 20), fill);
    for (std::int64_t left = count; left > 0; left -= std::ssize(run))
        WriteChars(compressor, std::string_view(run).substr(0, std::min<std::int64_t>(left, std::ssize(run))));
    WriteChars(compressor, tail);
    compressor.Finish();
    return std::string(compressed.Chars());
}

/// The zlib stream of `head`, `times` times `unit` and `tail`.
inline std::string DeflatedRepeats(std::string_view head, std::string_view unit, std::int64_t times,
                                   std::string_view tail) {
    YMemoryStream compressed;
    YZLibStream compressor(compressed, ZLibMode::Compress);
    WriteChars(compressor, head);
    const std::int64_t perPiece = std::max<std::int64_t>(1, (1 << 20) / std::ssize(unit));
    std::string piece;
    for (std::int64_t copy = 0; copy < perPiece; ++copy) piece += unit;
    for (std::int64_t left = times; left > 0; left -= perPiece)
        WriteChars(compressor, std::string_view(piece).substr(0, std::min(left, perPiece) * unit.size()));
    WriteChars(compressor, tail);
    compressor.Finish();
    return std::string(compressed.Chars());
}

/// Two upper-case hexadecimal digits a byte.
inline std::string HexDigits(std::string_view bytes) {
    std::string digits;
    for (const unsigned char byte : bytes) digits += {"0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 15]};
    return digits;
}

/// A preset as presets files hold one compressed, whose one attribute inflates to `length` characters.
inline std::string CompressedPreset(std::string_view name, std::int64_t length) {
    const std::string head = R"(<?xml version="1.0" encoding="utf-8"?><preset name=")" + std::string(name) + R"(" v=")";
    return R"(<preset name=")" + std::string(name) + R"(" compressed="1">)" +
           HexDigits(DeflatedRun(head, length, R"("/>)", '1')) + "</preset>";
}

}  // namespace ondrima
