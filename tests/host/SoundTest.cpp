/*
 * Plays noise, tones and impulses through the plug-in and measures the output against what the
 * settings should give: the delayed input, a weighted mix of its channels or the separate
 * EqualizerModel. Each test loads a state, plays, then compares, once for each plug-in interface.
 * Output from host::Play still carries the latency, so tests shift the input or skip the start,
 * while that of host::Render is compared with the input directly. Block sizes come from fixed
 * seeds, so a failure can be repeated.
 */
#include <numeric>
#include <random>

#include "audio/plugin/PluginConfiguration.h"
#include "host/HostTest.h"
#include "support/common/EqualizerModel.h"
#include "support/common/Signals.h"

namespace ondrima {
namespace {

using host::Channel;

// In frames, by quality from 0 to 4; the last three qualities share one latency.
constexpr int kLatencies[] = {2048, 4096, 8192, 8192, 8192};
// x is the base-10 logarithm of the frequency, here from 20 Hz to 20 kHz, and y a share of the
// Range: at Range 24 the line falls from +12 to -12 dB.
constexpr char kSlope[] = R"(<graph><Point x="1.30102999566" y="0.5"/><Point x="4.30102999566" y="-0.5"/></graph>)";
constexpr char kFlat[] = R"(<graph><Point x="1.30102999566" y="0"/><Point x="4.30102999566" y="0"/></graph>)";

// At Range 24, in straight segments: 0 dB up to 2 kHz and -24 dB from 2.8 kHz; +18 dB at 1 kHz from 0 dB at 398 and at
// 2512 Hz.
constexpr char kLowPass[] = R"(<graph><Point x="1.30102999566" y="0"/><Point x="3.30102999566" y="0"/>)"
                            R"(<Point x="3.44715803134" y="-1"/><Point x="4.30102999566" y="-1"/></graph>)";
constexpr char kBell[] =
    R"(<graph><Point x="1.30102999566" y="0"/><Point x="2.59988307207" y="0"/>)"
    R"(<Point x="3" y="0.75"/><Point x="3.40001963507" y="0"/><Point x="4.30102999566" y="0"/></graph>)";

// The same line as kSlope, for the model: 0.5 at 20 Hz, 0.5 - 1/3 = 0.167 at 200 Hz and -0.5 at 20
// kHz, held level beyond both ends. Change the two together.
double Slope(double logFrequency) {
    return std::clamp(0.5 - (logFrequency - std::log10(20.0)) / 3, -0.5, 0.5);
}

// Weights of 1 and -1 give the difference of two channels, and one channel passed twice with a
// right weight of 0 is merely scaled. The second channel must be at least as long as the first.
Channel Mix(const Signal& stereo, double left, double right) {
    Channel mixed(stereo[0].size());
    for (std::size_t frame = 0; frame < mixed.size(); ++frame)
        mixed[frame] = static_cast<float>(left * stereo[0][frame] + right * stereo[1][frame]);
    return mixed;
}

/// Silence for `frames`, then the channel, as long as it was.
Channel Delayed(const Channel& channel, int frames) {
    // The length stays the same, so the last `frames` samples drop out; `frames` must not exceed
    // it.
    Channel delayed(channel.size());
    std::copy_n(channel.begin(), delayed.size() - frames, delayed.begin() + frames);
    return delayed;
}

/// Blocks of 1 to 1024 frames or of 1 to 9, at random.
struct AnyBlockSize {
    int operator()() { return 1 + static_cast<int>(random() % (random() % 2 ? 1024 : 9)); }
    std::minstd_rand random;
};

std::string QualityAndPhase(int quality, double phase) {
    return "parameterquality=\"" + std::to_string(quality) + "\" parameterphase=\"" + std::to_string(phase) + "\"";
}

class Sound : public HostTest {
protected:
    /// The lowest quality, and a gain of one half.
    void LoadHalving(const std::string& attributes) {
        // 20 * log10(0.5) is -6.0206 dB. The space at the end separates the attributes that
        // follow.
        Load(R"(parameterqualityEnum="Low" parametergain="-6.020599913" )" + attributes);
    }
};
TEST_BOTH_INTERFACES(Sound);

// Each state loaded sets processing up again, which starts the filter afresh: the first frames must come out whole.
TEST_P(Sound, AFlatCurveDelaysByTheLatencyFromTheFirstSample) {
    unsigned seed = 0;
    const auto expectDelayed = [&](int latency, bool inPlace) {
        EXPECT_EQ(plugin->Latency(), latency);
        // Long enough for noise after the delay: at quality 0, 5096 frames are compared, of which
        // 2048 are silence and 3048 noise.
        const Signal input = host::MakeNoise(2, 2 * latency + 1000);
        const Signal output = host::Play(*plugin, input, {AnyBlockSize{std::minstd_rand(++seed)}, inPlace});
        for (const int channel : {0, 1})
            EXPECT_LT(LargestDifference(output[channel], Delayed(input[channel], latency)), 1e-6);
    };
    for (int quality = 0; quality < 5; ++quality) {
        for (const int phase : {0, 1}) {
            for (const bool inPlace : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "quality " << quality << ", phase " << phase << ", in place " << inPlace);
                Load(QualityAndPhase(quality, phase), kFlat);
                expectDelayed(kLatencies[quality], inPlace);
            }
        }
    }
    SCOPED_TRACE("at a new rate");
    // Nothing is loaded after the restart, so the flat curve and quality 4 of the last turn must
    // survive it.
    plugin->Start(48000, 512);
    expectDelayed(kLatencies[4], false);
}

TEST_P(Sound, MatchesTheFormulasAtEveryQualityAndPhase) {
    for (int quality = 0; quality < 5; ++quality) {
        for (const int phase : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "quality " << quality << ", phase " << phase);
            Load("parametergain=\"-3\" " + QualityAndPhase(quality, phase), kSlope);
            EXPECT_EQ(plugin->Latency(), kLatencies[quality]);

            const Signal input = host::MakeNoise(2, 3 * kLatencies[quality]);
            // The ten combinations get seeds 1 to 10 and take turns at playing in place, so both
            // ways of playing are covered without doubling the runs.
            const Signal output = host::Play(
                *plugin, input, {AnyBlockSize{std::minstd_rand(1 + 2 * quality + phase)}, (quality + phase) % 2 == 0});
            const EqualizerModel model{.curve = Slope, .quality = quality, .phase = double(phase), .gain = -3};
            for (const int channel : {0, 1}) {
                const Channel expected = model.Process(input[channel]);
                const double error = RootMeanSquare(Mix({output[channel], expected}, 1, -1));
                // The error is taken relative to the expected level: -100 dB is a ratio of 1 to
                // 100,000.
                EXPECT_LT(20 * std::log10(error / RootMeanSquare(expected)), -100);
            }
        }
    }
}

