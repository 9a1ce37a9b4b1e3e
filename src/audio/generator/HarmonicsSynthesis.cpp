/*
 * Invents the magnitudes and phases of a harmonic series from a seed and reshapes the result.
 * SynthesizeHarmonics works on a limited copy of the recipe and passes one SeededRandom first
 * through the mixing and then through the noise. The order and number of draws are therefore part
 * of the sound: one extra draw early on changes everything drawn after it for the same seed.
 * RandomizeRecipe is separate from this and takes its numbers from the shared random functions, so
 * its results do not depend on the recipe's seed.
 */
#include "audio/generator/HarmonicsSynthesis.h"

#include <algorithm>
#include <cmath>

#include "audio/dsp/VectorKernels.h"
#include "base/core/Numbers.h"
#include "base/core/Random.h"

namespace ondrima {
namespace {

using Values = HarmonicSeries::Values;
constexpr int kCount = HarmonicSeries::kMaxHarmonics;

struct RecipeSetting {
    double HarmonicsRecipe::*field;
    double minimum;  ///< The maximum is 1.
};

// Both LimitToRanges and RandomizeRecipe walk this table, so a setting missing here is neither
// limited nor moved. The seed and the sample position are not in it.
constexpr RecipeSetting kRecipeSettings[]{
    {&HarmonicsRecipe::harmonicity, -1}, {&HarmonicsRecipe::slope, -1},
    {&HarmonicsRecipe::fullness, 0},     {&HarmonicsRecipe::fundamentalMinimum, 0},
    {&HarmonicsRecipe::sharpen, -1},     {&HarmonicsRecipe::noise, 0},
    {&HarmonicsRecipe::clean, 0},        {&HarmonicsRecipe::compress, 0},
    {&HarmonicsRecipe::harmonize, 0},    {&HarmonicsRecipe::sampleRatio, 0},
};

void LimitToRanges(HarmonicsRecipe& recipe) {
    for (const auto [field, minimum] : kRecipeSettings) recipe.*field = Limited(recipe.*field, minimum, 1.0);
}

/// The draws that a seed stands for.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state(ScrambleSeed(seed)) {}

