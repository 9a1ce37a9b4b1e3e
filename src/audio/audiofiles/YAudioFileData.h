#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/core/YAllocator.h"
#include "base/core/YString.h"

namespace ondrima {

/// A whole audio file in memory, a buffer a channel. Samples are nominally within -1 to 1; nothing clips them.
/// Sizing throws "Out of memory." and then leaves the record as it was.
class YAudioFileData {
public:
    static constexpr int kMaxChannels = 8;

    int ChannelCount() const { return static_cast<int>(blocks.size()); }
    int FrameCount() const { return static_cast<int>(blocks.front().size()) - kGuards; }

    /// A zero lies just before and just after these, for code that interpolates across the ends.
    std::span<float> Samples(int channel) { return std::span(blocks[channel]).subspan(1, FrameCount()); }
    std::span<const float> Samples(int channel) const { return std::span(blocks[channel]).subspan(1, FrameCount()); }

    /// Keeps the samples if the shape is the same, and otherwise gives silence. 1 to kMaxChannels channels.
    void SetSampleBufferSize(int channels, int frames);
    void SetSampleFormat(int channels, double rate, int frames, bool clear);

    double sampleRate = 44100;  ///< In Hz.
    float scale = 0;            ///< The full-scale value of the last YAF file.
    int bitsPerSample = 16;     ///< Of the file's samples, as is `isFloat`.
    bool isFloat = true;
    YString name;  ///< The owner's to set; loading leaves it alone.

private:
    using Block = std::vector<float, YAllocator<float>>;
    static constexpr int kGuards = 2;

    std::vector<Block> blocks{Block(kGuards)};
};

/// Fills the record from interleaved little-endian samples; a partial frame at the end is ignored. 8-bit samples are
/// unsigned, and `isFloat` matters only at 32 bits. Throws for any depth but 8, 16, 24 and 32.
void ConvertSamplesToFloat(YAudioFileData& record, std::span<const std::uint8_t> source, int bits, int channels,
                           bool isFloat);

/// What a 32-bit integer sample is multiplied by: the 24-bit step over 256.
constexpr float kInt32Step = 1.0f / 8388607 / 256;

}  // namespace ondrima
