/*
 * Feeds a plug-in endless 512-frame blocks from a thread, wrapping round at the end of the signal.
 * Destroying the jthread requests a stop and waits for it, so the plug-in, held by reference, must
 * outlive the loop.
 */
#include "host/AudioLoop.h"

#include <chrono>

namespace ondrima::host {
namespace {

constexpr int kBlockFrames = 512;

void PlayUntilStopped(std::stop_token stop, HostedPlugin& plugin, const Signal& signal, int sampleRate) {
    const auto start = std::chrono::steady_clock::now();
    Signal block(signal.size(), Channel(kBlockFrames));
    for (std::size_t played = 0; !stop.stop_requested(); played += kBlockFrames) {
        for (std::size_t channel = 0; channel < signal.size(); ++channel)
            for (int frame = 0; frame < kBlockFrames; ++frame)
                block[channel][frame] = signal[channel][(played + frame) % signal[channel].size()];
        Play(plugin, block);
        // Deadlines count from the start, so one late block does not delay those after it.
        std::this_thread::sleep_until(start + std::chrono::microseconds(played * 1'000'000 / sampleRate));
    }
}

}  // namespace

AudioLoop::AudioLoop(HostedPlugin& plugin, Signal signal, int sampleRate)
    : thread(PlayUntilStopped, std::ref(plugin), std::move(signal), sampleRate) {}

}  // namespace ondrima::host
