/*
 * Checks spectrum smoothing against a slow reference that works out a normalised bell-shaped mean
 * for one value after another. The reference covers both treatments of the ends, holding the outer
 * values or wrapping round. The maximum filter and the spectrum tilt are tested on small arrays of
 * their own.
 */
#include <gtest/gtest.h>

#include "audio/dsp/YSmoothingKernel.h"
#include "support/common/Signals.h"

namespace ondrima {
namespace {

// The weight falls to 1/e at half the width and to e^-4, about 0.018, at the full width, where the
// sums below stop.
double Bell(int distance, double width) {
    return std::exp(-std::pow(2 * distance / width, 2));
}

std::vector<float> WeightedMeans(const std::vector<float>& values, int width, bool periodic) {
    const int count = values.size();
    std::vector<float> means;
    for (int i = 0; i < count; ++i) {
        double sum = 0, total = 0;
        for (int k = -width; k <= width; ++k) {
            sum +=
                Bell(k, width) * values[periodic ? (i + k + width * count) % count : std::clamp(i + k, 0, count - 1)];
            total += Bell(k, width);
        }
        means.push_back(sum / total);
    }
    return means;
}

TEST(SmoothingKernel, GivesWeightedMeansDirectlyAndByFFT) {
    YSmoothingKernel kernel;
    for (const auto& [width, count] : {std::pair{2, 1024}, {30, 1024}, {31, 1024}, {40, 1024}, {40, 200}, {31, 1}}) {
        kernel.Resize(width);
        const std::vector<float> values = Noise(count);
        std::vector<float> held = values, periodic = values;
        kernel.SmoothSpectrumConvolve(held, held);
        // Smoothing with a temporary copy also shows that a copied kernel works by itself. Both
        // calls write over their own input.
        YSmoothingKernel(kernel).SmoothCircular(periodic, periodic);
        EXPECT_LT(LargestDifference(held, WeightedMeans(values, width, false)), 1e-6) << width << " " << count;
        EXPECT_LT(LargestDifference(periodic, WeightedMeans(values, width, true)), 1e-6) << width << " " << count;
    }
}

TEST(SmoothingKernel, MaximumSpreadsASpikeIntoTheBell) {
    YSmoothingKernel kernel;
    kernel.Resize(4.5);
    kernel.Resize(5);  // The same half-length, so the first width stays.
    std::vector<float> values(21);
    values[10] = 1;
    kernel.SmoothSpectrumMaximum(values, values);
    // The tolerance tells the two widths apart: one step from the spike the bell of 4.5 gives
    // 0.821, and that of 5 would give 0.852.
    for (int d = -10; d <= 10; ++d) EXPECT_NEAR(values[10 + d], std::abs(d) <= 5 ? Bell(d, 4.5) : 0, 1e-6) << d;
}

TEST(SpectrumTilt, MultipliesByPowersOfTheFactor) {
    std::vector<float> spectrum(4, 3);
    ApplySpectrumTilt(spectrum, 2);
    EXPECT_EQ(spectrum, (std::vector<float>{3, 6, 12, 24}));
}

}  // namespace
}  // namespace ondrima
