/*
 * Finds the MPEG audio in a file by its first bytes. A system stream has its audio spread over
 * packets, so the payloads are gathered into a new buffer; in the other cases the audio is one
 * stretch, and the helpers pass views of the file along until UnwrapMPEGAudio copies the result.
 * The views stay valid only as long as the file's bytes do.
 */
#include "audio/audiofiles/MPEGContainers.h"

#include <algorithm>
#include <string_view>
#include "base/streams/InvalidFile.h"

namespace ondrima {
namespace {

using Bytes = std::span<const std::uint8_t>;
using namespace std::string_view_literals;

constexpr char kBadChunk[] = "Invalid MPEG header in WAVe file.";

// Running off the end of a file is no error here: what is missing is empty, or reads as zero.

Bytes After(Bytes bytes, std::size_t count) {
    return bytes.subspan(std::min(count, bytes.size()));
}

Bytes First(Bytes bytes, std::size_t count) {
    return bytes.first(std::min(count, bytes.size()));
}

int ByteAt(Bytes bytes, std::size_t index) {
    return index < bytes.size() ? bytes[index] : 0;
}

int WordAt(Bytes bytes, std::size_t index) {
    return ByteAt(bytes, index) << 8 | ByteAt(bytes, index + 1);
}

bool StartsWith(Bytes bytes, std::string_view mark) {
    // Bytes are compared as char, or a mark with 0xBA in it would never match where char is
    // signed. A file shorter than the mark differs in length and fails.
    return std::ranges::equal(First(bytes, mark.size()), mark, {}, [](std::uint8_t byte) { return char(byte); });
}

/// The length that follows a four-letter identifier.
int ChunkLength(Bytes chunk, FieldReader::Order order) {
    SampleBytes field(4);
    std::ranges::copy(First(After(chunk, 4), 4), field.begin());
    const auto length = FieldReader(field, order).Take<std::int32_t>();
    if (length < 0) ThrowInvalidFile(kBadChunk);
    return length;
}

Bytes RiffData(Bytes file) {
    // The first 12 bytes are the RIFF header. Each turn drops at least 8 bytes or empties the
    // view, so the loop ends even with lengths of zero.
    for (Bytes chunk = After(file, 12); chunk.size() >= 4;) {
        const int length = ChunkLength(chunk, FieldReader::Order::LittleEndian);
        if (StartsWith(chunk, "data")) return First(After(chunk, 8), length);
        chunk = After(chunk, 8 + Padded(length));
    }
    ThrowInvalidFile(kBadChunk);
}

Bytes AfterID3Tag(Bytes file) {
    int size = 0;
    // The size has 7 bits to a byte: 0, 0, 2, 1 make 2 * 128 + 1 = 257, and with the 10-byte
    // header 267 bytes go.
    for (int index = 6; index < 10; ++index) size = size * 128 + ByteAt(file, index);
    return After(file, 10 + size);
}

/// MPEG 2.5 has a sync word of only 11 bits, which stray bytes hold too often: it counts at the very start alone.
Bytes AfterStrayBytes(Bytes file) {
    constexpr int kMostStrayBytes = 1024;
    if (WordAt(file, 0) >= 0xFFF0 || StartsWithMPEGFrame(file)) return file;
    // In 00 FF FF FB the words are 00FF, FFFF and FFFB, so 2 bytes are skipped. With no sync word
    // in reach 1024 bytes go, and the caller's frame check decides.
    int skipped = 0;
    while (skipped < kMostStrayBytes && (WordAt(file, skipped) < 0xFFF0 || WordAt(file, skipped) == 0xFFFF)) ++skipped;
    return After(file, skipped);
}

/// A packet of a system stream begins with stuffing, then perhaps a buffer size, then no, one or two time stamps.
Bytes PayloadOf(Bytes packet) {
    while (ByteAt(packet, 0) == 0xFF) packet = After(packet, 1);
    if (ByteAt(packet, 0) >> 6 == 1) packet = After(packet, 2);
    const int stamps = ByteAt(packet, 0) >> 4;
    // A high half of 2 marks one time stamp of 5 bytes and 3 marks two; otherwise a single byte
    // stands in their place.
    return After(packet, stamps == 2 ? 5 : stamps == 3 ? 10 : 1);
}

SampleBytes FirstAudioStream(Bytes rest) {
    constexpr int kEndCode = 0xB9, kPack = 0xBA, kFirstAudioStream = 0xC0, kPackHeaderBytes = 12;
    SampleBytes audio;
    bool found = false;
    while (!rest.empty()) {
        const int code = StartsWith(rest, "\0\0\1"sv) ? ByteAt(rest, 3) : 0;
        if (code == kEndCode) break;
        // What is not a packet is passed a byte at a time, except a pack header, so the search
        // finds the next start code after damage.
        if (code <= kPack) {
            rest = After(rest, code == kPack ? kPackHeaderBytes : 1);
            continue;
        }
        const Bytes packet = First(After(rest, 6), WordAt(rest, 4));
        rest = After(rest, 6 + packet.size());
        if (code != kFirstAudioStream) continue;
        const Bytes payload = PayloadOf(packet);
        audio.insert(audio.end(), payload.begin(), payload.end());
        found = true;
    }
    if (!found) ThrowInvalidFile("MPEG stream header error.");
    return audio;
}

Bytes AudioWithin(Bytes file) {
    if (StartsWith(file, "RIFF")) return RiffData(file);
    if (StartsWith(file, "INFO")) return After(After(file, 8), ChunkLength(file, FieldReader::Order::BigEndian));
    if (StartsWith(file, "ID3")) return AfterID3Tag(file);
    return AfterStrayBytes(file);
}

}  // namespace

SampleBytes UnwrapMPEGAudio(Bytes file) {
    if (StartsWith(file, "\0\0\1\xBA"sv)) return FirstAudioStream(file);
    const Bytes audio = AudioWithin(file);
    return {audio.begin(), audio.end()};
}

bool StartsWithMPEGFrame(Bytes bytes) {
    constexpr int kVersion25 = 0, kReservedVersion = 1, kReservedLayer = 0, kLayer3 = 1;
    // FF FB 90 gives version 3, layer 1, bit rate 9 and sample rate 0, and is accepted. The layer
    // field counts backwards, so 1 stands for Layer III.
    const int version = ByteAt(bytes, 1) >> 3 & 3, layer = ByteAt(bytes, 1) >> 1 & 3;
    const int bitRate = ByteAt(bytes, 2) >> 4, sampleRate = ByteAt(bytes, 2) >> 2 & 3;
    return WordAt(bytes, 0) >= 0xFFE0 && version != kReservedVersion && layer != kReservedLayer &&
           (version != kVersion25 || layer == kLayer3) && bitRate != 0 && bitRate != 15 && sampleRate != 3;
}

}  // namespace ondrima