    double NextUnit() {
        state = NextRandomState(state);
        // Scales 64 bits to 0 to 1. The largest states round up to 2^64 when they become a double,
        // so exactly 1 can occur.
        return static_cast<double>(state) * 0x1p-64;
    }
    double NextBipolar() { return 2 * NextUnit() - 1; }

private:
    std::uint64_t state;
};

/// From 0 to 1: how well the interval from the fundamental sounds, less how far it is from a tempered one.
double Consonance(int harmonic) {
    constexpr double kByPitchClass[12]{1.0, 0.1, 0.6, 0.3, 0.3, 0.5, 0.15, 0.8, 0.15, 0.4, 0.45, 0.2};
    const double semitones = 12 * std::log2(harmonic);
    const double nearest = RoundHalfUp(semitones);
    // Reaches 1 halfway between two semitones, where the square outweighs any table entry.
    // Harmonic 3 lies at 19.02 semitones: class 7 gives 0.8, less 0.0015. Harmonic 11 lies at
    // 41.51: class 6 gives 0.15, less about 0.95, and so 0.
    const double detuning = 2 * (semitones - nearest);
    return std::max(0.0, kByPitchClass[static_cast<int>(nearest) % 12] - detuning * detuning);
}

double HarmonicityWeight(double harmonicity, double consonance) {
    const double strength = std::abs(harmonicity);
    const double favoured = harmonicity >= 0 ? consonance : 1 - consonance;
    // Up to a strength of 0.5 the weight fades from 1 to `favoured`, and beyond that a power
    // rising to 5 sets the harmonics further apart. Both branches give `favoured` at 0.5, so there
    // is no jump. For a favoured value of 0.8, strength 0.25 gives 0.9 and strength 1 gives 0.33.
    return strength >= 0.5 ? std::pow(favoured, 1 + 8 * (strength - 0.5)) : 1 - 2 * strength * (1 - favoured);
}

/// Spreads the draw ever further beyond 0 to 1 as the fullness falls, so that most harmonics are dropped.
double Level(double fullness, double draw) {
    // At fullness 1 this is 0 and the draw passes unchanged. At 0.5 it is about 0.001, and draws
    // below about 0.45 end at 0. At 0 it is 1, and draws below about 0.83 do.
    const double sparseness = std::pow(1 - fullness, 10);
    return std::clamp((1 - draw) * (-1000 * sparseness) + draw * (1 + 200 * sparseness), 0.0, 1.0);
}

double Tilt(double slope, int index) {
    const double height = static_cast<double>(index) / kCount;
    // A slope of 0 makes the exponent 0 and each factor 1. At slope -0.5 the exponent is 2.5, so
    // index 128 of 256 gets 0.5^2.5, or about 0.18.
    return std::pow(slope >= 0 ? height : 1 - height, 10 * slope * slope);
}

// Fills all the harmonics whatever the series' count is, so the draws do not depend on the count.
// The fundamental gets no random phase; its phase only shrinks towards 0 as the weight grows.
void MixInInvented(HarmonicSeries& series, const HarmonicsRecipe& recipe, double weight, SeededRandom& random) {
    Values invented;
    invented[0] = static_cast<float>(recipe.fundamentalMinimum + (1 - recipe.fundamentalMinimum) * random.NextUnit());
    series.phases[0] = static_cast<float>(series.phases[0] * (1 - weight));
    for (int index = 1; index < kCount; ++index) {
        // The phase is drawn before the level. Swapping the two would change what every seed
        // sounds like.
        series.phases[index] = static_cast<float>(random.NextUnit() * weight + series.phases[index] * (1 - weight));
        const double level = Level(recipe.fullness, random.NextUnit()) * Tilt(recipe.slope, index);
        invented[index] = static_cast<float>(level * HarmonicityWeight(recipe.harmonicity, Consonance(index + 1)));
    }
    VectorWeightedSum(series.magnitudes, series.magnitudes, static_cast<float>(1 - weight), invented,
                      static_cast<float>(weight));
}

void Map(Values& magnitudes, auto function) {
    for (float& magnitude : magnitudes) magnitude = static_cast<float>(function(double{magnitude}));
}

void Sharpen(Values& magnitudes, double amount) {
    // The exponent runs from 0.25 to 4. A magnitude of 0.5 becomes 0.84 at amount -1 and 0.0625 at
    // amount 1, while 0 and 1 stay put.
    Map(magnitudes, [exponent = std::pow(4, amount)](double magnitude) { return std::pow(magnitude, exponent); });
}

/// Spares the fundamental.
void AddNoise(Values& magnitudes, double amount, SeededRandom& random) {
    for (float& magnitude : std::span(magnitudes).subspan(1))
        magnitude = static_cast<float>(Limited(magnitude + amount * random.NextBipolar(), 0.0, 1.0));
}

/// A gate with a short knee below its threshold.
void Clean(Values& magnitudes, double threshold) {
    // The knee runs from 0 here up to the threshold, where it meets the untouched values. With a
    // threshold of 0.5, 0.45 gives 0, 0.475 gives 0.25 and 0.5 stays 0.5. The threshold must not
    // be 0, or the knee would divide by 0; PostProcess sees to that.
    const double shut = 0.9 * threshold;
    Map(magnitudes, [=](double magnitude) {
        return magnitude >= threshold ? magnitude : std::max(0.0, (magnitude - shut) * threshold / (threshold - shut));
    });
}

/// Two straight lines, which raise the knee to 1 - knee.
void Compress(Values& magnitudes, double amount) {
    // Amount 0 gives a knee of 0.5 and changes nothing. Amount 1 gives 0.001, which is raised to
    // 0.999. The factor 0.499 keeps the knee above 0, by which the lower line divides.
    const double knee = 0.5 - 0.499 * amount;
    Map(magnitudes, [=](double magnitude) {
        return magnitude < knee ? magnitude * (1 - knee) / knee : (magnitude - knee) * knee / (1 - knee) + (1 - knee);
    });
}

/// Adds fading octaves. From the top down, so that what has been added gets no octaves of its own.
void Harmonize(Values& magnitudes, double decay) {
    // Harmonics above kCount / 2 have no octave within the array. With a decay of 0.5, a
    // fundamental of 0.4 adds 0.2 to harmonic 2, 0.1 to 4 and 0.05 to 8. At a decay of 1 the level
    // never fades, and the array's end stops the loop.
    for (int harmonic = kCount / 2; harmonic >= 1; --harmonic) {
        double level = magnitudes[harmonic - 1];
        for (int octave = 2 * harmonic; octave <= kCount && level >= 1e-5; octave *= 2) {
            level *= decay;
            magnitudes[octave - 1] += static_cast<float>(level);
        }
    }
}

// The order matters: the gate comes after the noise and so also removes faint noise, and the
// octaves are added to magnitudes that are already compressed.
void PostProcess(Values& magnitudes, const HarmonicsRecipe& recipe, SeededRandom& random) {
    constexpr double kLeastAmount = 1e-5;
    if (std::abs(recipe.sharpen) >= 1e-50) Sharpen(magnitudes, recipe.sharpen);
    if (recipe.noise > kLeastAmount) AddNoise(magnitudes, recipe.noise, random);
    if (recipe.clean > kLeastAmount) Clean(magnitudes, recipe.clean);
    if (recipe.compress > kLeastAmount) Compress(magnitudes, recipe.compress);
    if (recipe.harmonize > kLeastAmount) Harmonize(magnitudes, recipe.harmonize);
    // Harmonize adds without a limit, so its sums can pass 1.
    VectorClamp(magnitudes, 0, 1);
}

/// Half of the time 0.
double DrawOptionalAmount() {
    return NextRandomUnit() <= 0.5 ? NextRandomUnit() : 0;
}

void DrawRecipe(HarmonicsRecipe& recipe) {
    // The root leans towards high values and the square below towards low ones: a draw of 0.25
    // gives a harmonicity of 0 and a slope of -0.875.
    recipe.harmonicity = 2 * std::sqrt(NextRandomUnit()) - 1;
    recipe.slope = 2 * std::pow(NextRandomUnit(), 2) - 1;
    recipe.fullness = NextRandomUnit();
    recipe.fundamentalMinimum = std::sqrt(NextRandomUnit());
    recipe.seed = NextRandom64();
    recipe.sharpen = 2 * DrawOptionalAmount() - 1;
    for (double* amount : {&recipe.noise, &recipe.clean, &recipe.compress, &recipe.harmonize, &recipe.sampleRatio})
        *amount = DrawOptionalAmount();
}

}  // namespace

void SynthesizeHarmonics(HarmonicSeries& series, const HarmonicsRecipe& recipe, double weight) {
    HarmonicsRecipe limited = recipe;
    LimitToRanges(limited);
    SeededRandom random(recipe.seed);

    if (weight >= 1e-50) MixInInvented(series, limited, std::min(weight, 1.0), random);
    // A silent series is left as it is, since scaling it would divide by 0 or blow up rounding
    // remnants.
    if (const float sum = VectorSum(series.magnitudes); sum > 1e-10) VectorScale(series.magnitudes, 1 / sum);
    PostProcess(series.magnitudes, limited, random);
}

void RandomizeRecipe(HarmonicsRecipe& recipe, double amount) {
    if (amount >= 1) return DrawRecipe(recipe);
    // The sums may leave the ranges, so the limiting has to follow. A slope of -0.95 moved by -0.1
    // ends at -1.
    for (const RecipeSetting& setting : kRecipeSettings) recipe.*setting.field += NextRandomBipolar() * amount;
    LimitToRanges(recipe);
}

}  // namespace ondrima
