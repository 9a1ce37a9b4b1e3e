/*
 * Walks the chunks of a big-endian AIFF file until the sound chunk, which ends the load. The
 * format chunk has to come before it, because FillRecord needs its channel count and depth to cut
 * the sound into samples. The sound is turned to little-endian in place so that the converter
 * shared with the other readers can take it; 8-bit sound has its own conversion. The record is
 * first touched after the whole sound has been read.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "audio/audiofiles/AudioFiles.h"
#include "audio/audiofiles/Reading.h"
#include "base/core/Numbers.h"
#include "base/streams/InvalidFile.h"
#include "base/streams/YStream.h"

namespace ondrima {
namespace {

constexpr char kNotAiff[] = "The stream is not an AIFF standard file.";
constexpr char kBadLength[] = "Invalid chunk length.";

struct Common {
    int channels;
    int bitsPerSample;
    double sampleRate;
};

FieldReader ReadAiffFields(YStream& stream, int count) {
    SampleBytes bytes(count);
    stream.ReadExactly(bytes.data(), count);
    return FieldReader(std::move(bytes), FieldReader::Order::BigEndian);
}

/// An 80-bit extended number: a sign, 15 bits of exponent, and 64 of mantissa with the point after the first.
double TakeExtended(FieldReader& fields) {
    constexpr int kBias = 16383;
    const auto head = fields.Take<std::uint16_t>();
    const int exponent = head & 0x7FFF;
    // Infinity and NaN share this exponent; both come out as infinity, for ReadCommonChunk to
    // refuse.
    if (exponent == 0x7FFF) return INFINITY;
    // For 44100 Hz the exponent field is 16398 and the mantissa 0xAC44 shifted up by 48 bits. The
    // power is 16398 - 16383 - 63 = -48, which brings back 0xAC44, or 44100.
    const double value = std::ldexp(static_cast<double>(fields.Take<std::uint64_t>()), exponent - kBias - 63);
    return head & 0x8000 ? -value : value;
}

Common ReadCommonChunk(YStream& stream, int size) {
    constexpr int kFieldBytes = 18;
    if (size < kFieldBytes) ThrowInvalidFile(kBadLength);
    FieldReader fields = ReadAiffFields(stream, kFieldBytes);
    Common common{.channels = fields.Take<std::int16_t>()};
    fields.Skip(4);  // The frame count follows from the size of the sound.
    common.bitsPerSample = fields.Take<std::int16_t>();
    common.sampleRate = RoundHalfUp(TakeExtended(fields));
    if (common.channels < 1 || common.channels > YAudioFileData::kMaxChannels || !std::isfinite(common.sampleRate))
        ThrowInvalidFile("Invalid format chunk.");
    // The 18 field bytes are already behind, so a size of 19 skips 20 - 18 = 2 bytes to the next
    // chunk.
    stream.Seek(Padded(size) - kFieldBytes, SeekOrigin::Current);
    return common;
}

SampleBytes ReadSoundChunk(YStream& stream, int size) {
    constexpr int kFieldBytes = 8;
    const std::int64_t offset = ReadAiffFields(stream, kFieldBytes).Take<std::uint32_t>();
    // The offset is unsigned in the file and held in 64 bits, so a huge one cannot turn negative
    // here. A chunk shorter than its 8 field bytes fails too, since the right side is then below
    // zero.
    if (offset > size - kFieldBytes) ThrowInvalidFile(kBadLength);
    stream.Seek(offset, SeekOrigin::Current);
    return ReadOrRefuse(stream, size - kFieldBytes - offset, "Could not load AIFF samples.");
}

void SwapSampleBytes(SampleBytes& bytes, int width) {
    // Single bytes have no order, and a width of 0 would keep the loop from advancing.
    if (width < 2) return;
    for (auto sample = bytes.begin(); bytes.end() - sample >= width; sample += width)
        std::reverse(sample, sample + width);
}

/// Unlike WAV's, these are signed.
void ConvertSignedBytes(YAudioFileData& record, const SampleBytes& bytes, int channels) {
    record.SetSampleBufferSize(channels, static_cast<int>(bytes.size() / channels));
    for (int frame = 0; frame < record.FrameCount(); ++frame)
        for (int channel = 0; channel < channels; ++channel)
            record.Samples(channel)[frame] = static_cast<std::int8_t>(bytes[frame * channels + channel]) * (1.0f / 127);
}

void FillRecord(YAudioFileData& record, const Common& common, SampleBytes sound) {
    SwapSampleBytes(sound, common.bitsPerSample / 8);
    if (common.bitsPerSample == 8)
        ConvertSignedBytes(record, sound, common.channels);
    else
        ConvertSamplesToFloat(record, sound, common.bitsPerSample, common.channels, false);
    // Set after the conversion, which throws for a depth such as 12 and so leaves the record
    // unchanged.
    record.sampleRate = common.sampleRate;
    record.bitsPerSample = common.bitsPerSample;
    record.isFloat = false;
}

}  // namespace

void LoadAIFF(YAudioFileData& record, YStream& stream) {
    if (ReadAiffFields(stream, 4).TakeIdentifier() != "FORM") ThrowInvalidFile(kNotAiff);
    FieldReader form = ReadAiffFields(stream, 8);
    form.Skip(4);
    if (form.TakeIdentifier() != "AIFF") ThrowInvalidFile(kNotAiff);

    std::optional<Common> common;
    for (;;) {
        FieldReader header = ReadAiffFields(stream, 8);
        const std::string chunk = header.TakeIdentifier();
        const auto size = header.Take<std::int32_t>();
        if (size < 0) ThrowInvalidFile(kBadLength);
        if (chunk == "SSND") {
            if (!common) ThrowInvalidFile("No format chunk found.");
            return FillRecord(record, *common, ReadSoundChunk(stream, size));
        }
        if (chunk == "COMM")
            common = ReadCommonChunk(stream, size);
        else
            stream.Seek(Padded(size), SeekOrigin::Current);
    }
}

}  // namespace ondrima
