#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "audio/analyzer/DisplaySpectrum.h"
#include "audio/dsp/YEnvelope.h"
#include "audio/dsp/YSignalWindow.h"
#include "base/values/YValueToColor.h"

namespace ondrima {

/// The ways of combining successive spectra, each of which has a graph. As an index it counts in this order.
enum class AnalyzerGraph { Average, AverageInfinite, Maximum, MaximumInfinite };
inline constexpr int kAnalyzerGraphCount = 4;

enum class YSpectralAnalyzerChannelMode { Left, Right, Mix, LeftAndRight };

const EnumNameTable& NamesOf(YSpectralAnalyzerChannelMode);
constexpr YSpectralAnalyzerChannelMode FallbackOf(YSpectralAnalyzerChannelMode) {
    return YSpectralAnalyzerChannelMode::Mix;
}

/// A number that keeps whatever a document gave it, so that it is saved as it came. Work with Get().
template <class T>
struct RangedSetting : std::atomic<T> {
    RangedSetting(T startValue, T lowest, T highest)
        : std::atomic<T>(startValue), start(startValue), minimum(lowest), maximum(highest) {}
    using std::atomic<T>::operator=;

    /// Limited to the range; the start value in place of what is not finite.
    T Get() const {
        const T value = this->load();
        return std::isfinite(value) ? std::clamp(value, minimum, maximum) : start;
    }

    const T start, minimum, maximum;
};

/// Whether one graph is shown, and how.
struct AnalyzerGraphSettings {
    YColor GetColor() const { return YColor::FromArgb(argb); }
    void SetColor(YColor color) { argb = color.ToArgb(); }

    std::atomic<bool> enabled = false;
    std::atomic<bool> fill = false;
    std::atomic<bool> overrideColor = true;         ///< It has its own colour, not the style's.
    std::atomic<bool> peaks = false;                ///< The highest peaks are labelled.
    std::atomic<bool> showColorValues = false;      ///< A strip shows it in the sonogram's colours.
    std::atomic<bool> showColorValuesFill = false;  ///< The strip covers the whole plot.
    std::atomic<std::uint32_t> argb = 0;            ///< Its colour as a word: not every compiler has an atomic YColor.
};

/// Everything that the user can set of the analyzer. Any thread may read and write the atomic fields; the last three
/// are guarded by the analyzer's lock.
struct AnalyzerSettings {
    AnalyzerSettings();

    /// Saves into or loads from an element of any name. Loading throws for a bad digit in the comparison.
    void Store(YXmlStore store);

    AnalyzerGraphSettings& Graph(AnalyzerGraph graph) { return graphs[static_cast<int>(graph)]; }

    // What is analysed.
    std::atomic<bool> enabled = true;
    std::atomic<bool> enableWhenHidden = true;
    std::atomic<bool> freeze = false;
    std::atomic<bool> pre = false;           ///< The owner feeds its input, not its output.
    std::atomic<bool> useSideChain = false;  ///< For an owner that has one.
    std::atomic<YSpectralAnalyzerChannelMode> channelMode = YSpectralAnalyzerChannelMode::Mix;

    // How it is analysed.
    std::atomic<bool> superResolution = false;  ///< Five rates an octave apart, at a fixed FFT size.
    RangedSetting<int> fftSizePow{12, 10, 18};
    RangedSetting<int> overlapPow{2, 0, 12};
    std::atomic<YSignalWindowType> windowType = YSignalWindowType::Hann;
    RangedSetting<double> timeResolution{0, 0, 1};               ///< Shortens the window, down to 20 ms.
    RangedSetting<double> averageLength{0.1, 0, 1};              ///< Seconds
    RangedSetting<double> peakDetection{0, 0, 1};                ///< Lowers all but the peaks, by up to 120 dB.
    RangedSetting<double> peakDetectionThreshold{-40, -100, 0};  ///< dB against the highest

    // How it is shown.
    RangedSetting<double> deharmonize{0, 0, 1};
    RangedSetting<double> depth{1, 0, 1};            ///< Of the prefilter
    RangedSetting<double> decay{0, 0, 1};            ///< 0 lets a curve fall at once, and 1 never.
    RangedSetting<double> slope{3, -9, 9};           ///< dB an octave
    RangedSetting<double> gain{0, -48, 48};          ///< dB
    RangedSetting<double> smoothness{0.01, 0, 0.2};  ///< A fraction of the whole band
    std::atomic<bool> maximizedSmoothing = false;
    RangedSetting<int> viewType{0, 0, 2};  ///< A curve, thirds of an octave, octaves
    std::atomic<bool> normalize = true;
    RangedSetting<int> resolutiondB{-60, -180, -30};  ///< The bottom of the plot
    RangedSetting<double> alpha{1, 0, 1};

    std::array<AnalyzerGraphSettings, kAnalyzerGraphCount> graphs;
    AnalyzerGraphSettings comparison;
    std::atomic<bool> sonogramEnabled = false;
    RangedSetting<double> sonogramAlpha{1, 0, 1};

    YEnvelope prefiltering;  ///< By how many dB the display is lowered, over log10 of the frequency.
    DisplaySpectrum comparisonSpectrum{};
    YValueToColor sonogramColors;
};

}  // namespace ondrima
