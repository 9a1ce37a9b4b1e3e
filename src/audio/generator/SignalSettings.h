#pragma once

// What a signal generator's waveform is made from. Plain values, whose addresses editors bind their controls to.
// Phases are in cycles. Rendering copes with any value outside the ranges given here.

#include <array>
#include <cstdint>

#include "audio/dsp/YEnvelope.h"
#include "audio/generator/SignalShapes.h"
#include "base/core/YString.h"

namespace ondrima {

enum class SignalGeneratorMode {
    Normal,     ///< Shapes, steps and a sample are mixed, and then reshaped.
    Harmonics,  ///< Sines are summed.
};

const EnumNameTable& NamesOf(SignalGeneratorMode);

/// Divides the cycle into equal steps.
struct StepSequence {
    static constexpr int kMaxSteps = 32;

    StepSequence();
    bool operator==(const StepSequence&) const = default;

    int count = 8;                                ///< 1 to kMaxSteps.
    std::array<float, kMaxSteps> values;          ///< -1 to 1; at first 1 and -1 in turn.
    std::array<std::uint8_t, kMaxSteps> types{};  ///< For GetStepShape; type 0 and unknown ones are flat.
    bool baseLowest = true;                       ///< A step's shape rises to its value from -1, and not from 0.
    double depth = 0;                             ///< Its share of the mix, 0 to 1.
};

/// One cycle taken from an audio file.
struct CustomSample {
    bool operator==(const CustomSample&) const = default;

    bool on = false;
    double depth = 0;  ///< Its share of the mix, 0 to 1. Rendering sets it to 0 while the sample is off.
    Cycle values{};
};

/// What is done to the mix, in this order but for the last.
struct ShapeOperations {
    static constexpr int kFirstAddedHarmonic = 2;
    static constexpr int kAddedHarmonicCount = 7;

    ShapeOperations();
    bool operator==(const ShapeOperations&) const = default;

    // Each from -1 to 1, and without effect at 0.
    double phase = 0;     ///< A delay.
    double skew = 0;      ///< Moves both halves towards the ends, or towards the middle.
    double fullSkew = 0;  ///< Moves everything towards one end.
    double halve = 0;     ///< Moves the middle.

    /// The whole shape is added to itself at twice to eight times its speed.
    std::array<double, kAddedHarmonicCount> harmonicLevels{};  ///< -1 to 1.
    std::array<double, kAddedHarmonicCount> harmonicPhases{};  ///< 0 to 1.

    bool transformEnabled = false;
    YEnvelope transform;  ///< From the time in the result to the time in the mix, both 0 to 1.

    /// Applied to the finished, normalised cycle.
    bool amplitudeTransformEnabled = false;
    YEnvelope amplitudeTransform{.minX = -1, .minY = -1};
};

/// The fundamental comes first.
struct HarmonicSeries {
    static constexpr int kMaxHarmonics = 256;
    using Values = std::array<float, kMaxHarmonics>;

    bool operator==(const HarmonicSeries&) const = default;

    int count = 32;        ///< How many are sounded, 0 to kMaxHarmonics.
    Values magnitudes{1};  ///< 0 to 1: the square roots of the amplitudes.
    Values phases{};       ///< 0 to 1.
};

/// The settings of the harmonics generator, which makes a HarmonicSeries. From 0 to 1 unless they say otherwise.
struct HarmonicsRecipe {
    bool operator==(const HarmonicsRecipe&) const = default;

    double harmonicity = 0.5;  ///< From -1, only dissonant harmonics, to 1, only octaves.
    double slope = -0.5;       ///< From -1, dark, to 1, bright.
    double fullness = 0.5;
    double fundamentalMinimum = 0.75;
    std::uint64_t seed = 0;

    double sampleRatio = 1;       ///< The share of the analysed sample, if there is one.
    double samplePosition = 0.2;  ///< Where in the sample the analysis starts.
    YString sampleFilePath;

    // The post-processor.
    double sharpen = 0;  ///< -1 to 1.
    double noise = 0;
    double clean = 0;
    double compress = 0;
    double harmonize = 0;
};

struct SignalSettings {
    SignalSettings();
    bool operator==(const SignalSettings&) const = default;

    /// Saving writes the settings of the current mode, and loading reads those of the mode that the element names.
    /// Loading gives finite numbers and valid counts; a YException for damaged data leaves what was read until then.
    void Store(YXmlStore store);

    SignalGeneratorMode mode = SignalGeneratorMode::Normal;

    // The Normal mode.
    double shapePosition = kDefaultSignalShape;  ///< 0 to kLastSignalShape; a fraction morphs between neighbours.
    YEnvelope shapeEnvelope{.minY = -1};         ///< A shape drawn by hand.
    double envelopeDepth = 0;                    ///< Its share of the mix, 0 to 1.
    StepSequence steps;
    CustomSample customSample;
    ShapeOperations operations;
    double smoothness = 0;  ///< 0 to 1.

    // The Harmonics mode.
    HarmonicSeries harmonics;
    HarmonicsRecipe recipe;
};

}  // namespace ondrima
