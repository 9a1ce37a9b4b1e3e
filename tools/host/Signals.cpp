/*
 * Generates test noise, runs signals through a plug-in in blocks, measures their spectrum and
 * writes them to disk. Render pads its input and leaves the playing to Play, then trims what comes
 * back. Play and SaveWave take the length from the first channel, so a signal needs at least one
 * channel and all of them equally long.
 */
#include "host/Signals.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "audio/dsp/YFFTWorkspace.h"
#include "base/streams/SaveFile.h"
#include "base/streams/YStream.h"

namespace ondrima::host {
namespace {

// The pointers hold only while no channel is resized, so Play makes new ones for each block.
std::vector<float*> PointersAt(Signal& signal, int frame) {
    std::vector<float*> pointers;
    for (Channel& channel : signal) pointers.push_back(channel.data() + frame);
    return pointers;
}

}  // namespace

// Three one-pole low-passes, a decade or so apart, add up to a slope of about 3 dB an octave.
Signal MakeNoise(int channels, int frames) {
    // Default-seeded, hence the same noise each time; the channels differ because they draw from
    // it in turn.
    std::minstd_rand random;
    Signal noise(channels, Channel(frames));
    for (Channel& channel : noise) {
        double low = 0, middle = 0, high = 0;
        for (float& sample : channel) {
            const double white = 2.0 * random() / random.max() - 1;
            // A constant input of 1 would settle at 0.1 / 0.002 = 50 here, at 7.5 in the middle
            // and at about 2.3 in the high one, so the slowest filter weighs most at the bottom.
            low = 0.998 * low + 0.1 * white;
            middle = 0.96 * middle + 0.3 * white;
            high = 0.57 * high + white;
            sample = static_cast<float>(0.06 * (low + middle + high + 0.2 * white));
        }
    }
    return noise;
}

Signal Play(HostedPlugin& plugin, Signal input, const Playback& playback) {
    const int frames = static_cast<int>(input.front().size());
    // Samples that the plug-in fails to write stay NaN and show up in the result, where zeros
    // would pass for silence.
    Signal separate(input.size(), Channel(frames, NAN));
    Signal& output = playback.inPlace ? input : separate;
    for (int done = 0; done < frames;) {
        // Asked again for each block, so sizes may vary; each must be above 0, or the loop makes
        // no progress. With 512, 1000 frames go as 512 and 488.
        const int count = std::min(playback.blockSize(), frames - done);
        plugin.Process(PointersAt(input, done), PointersAt(output, done), count);
        done += count;
    }
    return output;
}

Signal Render(HostedPlugin& plugin, Signal input) {
    const int latency = plugin.Latency();
    // Silence pushes the delayed end out of the plug-in. With a latency of 64, 1000 samples are
    // played as 1064 and lose the first 64 again.
    for (Channel& channel : input) channel.resize(channel.size() + latency);
    Signal output = Play(plugin, std::move(input));
    for (Channel& channel : output) channel.erase(channel.begin(), channel.begin() + latency);
    return output;
}

double BandPower(const Channel& channel, double low, double high) {
    constexpr int kSize = 16384;
    YFFTWorkspace fft(kSize);
    // Bin 0, the constant part, is left out. Both limits round up and the end is exclusive, so
    // neighbouring bands share no bin: 0.016 to 0.032 covers bins 263 to 524.
    const int firstBin = std::max(static_cast<int>(std::ceil(low * kSize)), 1);
    const int endBin = std::min(static_cast<int>(std::ceil(high * kSize)), kSize / 2);
    // Every window lies wholly inside the signal, the last one ending with it: a window cut off by the end would spread
    // a tone's energy over every band.
    const std::size_t length = std::min<std::size_t>(kSize, channel.size());
    std::vector<std::size_t> starts;
    // Windows overlap by half. The step is at least 1, or an empty channel would loop forever. For
    // 20000 samples this gives only the start 0, and the next line adds 3616.
    for (std::size_t start = 0; start + length <= channel.size(); start += std::max<std::size_t>(length / 2, 1))
        starts.push_back(start);
    if (length > 0 && starts.back() + length < channel.size()) starts.push_back(channel.size() - length);
    double power = 0;
    for (const std::size_t start : starts) {
        Channel frame(kSize);
        for (std::size_t index = 0; index < length; ++index)
            frame[index] =
                static_cast<float>(channel[start + index] * std::pow(std::sin(std::numbers::pi * index / length), 2));
        fft.Forward(frame);
        // Bin k is read as the pair of floats at 2k and 2k + 1. The sum is not divided by the
        // number of windows, so compare signals of equal length.
        for (int index = 2 * firstBin; index < 2 * endBin; ++index) power += frame[index] * frame[index];
    }
    return power;
}

void SaveWave(const YString& path, const Signal& signal, int sampleRate) {
    constexpr int kFloatFormat = 3;
    Channel interleaved;
    for (std::size_t frame = 0; frame < signal.front().size(); ++frame)
        for (const Channel& channel : signal) interleaved.push_back(channel[frame]);
    const int frameBytes = static_cast<int>(signal.size() * sizeof(float));
    const int dataBytes = static_cast<int>(interleaved.size() * sizeof(float));

    SaveFileSafely(path, [&](YStream& file) {
        file.WriteString("RIFF");
        // The bytes after this field: 4 for WAVE, 26 for the format chunk, 8 for the data chunk's
        // header, and the samples.
        file.WriteNumber<std::int32_t>(38 + dataBytes);
        file.WriteString("WAVEfmt ");
        // 16 bytes of format and the 2-byte size of an extension, written below as 0.
        file.WriteNumber<std::int32_t>(18);
        file.WriteNumber<std::int16_t>(kFloatFormat);
        file.WriteNumber<std::int16_t>(static_cast<std::int16_t>(signal.size()));
        file.WriteNumber<std::int32_t>(sampleRate);
        file.WriteNumber<std::int32_t>(sampleRate * frameBytes);
        file.WriteNumber<std::int16_t>(frameBytes);
        file.WriteNumber<std::int16_t>(32);
        file.WriteNumber<std::int16_t>(0);
        file.WriteString("data");
        file.WriteNumber<std::int32_t>(dataBytes);
        file.Write(interleaved.data(), dataBytes);
    });
}

}  // namespace ondrima::host