TEST_P(Sound, AtFullPhaseNothingRingsBeforeTheMainTap) {
    plugin->Start(48000, 512);
    for (int quality = 0; quality < 5; ++quality) {
        SCOPED_TRACE(testing::Message() << "quality " << quality);
        Load(QualityAndPhase(quality, 1), kLowPass);
        // At quality 0 the impulse lies at 4873 in 8969 frames, so the main tap must fall between
        // 6921 and 6985, with room before and after it for ringing to show.
        const int latency = plugin->Latency(), impulse = 2 * latency + 777;
        Signal input(2, Channel(impulse + 2 * latency));
        input[0][impulse] = input[1][impulse] = 1;
        const Channel output = host::Play(*plugin, input)[0];

        const auto tap = std::ranges::max_element(output, {}, [](float sample) { return std::abs(sample); });
        const auto lag = tap - output.begin() - impulse - latency;
        EXPECT_GE(lag, 0);
        EXPECT_LE(lag, 64);
        const auto energy = [](std::span<const float> samples) {
            // The mean square times the count is the sum of squares, so stretches of different
            // lengths can be compared.
            return std::pow(RootMeanSquare(samples), 2) * samples.size();
        };
        // The 32 frames just before the tap are left out, as the rise of the tap itself; what
        // comes earlier may hold a ten-thousandth of the energy.
        EXPECT_LT(energy({output.begin(), tap - 32}) / energy(output), 1e-4);
    }
}

TEST_P(Sound, PhaseLeavesASteadyToneAsLoudAsItWas) {
    // A window of whole periods has the same RMS wherever it starts, so differences between
    // windows come from the plug-in.
    constexpr int kWindow = 480;  // 10 ms, 10 periods
    constexpr double kAmplitude = 0.25;
    plugin->Start(48000, 512);
    for (int quality = 0; quality < 5; ++quality) {
        double linearPhaseLevel = 0;
        for (const double phase : {0.0, 0.5, 1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << "quality " << quality << ", phase " << phase);
            Load(QualityAndPhase(quality, phase), kBell);
            // The first three latencies are skipped, so the onset of the tone does not count.
            const int settled = 3 * plugin->Latency();
            const Channel tone = Sine(settled + 50 * kWindow, 1000.0 / 48000, kAmplitude);
            const Channel output = host::Play(*plugin, {tone, tone})[0];

            std::vector<double> levels;
            for (int start = settled; start + kWindow <= static_cast<int>(output.size()); start += kWindow) {
                const double rms = RootMeanSquare(std::span(output).subspan(start, kWindow));
                // A sine's RMS is its amplitude divided by the root of 2, so this is the gain in
                // dB: 0 for a tone that comes out unchanged.
                levels.push_back(20 * std::log10(rms * std::sqrt(2) / kAmplitude));
            }
            // Phase 0 must stay first in the list, since the other phases are held against the
            // level it sets.
            if (phase == 0) linearPhaseLevel = std::reduce(levels.begin(), levels.end()) / levels.size();
            const auto [quietest, loudest] = std::ranges::minmax(levels);
            EXPECT_LT(loudest - quietest, 0.3);
            EXPECT_NEAR(quietest, linearPhaseLevel, 0.25);
            EXPECT_NEAR(loudest, linearPhaseLevel, 0.25);
        }
    }
}

