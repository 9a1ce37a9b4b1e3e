#pragma once

#include <functional>
#include <vector>

#include "base/core/YString.h"
#include "host/HostedPlugin.h"

/// Making, playing, measuring and saving whole signals.
namespace ondrima::host {

using Channel = std::vector<float>;
using Signal = std::vector<Channel>;

/// Pink noise at about -20 dB, the same every time and different in each channel.
Signal MakeNoise(int channels, int frames);

struct Playback {
    std::function<int()> blockSize = [] { return 512; };
    bool inPlace = false;
};

/// The plug-in's output while the signal plays, so it lags by the latency.
Signal Play(HostedPlugin& plugin, Signal input, const Playback& playback = {});

/// As a host renders: played to the end of the tail, with the latency taken out.
Signal Render(HostedPlugin& plugin, Signal input);

/// The power between two frequencies, given as fractions of the sample rate. Only ratios of these mean anything.
double BandPower(const Channel& channel, double low, double high);

/// As 32-bit floats.
void SaveWave(const YString& path, const Signal& signal, int sampleRate);

}  // namespace ondrima::host
