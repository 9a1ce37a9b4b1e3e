#pragma once

#include <optional>

#include "audio/analyzer/AnalysisChannel.h"
#include "audio/analyzer/AnalyzerCurves.h"
#include "audio/analyzer/SonogramHistory.h"

namespace ondrima {

/// The whole analyzer, without its picture: the settings, two channels, the prefilter and the sonogram's frames.
///
/// Any thread may call anything. The audio thread feeds it, which allocates nothing and takes only the channels' locks.
/// Locks are taken in the order: the analyzer's, channel 0's, channel 1's, the sonogram's.
class YSpectralAnalyzerAdvanced {
public:
    YSpectralAnalyzerAdvanced();

    /// Guards the settings that are not atomic.
    YLock& GetLock() const { return lock; }

    /// Puts the settings into effect, for a signal of that rate. Without `rebuildProcessors` the channels run on
    /// undisturbed if they can, and a new overlap or average length waits. Without enough memory the analyzer is off
    /// until the next call.
    void Reinitialize(double inputRate, bool rebuildProcessors);
    /// At the rate that it has.
    void Reinitialize(bool rebuildProcessors);
    /// Restarts the averages and maxima.
    void ClearAll();

    /// Loaded settings take effect at the next Reinitialize.
    void StoreSettings(YXmlStore store);

    /// Nothing is analysed while no editor is there to show it.
    void SetEditorAttached(bool attached) { editorAttached = attached; }

    void FeedInput(std::span<const float* const> buffers, int frames);
    void FeedSilence(int frames);

    // What is in effect.

    /// Whether the curves or the sonogram are.
    bool IsRunning() const { return running; }
    bool IsShown(int channel, AnalyzerGraph graph) const;
    bool IsSonogramShown() const { return sonogramShown; }
    /// In Hz.
    double GetPointFrequency(int point) const;
    /// Those of the display points, which span fewer than three decades below a rate of 40 kHz.
    double GetOctavesPerPoint() const;
    double GetHighestFrequency() const;

    /// As it was measured, apart from the deharmonizing. All zeros for a graph that is not being gathered.
    DisplaySpectrum GetSpectrum(int channel, AnalyzerGraph graph);
    DisplaySpectrum GetComparison() const;
    YValueToColor GetSonogramColors() const;
    /// Applies the prefilter, and limits the values so that no later step can overflow.
    void PostProcess(DisplaySpectrum& spectrum) const;

    AnalyzerSettings settings;
    SonogramHistory sonogram;
    AnalyzerCurves curves{*this};

private:
    using ChannelMode = YSpectralAnalyzerChannelMode;

    /// The settings that the channels cannot run on without being rebuilt.
    struct Layout {
        static Layout Of(const AnalyzerSettings& settings);
        bool operator==(const Layout&) const = default;

        int fftSize = 0;
        bool superResolution = false;
        ChannelMode channelMode = ChannelMode::Mix;
        bool enabled = false, sonogram = false;
        std::bitset<kAnalyzerGraphCount> graphs;  ///< Those that are shown.
    };

    void SetUpChannels(double inputRate, bool rebuildProcessors);
    void CreateBlockProcessors();
    void UpdatePrefilter();
    bool AcceptsInput() const { return running && editorAttached && !settings.freeze; }
    void FeedMix(std::span<const float* const> buffers, std::size_t frames);
    void CaptureSonogramFrame();

    mutable YLock lock;
    Layout layout;
    std::optional<DisplaySpectrum> prefilterGain;
    YSpectralAnalyzer engine;
    std::array<AnalysisChannel, 2> channels;

    // Copies of the layout, and the editor's presence, for the audio thread.
    std::atomic<bool> running = false, sonogramShown = false, editorAttached = false;
    std::atomic<ChannelMode> channelModeInUse = ChannelMode::Mix;
};

}  // namespace ondrima
