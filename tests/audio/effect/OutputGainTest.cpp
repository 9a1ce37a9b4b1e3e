/*
 * Checks how a gain in decibels becomes a factor on the samples and how a change of it is spread
 * over a block. The parameter itself carries the last gain from one block to the next, so the
 * order of the calls matters.
 */
#include "audio/effect/OutputGain.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/common/Printers.h"

namespace ondrima {
namespace {

// Both channels hold ones, so the samples returned are the gains themselves.
std::vector<float> GainOverBlock(YParameterInfo& gain, int frames) {
    std::vector<float> left(frames, 1), right(frames, 1);
    ApplyOutputGain(gain, std::array{left.data(), right.data()}, frames);
    EXPECT_EQ(left, right);
    return left;
}

TEST(OutputGain, AChangeRampsOverExactlyOneBlock) {
    YParameterInfo gain = YParameterInfo::Float(u"Gain", u"gain", -24, 24, 0);
    EXPECT_EQ(GainOverBlock(gain, 4), std::vector(4, 1.0f));

    gain.real.value = 6;
    // 6 dB is a factor of about 1.9953. Frame 0 still has the old gain and frame 511 is one step
    // short of the new one.
    const double target = std::pow(10, 0.3), step = (target - 1) / 512;
    const std::vector<float> ramp = GainOverBlock(gain, 512);
    for (const int frame : {0, 200, 511}) EXPECT_NEAR(ramp[frame], 1 + frame * step, 5e-5);
    EXPECT_EQ(GainOverBlock(gain, 4), std::vector(4, static_cast<float>(target)));

    gain.real.value = -20;
    // Even a block without frames completes the change, so no ramp follows.
    GainOverBlock(gain, 0);
    EXPECT_EQ(GainOverBlock(gain, 4), std::vector(4, 0.1f));
}

TEST(OutputGain, TheTextFunctionTellsWhatTheValueMeans) {
    for (const auto& [function, value] :
         {std::pair{&FormatLinearGainDecibels, 0.01}, {&FormatSquaredGainDecibels, 0.1}}) {
        YParameterInfo gain = YParameterInfo::Float(u"Gain", u"gain", 0, 2, 1);
        gain.textFunction = function;
        function(gain, u"-40 dB");
        EXPECT_NEAR(gain.real.value, value, 1e-12);
        EXPECT_EQ(function(gain, {}), u"-40.0 dB");

        const GainRamp ramp = MapOutputGain(gain, 10, 2);
        EXPECT_EQ(ramp.start, 2);
        EXPECT_NEAR(ramp.step, (0.02 - 2) / 10, 1e-12);
    }
}

}  // namespace
}  // namespace ondrima
