/*
 * Sizes the record's channel buffers and fills them from interleaved bytes. ConvertSamplesToFloat
 * picks a decoding function by depth, and Deinterleave sizes the record and applies it to one
 * channel after another. An unknown depth throws before the record is touched.
 */
#include "audio/audiofiles/YAudioFileData.h"

#include <algorithm>
#include <cstring>

#include "base/core/YException.h"

namespace ondrima {
namespace {

template <class Number>
Number NumberAt(const std::uint8_t* bytes) {
    Number value;
    // Copied because a sample may lie at an address that its type's alignment forbids.
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

int Int24At(const std::uint8_t* bytes) {
    // The top byte alone carries the sign: FF FF FF is 65535 | -65536 = -1.
    return bytes[0] | bytes[1] << 8 | static_cast<std::int8_t>(bytes[2]) * 65536;
}

void Deinterleave(YAudioFileData& record, std::span<const std::uint8_t> source, int width, int channels, auto decode) {
    const std::size_t frameWidth = channels * width;
    record.SetSampleBufferSize(channels, static_cast<int>(source.size() / frameWidth));
    for (int channel = 0; channel < channels; ++channel) {
        // In 16-bit stereo, channel 1 starts at byte 2 and steps by 4.
        std::size_t offset = channel * width;
        for (float& sample : record.Samples(channel)) {
            sample = static_cast<float>(decode(&source[offset]));
            offset += frameWidth;
        }
    }
}

}  // namespace

void YAudioFileData::SetSampleBufferSize(int channels, int frames) {
    if (channels == ChannelCount() && frames == FrameCount()) return;
    // Built aside, so that a failed allocation leaves the old blocks in place.
    std::vector<Block> fresh(channels);
    for (Block& block : fresh) block.resize(std::size_t{kGuards} + frames);
    blocks = std::move(fresh);
}

void YAudioFileData::SetSampleFormat(int channels, double rate, int frames, bool clear) {
    SetSampleBufferSize(channels, frames);
    sampleRate = rate;
    if (!clear) return;
    // Needed where the shape was the same and the old samples were kept.
    for (Block& block : blocks) std::ranges::fill(block, 0.0f);
}

void ConvertSamplesToFloat(YAudioFileData& record, std::span<const std::uint8_t> source, int bits, int channels,
                           bool isFloat) {
    const auto convert = [&](auto decode) { Deinterleave(record, source, bits / 8, channels, decode); };
    switch (bits) {
        case 8: return convert([](auto* at) { return (*at - 127) * (1.0f / 127); });
        case 16: return convert([](auto* at) { return NumberAt<std::int16_t>(at) * (1.0f / 32767); });
        case 24: return convert([](auto* at) { return Int24At(at) * (1.0f / 8388607); });
        case 32:
            if (isFloat) return convert(NumberAt<float>);
            if (channels == 1) return convert([](auto* at) { return NumberAt<std::int32_t>(at) * kInt32Step; });
            return convert([](auto* at) { return NumberAt<std::int32_t>(at) * (1.0 / 2147483520); });
        default: throw YException("Invalid source bitrate.");
    }
}

}  // namespace ondrima
