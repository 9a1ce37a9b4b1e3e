/*
 * Derives from the input rate, the frame size and the window settings what the channels need to
 * analyse a signal, and merges the spectra of several levels into one. Setup fixes the decimation
 * first, since the points and the window length depend on the rate after it. AddLevel then uses
 * the grids that ConfigurePoints has laid out, and is called once for each level on the same sum.
 */
#include "audio/analyzer/YSpectralAnalyzer.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "audio/dsp/VectorKernels.h"
#include "base/core/Numbers.h"

namespace ondrima {
namespace {

/// A host may claim any rate. Within these there is a band to show, and a window of some length.
constexpr double kLowestRate = 1000, kHighestRate = 1e7;

constexpr int kLowestDecimatedRate = 50000;
// Just under half of 50 kHz, the lowest rate that decimation leaves, and still above the 20 kHz
// that are shown.
constexpr double kDecimationCutoff = 24900;
constexpr double kShortestWindowSeconds = 0.02;

/// From the top down. Level L weighs most at bound L + 1, and fades out towards the bounds on either side.
constexpr std::array kBandBounds{1023, 818, 613, 408, 203, 0, 0};

// Picks the largest power of two that leaves at least 50 kHz. For 192000 Hz the quotient 3 rounds
// up to 4, but 48000 Hz would be too low, so the factor is 2 and the rate 96000 Hz.
int DecimationFor(double rate) {
    if (rate <= 2 * kLowestDecimatedRate) return 1;
    const int factor = std::bit_ceil(static_cast<unsigned>(rate) / kLowestDecimatedRate);
    return rate / factor < kLowestDecimatedRate ? factor / 2 : factor;
}

// The square makes the window shrink quickly at first. For 4096 samples at 48000 Hz the shortest
// is 960, and a resolution of 0.5 gives 960 + 3136 / 4 = 1744. A frame shorter than 20 ms is
// covered whole.
int WindowLength(int fftSize, double rate, double timeResolution) {
    const int shortest = std::min(fftSize, static_cast<int>(rate * kShortestWindowSeconds));
    return shortest + static_cast<int>((fftSize - shortest) * ((1 - timeResolution) * (1 - timeResolution)));
}

/// Both ends are included.
std::span<float> Between(DisplaySpectrum& spectrum, int first, int last) {
    return std::span(spectrum).subspan(first, last - first + 1);
}

// The gains run from 0 to (n - 1) / n, and those of FadeOut from 1 to 1 / n, so over the same
// points the two add up to 1.
void FadeIn(std::span<float> values) {
    ApplyGainRamp(values, values, 0, 1.0f / values.size());
}

void FadeOut(std::span<float> values) {
    ApplyGainRamp(values, values, 1, -1.0f / values.size());
}

}  // namespace

void YSpectralAnalyzer::Setup(double sampleRate, int size, YSignalWindowType windowType, double timeResolution) {
    // A rate that is not finite leaves the present one in force.
    sampleRate = std::clamp(FiniteOr(sampleRate, inputRate), kLowestRate, kHighestRate);
    if (sampleRate != inputRate || size != fftSize) {
        SetInputRate(sampleRate);
        fftSize = size;
        // Given relative to a rate of 4, the cutoff is a quarter of whatever rate comes in, which
        // is the highest frequency that halving the rate can keep.
        halfBandLowPass.DesignButterworthLowPass(1, 4);
        ConfigurePoints();
    }
    // Checked apart from the rate and size, as the window's type or length can change alone.
    const int length = WindowLength(fftSize, GetRate(), timeResolution);
    if (length != window.GetSize() || windowType != window.type) GenerateSignalWindow(window, length, windowType);
}

void YSpectralAnalyzer::SetInputRate(double sampleRate) {
    inputRate = sampleRate;
    decimation = DecimationFor(inputRate);
    if (decimation > 1) inputLowPass.DesignButterworthLowPass(kDecimationCutoff, inputRate);
}

double YSpectralAnalyzer::GetHighestFrequency() const {
    return std::min<double>(kHighestFrequency, static_cast<int>(GetRate()) / 2);
}

void YSpectralAnalyzer::ConfigurePoints() {
    mainPoints.Configure(fftSize, GetRate(), kLowestFrequency, GetHighestFrequency(), kDisplayPointCount);
    // Each level halves the width of a bin in Hz. With 2048 samples at 48000 Hz it goes from 23.4
    // at level 0 to 1.46 at level 4, so the lower levels serve the lower points.
    for (int level = 0; level < kLevelCount; ++level) {
        const int first = kBandBounds[level + 2], last = kBandBounds[level];
        levelPoints[level].Configure(fftSize, GetRate(level), mainPoints.GetFrequency(first),
                                     mainPoints.GetFrequency(last), last - first + 1);
    }
}

void YSpectralAnalyzer::AddLevel(DisplaySpectrum& logarithms, int level, std::span<const float> magnitudes) const {
    const int first = kBandBounds[level + 2], middle = kBandBounds[level + 1], last = kBandBounds[level];
    // Left unset outside the served points, so every step below has to stay between first and
    // last.
    DisplaySpectrum share;
    const std::span<float> served = Between(share, first, last);
    levelPoints[level].MapBinsToPoints(served, magnitudes);
    // The logarithm comes before the fades, which turns their gains into exponents: halfway
    // between two levels, 0.1 and 0.4 merge into 0.2.
    VectorLn(served, kMagnitudeFloor);
    if (level < kLevelCount - 1) FadeIn(Between(share, first, middle));
    // From point 613 to 818 level 1 fades out while level 0 fades in. At 716 both gains are 103 /
    // 206, so the weights still add up to 1.
    if (level > 0) FadeOut(Between(share, middle, last));
    VectorAdd(Between(logarithms, first, last), served);
}

}  // namespace ondrima
