#include "audio/generator/SampleAnalysis.h"

#include <algorithm>
#include <optional>

#include "audio/dsp/YPitchDetectorFFT.h"
#include "audio/generator/SignalShapes.h"
#include "base/core/Numbers.h"

namespace ondrima {
namespace {

/// Listens for a second, or for as long as there is.
double DetectPitch(std::span<const float> signal, double sampleRate) {
    YPitchDetectorFFT detector({.acceptLow = 20});
    detector.SetSampleRate(sampleRate);
    const int frames = Limited(SaturatingInt(RoundHalfUp(sampleRate)), kCycleLength, static_cast<int>(signal.size()));
    detector.Process(signal.first(frames));
    return detector.GetPitch();
}

/// The first index from `first` to `last` at which the signal has just stopped being negative.
std::optional<int> FindRisingCrossing(std::span<const float> signal, int first, int last) {
    last = std::min(last, static_cast<int>(signal.size()) - 1);
    for (int index = std::max(first, 1); index <= last; ++index)
        if (signal[index - 1] < 0 && signal[index] >= 0) return index;
    return std::nullopt;
}

}  // namespace

SamplePeriod FindSamplePeriod(const YAudioFileData& recording, double position) {
    // Each of the two searches may go a whole cycle far, so both get room if the recording has it.
    const int frames = recording.FrameCount();
    const int start = Limited(SaturatingInt(frames * position), 0, frames - 2 * kCycleLength);
    const std::span signal = recording.Samples(0).subspan(start);
    const int available = frames - start;

    const double pitch = DetectPitch(signal, recording.sampleRate);
    if (!(pitch > 10)) return {};
    const int period = std::min(SaturatingInt(recording.sampleRate / pitch), kCycleLength);

    const int first =
        FindRisingCrossing(signal, 1, kCycleLength).value_or(std::min(kCycleLength, available - kCycleLength));
    const int farthest = std::min(first + kCycleLength, available) - 1;
    const int last = FindRisingCrossing(signal, first + std::max(period - 2, 0), farthest).value_or(farthest);
    return {pitch, signal.subspan(first, last - first + 1)};
}

}  // namespace ondrima
