/*
 * Walks the chunks of a RIFF file until the samples, which end the load. A format chunk has to be
 * met first; chunks of other kinds are skipped by their length. Reads go through ReadOrRefuse, so
 * a file that ends early is refused with a sentence naming the part it lacks, and the record stays
 * unchanged until the sample bytes are in memory.
 */
#include <optional>

#include "audio/audiofiles/AudioFiles.h"
#include "audio/audiofiles/Reading.h"
#include "base/streams/InvalidFile.h"
#include "base/streams/YStream.h"

namespace ondrima {
namespace {

struct WaveFormat {
    int channels;
    int sampleRate;
    int bitsPerSample;
    bool isFloat;
};

FieldReader ReadFields(YStream& stream, int count, const char* sentence) {
    return FieldReader(ReadOrRefuse(stream, count, sentence));
}

void ReadHeader(YStream& stream) {
    FieldReader header = ReadFields(stream, 12, "No WAVe header found.");
    if (header.TakeIdentifier() != "RIFF") ThrowInvalidFile("The stream is not a RIFF standard file.");
    header.Skip(4);  // The size, which too many writers get wrong.
    if (header.TakeIdentifier() != "WAVE") ThrowInvalidFile("Not a WAVe file.");
}

WaveFormat ReadFormatChunk(YStream& stream) {
    constexpr int kFieldBytes = 16, kIntegerTag = 1, kFloatTag = 3;
    FieldReader chunk = ReadFields(stream, 4 + kFieldBytes, "No format chunk found.");
    const auto size = chunk.Take<std::int32_t>();
    const auto tag = chunk.Take<std::int16_t>();
    if (tag != kIntegerTag && tag != kFloatTag) ThrowInvalidFile("Invalid WAVe file format tag contents.");

    WaveFormat format{.channels = chunk.Take<std::int16_t>(), .sampleRate = chunk.Take<std::int32_t>()};
    chunk.Skip(6);  // Byte rate and block alignment follow from the rest.
    format.bitsPerSample = chunk.Take<std::int16_t>();
    format.isFloat = tag == kFloatTag;

    // A depth of at least 8 also keeps the frame size in LoadWAVSamples from being zero.
    // Unsupported depths such as 12 pass here and are refused by ConvertSamplesToFloat.
    const bool depthFits = format.isFloat ? format.bitsPerSample >= 32 : format.bitsPerSample >= 8;
    if (size < kFieldBytes || !depthFits || format.channels < 1 || format.channels > YAudioFileData::kMaxChannels)
        ThrowInvalidFile("Invalid format chunk.");
    stream.Seek(size - kFieldBytes, SeekOrigin::Current);
    return format;
}

void SkipChunk(YStream& stream) {
    const auto size = ReadFields(stream, 4, "No unknown chunk length found.").Take<std::int32_t>();
    if (size < 0) ThrowInvalidFile("Invalid chunk length.");
    stream.Seek(Padded(size), SeekOrigin::Current);
}

void LoadWAVSamples(YAudioFileData& record, YStream& stream, const std::optional<WaveFormat>& format) {
    const auto size = ReadFields(stream, 4, "No data chunk length found.").Take<std::int32_t>();
    // The length is taken as signed, so one of 2 GiB or more counts as negative and is refused.
    if (size <= 0) ThrowInvalidFile("Invalid data chunk length.");
    if (!format) ThrowInvalidFile("No format chunk found.");

    // In 16-bit stereo a frame is 4 bytes: a length of 10 leaves 2 over, and 8 are read.
    const int partialFrame = size % (format->bitsPerSample / 8 * format->channels);
    const SampleBytes samples = ReadOrRefuse(stream, size - partialFrame, "Could not load WAV samples.");
    ConvertSamplesToFloat(record, samples, format->bitsPerSample, format->channels, format->isFloat);
    record.sampleRate = format->sampleRate;
    record.bitsPerSample = format->bitsPerSample;
    record.isFloat = format->isFloat;
}

}  // namespace

void LoadWAV(YAudioFileData& record, YStream& stream) {
    ReadHeader(stream);
    std::optional<WaveFormat> format;
    // Nothing but the samples or an exception ends this loop; at the end of the file the
    // identifier cannot be read, and that throws.
    for (;;) {
        const std::string chunk = ReadFields(stream, 4, "No chunk identifier found.").TakeIdentifier();
        if (chunk == "data") return LoadWAVSamples(record, stream, format);
        if (chunk == "fmt ")
            format = ReadFormatChunk(stream);
        else
            SkipChunk(stream);
    }
}

}  // namespace ondrima
