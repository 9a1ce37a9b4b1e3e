#pragma once

#include <bitset>
#include <functional>

#include "audio/analyzer/BlockProcessor.h"
#include "audio/analyzer/YSpectralAnalyzer.h"
#include "audio/dsp/YFFTWorkspace.h"
#include "base/core/YLock.h"

namespace ondrima {

/// What a channel is to gather.
struct ProcessorSetup {
    double averageLength = 0;  ///< Seconds
    int overlap = 1;           ///< How many frames are to cover each sample.
    bool superResolution = false;
    std::bitset<kAnalyzerGraphCount> needed;  ///< By AnalyzerGraph
};

/// The analysis of one signal: samples go in, and spectra come out. Every operation takes the channel's lock, and only
/// CreateBlockProcessors allocates. Until then, and after Release, a channel ignores samples and reads as silence.
class AnalysisChannel {
public:
    /// Called after each frame at the full rate, on the feeding thread and with the lock held.
    using Listener = std::function<void()>;

    /// Of the settings it reads the peak detection, at every frame.
    AnalysisChannel(const YSpectralAnalyzer& analyzer, const AnalyzerSettings& analyzerSettings, Listener onFrame = {});

    /// To be held while the engine is set up, and on until the channel has been rebuilt for a new FFT size.
    YLock& GetLock() { return lock; }

    /// Starts collecting samples afresh. The processors that are still needed keep what they have gathered, if it
    /// still fits. After a failure the channel has to be released.
    void CreateBlockProcessors(const ProcessorSetup& setup);
    void Release();
    /// Restarts the averages and maxima. The samples that wait for a frame stay.
    void ResetChannelProcessors();

    /// At the input rate.
    void FeedChannel(std::span<const float> samples);
    /// At the analysis rate.
    void FeedChannelSilence(int count);

    /// All zeros for a graph that was not needed.
    DisplaySpectrum GetSpectrum(AnalyzerGraph graph, double deharmonize);

private:
    struct AnalysisLevel {
        FloatBuffer fifo;  ///< One frame
        std::size_t fill = 0;
        YSpectralAnalyzer::LowPass::States halfBandStates;
        BlockProcessorSet processors;
    };

    void ResizeLevel(int index, const ProcessorSetup& setup);
    std::span<float> Decimate(std::span<float> scratch, std::span<const float> samples);
    /// Lets `write` fill the free space of a level with `count` samples, piece by piece, and analyses each full frame.
    void Append(int index, std::size_t count, auto write);
    void FeedLevel(int index);
    void HalveIntoNextLevel(int index);
    void Analyze(std::span<const float> samples);
    void ReadMagnitudes(const BlockProcessor& processor, double deharmonize);

    const YSpectralAnalyzer& engine;
    const AnalyzerSettings& settings;
    const Listener listener;

    YLock lock;
    std::array<AnalysisLevel, YSpectralAnalyzer::kLevelCount> levels;
    int levelCount = 0;
    std::size_t hop = 0;  ///< The samples from one frame to the next; a multiple of 4.

    YSpectralAnalyzer::LowPass::States inputFilterStates;
    std::size_t decimationPhase = 0;  ///< Where the first sample to be kept lies in the next block.

    // Scratch: nothing in these outlasts a step.
    YFFTWorkspace fft;
    FloatBuffer frame, magnitudes;
};

}  // namespace ondrima
