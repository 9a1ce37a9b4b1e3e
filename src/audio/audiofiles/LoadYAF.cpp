/*
 * Checks a fixed header, reads the samples in one block and scales them into the record, which
 * stays unchanged until both reads have succeeded.
 */
#include <bit>

#include "audio/audiofiles/AudioFiles.h"
#include "audio/audiofiles/Reading.h"
#include "base/streams/InvalidFile.h"

namespace ondrima {

void LoadYAF(YAudioFileData& record, YStream& stream) {
    FieldReader header(ReadOrRefuse(stream, 60, "No YAF header found."));
    const std::string magic = header.TakeIdentifier();
    header.Skip(32);
    const auto sampleRate = header.Take<std::int32_t>();
    const auto channels = header.Take<std::int32_t>();
    const auto frames = header.Take<std::int32_t>();
    const auto scale = std::bit_cast<float>(header.Take<std::uint32_t>());
    if (magic != "YAF1" || channels < 1 || channels > YAudioFileData::kMaxChannels || frames < 1 || sampleRate < 1)
        ThrowInvalidFile("Invalid YAF header.");

    // Worked out in 64 bits, since 4 bytes times 8 channels times a large frame count overflows an
    // int.
    FieldReader samples(ReadOrRefuse(stream, std::int64_t{4} * channels * frames, "Could not load samples."));
    record.SetSampleFormat(channels, sampleRate, frames, false);
    record.scale = scale;
    record.bitsPerSample = 32;
    // The largest integer, 2147483647, comes out as the header's scale itself.
    const double step = scale / 2147483647.0;
    for (int channel = 0; channel < channels; ++channel)
        for (float& sample : record.Samples(channel)) sample = static_cast<float>(samples.Take<std::int32_t>() * step);
}

}  // namespace ondrima