TEST_P(Sound, BypassedIsTheInputDelayedByTheLatency) {
    for (int quality = 0; quality < 5; ++quality) {
        Load("Bypass=\"1\" parameterquality=\"" + std::to_string(quality) + "\"", kSlope);
        EXPECT_EQ(plugin->Latency(), kLatencies[quality]);
        const Signal input = host::MakeNoise(2, 3000);
        // Exact equality, not a tolerance: neither the curve nor any rounding may touch a bypassed
        // signal.
        EXPECT_TRUE(host::Render(*plugin, input) == input) << quality;
    }
}

TEST_P(Sound, ANewLatencyIsReported) {
    int reports = 0;
    plugin->onLatencyChanged = [&] { ++reports; };
    LoadHalving("");
    LoadHalving("");
    // The first load changes the latency and the second leaves it alone, so only a change may be
    // reported.
    EXPECT_EQ(reports, 1);
}

TEST_P(Sound, EachChannelModeFiltersItsShare) {
    struct Case {
        std::string mode;
        std::array<double, 4> matrix;  // Left from left and right, then right from left and right.
    };
    const Signal input = host::MakeNoise(2, 5000);
    // The filter halves what it is given. For "Mono" that is (L + R) / 2, while (L - R) / 2 passes
    // whole: the left output is 0.25 L + 0.25 R + 0.5 L - 0.5 R = 0.75 L - 0.25 R. "Stereo" halves
    // the other part, which turns the sign of the 0.25.
    for (const auto& [mode, matrix] : {Case{"Left + Right", {0.5, 0, 0, 0.5}},
                                       {"Left", {0.5, 0, 0, 1}},
                                       {"Right", {1, 0, 0, 0.5}},
                                       {"Mono", {0.75, -0.25, -0.25, 0.75}},
                                       {"Stereo", {0.75, 0.25, 0.25, 0.75}},
                                       {"Mono + Stereo", {0.5, 0, 0, 0.5}},
                                       {"Left + Right (neg)", {0.5, 0, 0, -0.5}}}) {
        LoadHalving("ChannelMode=\"" + mode + "\"");
        const Signal output = host::Render(*plugin, input);
        EXPECT_LT(LargestDifference(output[0], Mix(input, matrix[0], matrix[1])), 1e-4) << mode;
        EXPECT_LT(LargestDifference(output[1], Mix(input, matrix[2], matrix[3])), 1e-4) << mode;
    }
}

TEST_P(Sound, SurroundFiltersTheChosenChannelsAndDelaysTheRest) {
    // The fixture's instance existed before this setting, so a new one is created after it and
    // started with eight channels.
    SetSurroundSettings(1);
    plugin = installation.Create(GetParam());
    plugin->Start(kRate, 512, 8);
    const std::string chosen = "10110001";
    LoadHalving("ChannelMode=\"Surround\" SurroundChannelsEnable=\"" + chosen + "\"");
    const Signal input = host::MakeNoise(8, 5000), output = host::Render(*plugin, input);
    for (int channel = 0; channel < 8; ++channel) {
        // The digit at a channel's place decides: channels 0, 2, 3 and 7 are halved and the others
        // keep their level.
        const Channel expected = Mix({input[channel], input[channel]}, chosen[channel] == '1' ? 0.5 : 1, 0);
        EXPECT_LT(LargestDifference(output[channel], expected), 1e-4) << channel;
    }
}

TEST_P(Sound, PlaysOnAMonoTrack) {
    plugin->Start(96000, 512, 1);
    LoadHalving("");
    const Signal input = host::MakeNoise(1, 5000);
    EXPECT_LT(LargestDifference(host::Render(*plugin, input)[0], Mix({input[0], input[0]}, 0.5, 0)), 1e-4);
}

TEST_P(Sound, GainCompensationRestoresTheLevel) {
    LoadHalving(R"(AGC="1")");
    const Signal input(2, Sine(3 * kRate, 0.01, 0.25));
    const Channel output = host::Play(*plugin, input)[0];
    // Only the last 10000 frames count, 100 whole periods, by when the compensation must have made
    // up for the halving to within 2 percent.
    EXPECT_NEAR(RootMeanSquare(std::span(output).last(10000)) / RootMeanSquare(input[0]), 1, 0.02);
}

}  // namespace
}  // namespace ondrima
