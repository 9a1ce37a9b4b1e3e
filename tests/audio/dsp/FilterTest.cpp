/*
 * Measures filters by their impulse responses: a unit impulse runs through the filter in uneven
 * blocks, and a Fourier sum over the result gives the magnitude at a chosen frequency. The
 * magnitudes are compared with known values of the single sections, with the Butterworth formula
 * for cascades and with the pass and stop bands of a windowed sinc.
 */
#include <gtest/gtest.h>

#include <complex>

#include "audio/dsp/FIRFilter.h"
#include "audio/dsp/FilterCascade.h"
#include "support/common/Signals.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

constexpr double kFilterRate = 48000;

double MagnitudeAt(std::span<const float> impulseResponse, double frequency) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < impulseResponse.size(); ++i) {
        // At frequency 0 this adds up the plain samples, and at half the rate it adds them with
        // alternating signs.
        sum += double{impulseResponse[i]} * std::polar(1.0, -2 * std::numbers::pi * frequency / kFilterRate * i);
    }
    return std::abs(sum);
}

// The state type cannot be deduced from the filter, so the caller names it. One state lives
// through the uneven blocks, so a filter that lost its history between them would show a wrong
// response. The 2000 samples must be enough for the response to die away, as the rest is cut off.
template <class State>
std::vector<float> ImpulseResponse(const auto& filter) {
    std::vector<float> samples(2000);
    samples[0] = 1;
    State state;
    InUnevenBlocks(samples, 50, [&](std::span<float> block) { filter.Process(state, block, block); });
    return samples;
}

TEST(FilterSection, HasTheResponseOfItsTypeAtZeroItsFrequencyAndHalfTheRate) {
    using enum FilterType;
    struct Case {
        FilterType type;
        double low, middle, high;
    };
    // The gain passed below is 20 log10(4), about 12 dB, so a peak reaches 4 and a shelf passes
    // half the decibels, a factor of 2, at its frequency. The second-order low and high pass have
    // the quality of 0.8 as their magnitude there.
    const Case cases[] = {{Peak, 1, 4, 1},     {LowShelf, 4, 2, 1},     {HighShelf, 1, 2, 4},
                          {LowPass, 1, .8, 0}, {HighPass, 0, .8, 1},    {BandPass, 0, 1, 0},
                          {Notch, 1, 0, 1},    {AllPass, 1, 1, 1},      {LowPass6, 1, .7076, .0654},
                          {AllPass6, 1, 1, 1}, {HighPass6, 0, .7081, 1}};
    for (const Case& each : cases) {
        const auto section = FilterSection<float>::Design(each.type, 20 * std::log10(4), 1000, kFilterRate, 0.8);
        const std::vector<float> response = ImpulseResponse<FilterState>(section);
        SCOPED_TRACE(static_cast<int>(each.type));
        EXPECT_NEAR(MagnitudeAt(response, 0), each.low, 1e-3);
        EXPECT_NEAR(MagnitudeAt(response, 1000), each.middle, 1e-3);
        EXPECT_NEAR(MagnitudeAt(response, kFilterRate / 2), each.high, 1e-3);
    }
    EXPECT_YEXCEPTION(FilterSection<double>::Design(FilterType{11}, 0, 1000, kFilterRate, 1), u"Invalid filter type.",
                      YErrorCode::InvalidArgument);
}

TEST(FilterSection, NeverDecaysIntoDenormals) {
    const auto section = FilterSection<double>::Design(FilterType::LowPass, 0, 10000, kFilterRate, 0.7);
    // The state starts loud and the input is silent, so the output decays over 10000 samples.
    // isnormal also refuses zero, so the tail may not be flushed to nothing either.
    FilterState state{1, 1, 1, 1};
    std::vector<float> silence(10000);
    section.Process(state, silence, silence);
    EXPECT_TRUE(std::isnormal(state.y1) && std::isnormal(silence.back()));
}

TEST(FilterCascade, IsAButterworthLowPassOfTwiceItsSections) {
    FilterCascade<double, 10> cascade;
    // More sections than there is room for give the most that there is room for.
    for (const auto& [asked, sections] : {std::pair{1, 1}, {4, 4}, {10, 10}, {13, 10}}) {
        cascade.DesignButterworthLowPass(6000, kFilterRate, asked);
        const std::vector<float> response = ImpulseResponse<decltype(cascade)::States>(cascade);
        for (const double frequency : {0, 5000, 6000, 7000, 12000}) {
            // The digital filter follows the analogue formula on a frequency axis bent by the
            // tangent, where 6000 Hz, an eighth of the rate, lands at 1 and gives 0.7071 for
            // whatever order. At 12000 Hz the value is 2.414, so one section leaves 1 / hypot(1,
            // 5.83), about 0.169.
            const double warped = std::tan(std::numbers::pi * frequency / kFilterRate) / std::tan(std::numbers::pi / 8);
            EXPECT_NEAR(MagnitudeAt(response, frequency), 1 / std::hypot(1, std::pow(warped, 2 * sections)), 1e-5)
                << asked;
        }
    }
    // Asking for no sections still filters: the level at half the rate is that of the LowPass6
    // case above, which has the same frequency.
    cascade.DesignButterworthLowPass(1000, kFilterRate, 0);
    EXPECT_NEAR(MagnitudeAt(ImpulseResponse<decltype(cascade)::States>(cascade), kFilterRate / 2), .0654, 1e-3);
}

TEST(WindowedSinc, PassesAndStopsOnEitherSideOfTheTransition) {
    for (const double width : {0, 3000}) {
        const FloatBuffer taps = DesignWindowedSincFIR(10000, kFilterRate, 512, width);
        ASSERT_EQ(taps.size(), 513u);
        // With a width of 3000 Hz 201 taps are in use and the other 312 are exactly zero, while
        // the array keeps its length of 513. The frequencies checked below lie 1500 Hz to either
        // side of the cutoff, the ends of that transition.
        EXPECT_EQ(std::ranges::count(taps, 0), width > 0 ? 513 - 201 : 0);
        EXPECT_NEAR(MagnitudeAt(taps, 8500), 1, 1e-6);
        EXPECT_NEAR(MagnitudeAt(taps, 10000), 0.5, 1e-3);
        EXPECT_LT(MagnitudeAt(taps, 11500), 1e-6);
    }
}

}  // namespace
}  // namespace ondrima
