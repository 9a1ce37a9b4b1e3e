/*
 * Checks the path of audio blocks through a plug-in, from the host's channel pointers through or
 * round the effect to the host's outputs. A fake effect that delays by 12 frames and halves the
 * level makes the route readable from the output: level 0.5 was processed, level 1 went round, and
 * both must be equally late. Tests set fields such as the channel mode, let InitProcessing take
 * them up, and then play signals with Process, host.Play or Tick. Delay lines, ramps and the
 * reported latency last from one block to the next, so the order of blocks within a test matters.
 */
#include <thread>

#include "FakePlugin.h"
#include "audio/plugin/PluginConfiguration.h"
#include "support/common/AllocationCounter.h"

namespace ondrima {
namespace {

using ProcessingRoad = PluginTest;
using Mode = PluginChannelMode;
using Samples = std::vector<float>;

// The fake effect's defaults.
constexpr int kDelay = 12;
constexpr double kLevel = 0.5;

constexpr int kFrames = 200;
constexpr double kTolerance = 1e-6;

// Each channel gets its own second argument to Noise, 1000, 2000 and so on, so that swapped or
// mixed-up channels differ from the expected signal.
Channels NoiseChannels(int count, int frames = kFrames) {
    Channels channels;
    for (int channel = 0; channel < count; ++channel) channels.push_back(Noise(frames, 1000 * (channel + 1)));
    return channels;
}

/// The weighted sum of the first channels, `delay` frames late.
Samples Mix(const Channels& input, std::vector<double> weights, int delay = kDelay) {
    // Starts as silence, and the loops below leave the first `delay` frames at 0. A comparison
    // over a whole block therefore holds only when nothing was played before it. There may be
    // fewer weights than input channels, but not more.
    Samples mix(input[0].size());
    for (std::size_t channel = 0; channel < weights.size(); ++channel)
        for (std::size_t frame = delay; frame < mix.size(); ++frame)
            mix[frame] += static_cast<float>(weights[channel] * input[channel][frame - delay]);
    return mix;
}

// Compares each channel with its own input only, so a leak from a neighbour fails as surely as a
// wrong level. The default delay of 12 frames is part of the check: a channel that went round the
// effect without being delayed fails even at level 1.
void ExpectLevels(const Channels& output, const Channels& input, const std::vector<double>& levels) {
    for (std::size_t channel = 0; channel < levels.size(); ++channel)
        EXPECT_LT(LargestDifference(output[channel], Mix({input[channel]}, {levels[channel]})), kTolerance) << channel;
}

// The mode is stored before the set-up runs, so the effect already has its new channel count when
// this returns. Fields that the set-up reads, such as agcEnabled, have to be assigned before this
// call.
void SetMode(YAudioPlugin& plugin, Mode mode) {
    plugin.channelMode = mode;
    plugin.InitProcessing();
}

TEST_F(ProcessingRoad, StereoModesGiveTheirMatrixInTime) {
    struct Case {
        Mode mode;
        int effectChannels;
        std::vector<double> left, right;
    };
    // Each row gives the weights of the left and right input in the two outputs. For Mid, with mid
    // = (L + R) / 2 and side = (L - R) / 2, only mid is halved: left = 0.5 mid + side = 0.75 L -
    // 0.25 R, and right = 0.5 mid - side = -0.25 L + 0.75 R. For Side the halved part is the
    // difference, which turns the -0.25 into 0.25.
    for (const Case& test : {Case{Mode::LeftAndRight, 2, {0.5, 0}, {0, 0.5}},
                             {Mode::Left, 1, {0.5, 0}, {0, 1}},
                             {Mode::Right, 1, {1, 0}, {0, 0.5}},
                             {Mode::Mid, 1, {0.75, -0.25}, {-0.25, 0.75}},
                             {Mode::Side, 1, {0.75, 0.25}, {0.25, 0.75}},
                             {Mode::MidAndSide, 2, {0.5, 0}, {0, 0.5}},
                             {Mode::RightNegated, 2, {0.5, 0}, {0, -0.5}},
                             {Mode::Surround, 2, {0.5, 0}, {0, 0.5}}}) {
        SCOPED_TRACE(static_cast<int>(test.mode));
        FakePlugin plugin;
        SetMode(plugin, test.mode);
        EXPECT_EQ(plugin.Fake().channels, test.effectChannels);
        // The range test relies on Mid, Side and MidAndSide being neighbours in the enumeration; a
        // mode inserted between them would be expected to set the flag too.
        EXPECT_EQ(plugin.Fake().GetInfo().context->midSide, test.mode >= Mode::Mid && test.mode <= Mode::MidAndSide);

        Channels input = NoiseChannels(2);
        std::fill_n(input[1].begin(), 20, 0.0f);  // Where a guard against denormal numbers would show.
        // `input` stays untouched as the reference. `given` is what the host passes in, and its
        // first buffer doubles as the right output, so writing that output before the left input
        // has been read would spoil the result.
        Channels given = input, output = input;
        // Crosswise in place for the left input, and apart for the right.
        ASSERT_TRUE(
            plugin.Process({given[0].data(), given[1].data()}, {output[0].data(), given[0].data()}, kFrames, true));
        EXPECT_LT(LargestDifference(output[0], Mix(input, test.left)), kTolerance);
        EXPECT_LT(LargestDifference(given[0], Mix(input, test.right)), kTolerance);
        // Compared exactly, without a tolerance: even a tiny offset added to the 20 silent frames
        // of the right input would show here.
        EXPECT_EQ(given[1], input[1]) << "the host's input was written to";
    }
}

TEST_F(ProcessingRoad, SurroundChannelsThatTheEffectDoesNotGetStayInTime) {
    SetSurroundSettings(1);
    struct Case {
        Mode mode;
        const char* enabled;
        std::vector<double> levels;
        bool bypassed = false;
    };
    // The number of levels is also the host's channel count. In "10100111" with six channels,
    // flags 0, 2 and 5 give 0.5, the others give 1, and the last two flags have no channel to act
    // on. The stereo modes ignore the flags and leave the channels from the third on at level 1,
    // and bypass does so for all of them.
    for (const Case& test : {Case{Mode::Surround, "11111111", {.5, .5, .5, .5, .5, .5, .5, .5}},
                             {Mode::Surround, "10100111", {.5, 1, .5, 1, 1, .5}},
                             {Mode::Surround, "00010000", {1, 1, 1, .5, 1, 1}},
                             {Mode::Surround, "00000011", {1, 1, 1, 1, 1, 1}},
                             {Mode::Surround, "01111111", {1, .5}},
                             {Mode::LeftAndRight, "11111111", {.5, .5, 1, 1, 1, 1, 1, 1}},
                             {Mode::Right, "11111111", {1, .5, 1, 1, 1, 1}},
                             {Mode::LeftAndRight, "11111111", {1, 1, 1, 1, 1, 1}, true}}) {
        SCOPED_TRACE(test.enabled);
        const int count = static_cast<int>(test.levels.size());
        FakePlugin plugin;
        for (int channel = 0; channel < 8; ++channel) plugin.surroundChannels[channel] = test.enabled[channel] == '1';
        plugin.SetChannelCounts(count, count);
        SetMode(plugin, test.mode);
        plugin.bypass = test.bypassed;

        const Channels input = NoiseChannels(count);
        ExpectLevels(plugin.host.Play(input), input, test.levels);
    }
}

TEST_F(ProcessingRoad, MendsWhatTheHostLeavesOut) {
    const Channels input = NoiseChannels(1);
    const float* const mono = input[0].data();
    struct Case {
        const char* name;
        int hostInputs;
        Mode mode;
        InputChannelTable inputs;
        double left, right;
    };
    // A mono input feeds both sides, so Mode::Right still has a dry left at level 1 beside a
    // processed right at 0.5. A missing second input is filled from the first, but a missing first
    // one silences both sides, even though the second pointer is valid.
    for (const Case& test : {Case{"mono host", 1, Mode::LeftAndRight, {mono}, 0.5, 0.5},
                             {"mono host, right only", 1, Mode::Right, {mono}, 1, 0.5},
                             {"second input missing", 2, Mode::LeftAndRight, {mono}, 0.5, 0.5},
                             {"one buffer twice", 2, Mode::Mid, {mono, mono}, 0.5, 1},
                             {"no bus", 2, Mode::LeftAndRight, {nullptr, mono}, 0, 0}}) {
        SCOPED_TRACE(test.name);
        FakePlugin plugin;
        plugin.SetChannelCounts(test.hostInputs, 2);
        SetMode(plugin, test.mode);
        // Filled with 9 so that a frame that Process fails to write cannot pass for silence or for
        // a valid sample.
        Channels output(2, Samples(kFrames, 9));
        const ChannelTable outputs{output[0].data(), output[1].data()};
        plugin.Process(test.inputs, outputs, kFrames, true);
        ExpectLevels(output, {input[0], input[0]}, {test.left, test.right});

        // The last frame is checked because the first 12 still carry the delayed end of the noise;
        // by frame 199 only the missing input can be heard.
        plugin.Process({}, outputs, kFrames, true);
        EXPECT_LT(std::abs(output[1].back()), kTolerance) << "a missing input is silence, whatever came before";
    }
}

TEST_F(ProcessingRoad, ATailStaysInItsChannelsWhenTheHostSharesABufferOfSilence) {
    const Channels input = NoiseChannels(2), silence(2, Samples(kFrames));
    for (const Mode mode : {Mode::Right, Mode::Mid, Mode::Side, Mode::MidAndSide}) {
        FakePlugin apart, sharing;
        // Both plug-ins get the same history, so their delays hold the same tail and any later
        // difference comes from the way the silence is passed.
        for (FakePlugin<>* plugin : {&apart, &sharing}) {
            SetMode(*plugin, mode);
            plugin->host.Play(input);
        }
        Channels tail = silence;
        // One buffer for both inputs looks like a mono signal, yet left and right still hold
        // different tails. Taking the shared pointer as a reason to merge the channels would send
        // a tail to the wrong side, so the result must equal that of separate buffers exactly.
        sharing.Process({silence[0].data(), silence[0].data()}, {tail[0].data(), tail[1].data()}, kFrames, true);
        EXPECT_EQ(tail, apart.host.Play(silence)) << static_cast<int>(mode);
    }
}

TEST_F(ProcessingRoad, AMissingOutputDoesNotOverwriteAnother) {
    FakePlugin plugin;
    const Channels input = NoiseChannels(2);
    Channels output(1, Samples(kFrames));
    // Without a left output the block counts as handled, but the effect does not run. The single
    // real buffer is offered as the right output.
    EXPECT_TRUE(plugin.Process({input[0].data(), input[1].data()}, {nullptr, output[0].data()}, kFrames, true));
    EXPECT_TRUE(plugin.Fake().blocks.empty());

    // Now the right output is missing instead, and the left one is processed as usual. Its first
    // 12 frames are expected to be 0, which also shows that the block before left nothing in the
    // effect's delay.
    plugin.Process({input[0].data(), input[1].data()}, {output[0].data()}, kFrames, true);
    ExpectLevels(output, input, {kLevel});
}

TEST_F(ProcessingRoad, SideChainsReachTheEffectByTheirSlots) {
    // Feeds the fake effect from the second group of input slots instead of the first, so its
    // output proves which pointers arrived there. Both bus numbers are raised to 2 so that the
    // second bus is offered to the effect.
    struct Ducker : FakeEffect {
        Ducker() { info.inputBusCount = info.processedInputBusLimit = 2; }
        void Process(const YTransportInfo& transport, const float* const* in, float* const* out, int frames) override {
            FakeEffect::Process(transport, in + kGroupStride, out, frames);
        }
    };
    FakePlugin<Ducker> plugin;
    const Channels sideChain = NoiseChannels(2);
    Channels output = sideChain;
    // The main input slots stay null, so the expected signal can only come from slots 8 and 9.
    InputChannelTable inputs{};
    inputs[8] = sideChain[0].data();
    inputs[9] = sideChain[1].data();
    plugin.Process(inputs, {output[0].data(), output[1].data()}, kFrames, true);
    ExpectLevels(output, sideChain, {kLevel, kLevel});
}

TEST_F(ProcessingRoad, BypassIsTheInputLateByTheLatencyFromItsFirstFrame) {
    FakePlugin plugin;
    // The delay parameter covers 100 frames, so 0.7 means 70. One plug-in goes through the
    // latencies in turn, growing from 12 to 70 and then shrinking to 0, which makes the delay
    // lines change length in both directions.
    for (const int latency : {12, 70, 0}) {
        SCOPED_TRACE(latency);
        plugin.SetParameter(FakeEffect::kDelay, latency / 100.0, false);
        plugin.InitProcessing();
        EXPECT_EQ(plugin.host.latencies.back(), latency);

        const Channels before = NoiseChannels(2), during{Noise(kFrames, 7), Noise(kFrames, 8)};
        plugin.bypass = false;
        plugin.host.Play(before);
        plugin.bypass = true;
        // With a latency of 70, the bypassed output starts with the last 70 frames of `before` and
        // goes on with the first 130 of `during`. The bypass thus needs a delay line that was fed
        // while the effect was still active.
        Samples expected(before[1].end() - latency, before[1].end());
        expected.insert(expected.end(), during[1].begin(), during[1].end() - latency);
        // Blocks of 37 frames cut the 200 frames into five full ones and a rest of 15, so the 70
        // late frames span several blocks. The samples must match exactly, since bypass only
        // copies.
        EXPECT_EQ(plugin.host.Play(during, 37)[1], expected);
    }
}

// Hosts need not set the plug-in up again when they hear of a new latency, so the delay lines must follow it at once.
TEST_F(ProcessingRoad, ALatencyThatChangesWhilePlayingIsKeptByWhatGoesRoundTheEffect) {
    // Skips the first `latency` frames, where the end of the signal played before still comes out,
    // and compares the rest.
    const auto expectLate = [](const Channels& signal, const Channels& output, std::vector<double> levels,
                               int latency) {
        for (std::size_t channel = 0; channel < levels.size(); ++channel) {
            const Samples expected = Mix({signal[channel]}, {levels[channel]}, latency);
            EXPECT_LT(
                LargestDifference(std::span(output[channel]).subspan(latency), std::span(expected).subspan(latency)),
                kTolerance)
                << channel;
        }
    };
    // One latency longer and one shorter than the 12 frames of the set-up, so the lines have to
    // both grow and shrink.
    for (const int latency : {70, 5}) {
        SCOPED_TRACE(latency);
        FakePlugin plugin;
        // Makes the fake take up the delay as soon as its parameter moves, with no InitProcessing
        // in between.
        plugin.Fake().delayFollowsParameter = true;
        SetMode(plugin, Mode::Left);
        plugin.host.Play(NoiseChannels(2));
        plugin.SetParameter(FakeEffect::kDelay, latency / 100.0, false);
        plugin.host.Play(NoiseChannels(2));  // The effect starts afresh, and what it held is lost.
        EXPECT_EQ(plugin.GetLatency(), latency);

        const Channels signal = NoiseChannels(2, 400);
        expectLate(signal, plugin.host.Play(signal), {kLevel, 1}, latency);
        plugin.bypass = true;
        expectLate(signal, plugin.host.Play(signal), {1, 1}, latency);
        // A set-up in the middle must keep the new latency too, and not fall back to the 12 frames
        // of the first one.
        plugin.InitProcessing();
        expectLate(signal, plugin.host.Play(signal), {1, 1}, latency);
    }
}

TEST_F(ProcessingRoad, TheEndOfABypassDoesNotReplayWhatCameBeforeIt) {
    for (const Mode mode : {Mode::LeftAndRight, Mode::Left}) {
        FakePlugin plugin;
        SetMode(plugin, mode);
        plugin.host.Play(NoiseChannels(2));
        plugin.bypass = true;
        // Constant ones are easy to tell from the noise before and from the 0.5 after, so each
        // output frame shows which stretch of input it came from.
        plugin.host.Play(Channels(2, Samples(kFrames, 1)));
        plugin.bypass = false;
        const Channels output = plugin.host.Play(Channels(2, Samples(kFrames, 0.5)), 5);

        Samples expected(kFrames, 0.5 * kLevel);
        // The first 12 frames are the late end of the bypassed input, at its full level of 1 and
        // not halved. From frame 12 on, the new input gives 0.5 * 0.5 = 0.25. In blocks of 5 the
        // change falls two frames into the third block, so switching at a block boundary would
        // fail.
        std::fill_n(expected.begin(), kDelay, 1);
        EXPECT_LT(LargestDifference(output[0], expected), kTolerance);
        EXPECT_EQ(output[1][kDelay - 1], 1);
    }
}

TEST_F(ProcessingRoad, TheHostHearsOfALoadedLatencyWhileNoLockIsHeld) {
    // Stands in for the plug-in at the moment it reports a latency and notes whether the three
    // locks are free then.
    struct Watched : FakePlugin<> {
        int UpdateLatency() override {
            // The attempt is made from another thread, because a thread that already holds a lock
            // may be let in again if the lock is recursive. Joining before the base call releases
            // the three locks first.
            std::thread([this] {
                const YTryLocker state(pluginLock), view(editorLock), processing(processingLock);
                unlocked.push_back(state && view && processing);
            }).join();
            return FakePlugin::UpdateLatency();
        }
        std::vector<bool> unlocked;
    } plugin;
    plugin.SetParameter(FakeEffect::kDelay, 0.7, false);
    plugin.Load(plugin.Save());
    EXPECT_EQ(plugin.host.latencies.back(), 70);
    plugin.GenerateRandomSettings(1);
    // Exactly two entries: one from Load and one from GenerateRandomSettings. The SetParameter
    // above adds none.
    EXPECT_EQ(plugin.unlocked, (std::vector{true, true}));
}

TEST_F(ProcessingRoad, AddsToTheOutputsOrReplacesThem) {
    // Counts through the eight combinations of three bits; 5, for example, means replacing and
    // bypassed with an effect that does not accumulate.
    for (int flags = 0; flags < 8; ++flags) {
        SCOPED_TRACE(flags);
        const bool replacing = flags & 1, accumulates = flags & 2, bypass = flags & 4;
        FakePlugin plugin;
        if (accumulates) plugin.Accumulate();
        plugin.bypass = bypass;
        SetMode(plugin, Mode::Mid);

        const Channels input = NoiseChannels(2);
        Channels output(2, Samples(kFrames, 1));
        plugin.Process({input[0].data(), input[1].data()}, {output[0].data(), output[1].data()}, kFrames, replacing);
        Samples expected = bypass ? Mix(input, {0, 1}) : Mix(input, {-0.25, 0.75});
        // The outputs start at 1, so adding leaves that 1 in the sum and replacing removes it.
        // Whether the effect itself accumulates must make no difference to the host.
        for (float& sample : expected) sample += replacing ? 0 : 1;
        EXPECT_LT(LargestDifference(output[1], expected), kTolerance);
    }
}

TEST_F(ProcessingRoad, OversamplingKeepsTheLatencyThatItReports) {
    FakePlugin plugin(4);
    EXPECT_EQ(plugin.SetSampleRate(48000), 192000);
    SetMode(plugin, Mode::Left);
    EXPECT_EQ(plugin.Fake().sampleRate, 192000);
    // In host frames: the 12 frames of the effect at the fourfold rate last 3, and the filters add
    // 1536 / 4 = 384, which makes 387.
    const int latency = kDelay / 4 + 1536 / 4;
    EXPECT_EQ(plugin.GetLatency(), latency);
    EXPECT_EQ(plugin.GetTailSize(), 100 / 4 + 16384);

    const Channels input(2, Sine(3000, 0.01));
    const Channels output = plugin.host.Play(input, 500);
    EXPECT_EQ(plugin.Fake().blocks.back().frames, 2000);
    // The left channel passes through the effect and the right one goes round it, yet both must
    // have the filters' latency. Only the last 1000 frames count, after the filters have settled,
    // and the wider tolerance allows for their ripple.
    for (const auto& [channel, level] : {std::pair(0, kLevel), {1, 1.0}}) {
        const Samples expected = Mix(input, {level}, latency);
        EXPECT_LT(LargestDifference(std::span(output[channel]).last(1000), std::span(expected).last(1000)), 0.01);
    }

    // Read from the right channel, which does not pass through the effect, so the limit is shown
    // to apply to the finished output.
    plugin.outputLimit = 0.25;
    EXPECT_EQ(std::ranges::max(plugin.host.Play(input, 500)[1]), 0.25f);
}

TEST_F(ProcessingRoad, GainCompensationRestoresTheLoudness) {
    FakePlugin plugin;
    plugin.SetSampleRate(8000);
    plugin.agcEnabled = true;
    plugin.InitProcessing();
    // Four seconds at 8000 frames a second give the gain time to settle; only the last half second
    // is measured below.
    const Channels input = NoiseChannels(2, 4 * 8000);
    const Channels output = plugin.host.Play(input, 500);
    EXPECT_NEAR(plugin.GetAGCGain(), 1 / kLevel, 0.01);
    // Loudness is compared instead of samples, so the delay of 12 frames hardly matters.
    EXPECT_NEAR(RootMeanSquare(std::span(output[0]).last(4000)), RootMeanSquare(std::span(input[0]).last(4000)), 0.01);
}

TEST_F(ProcessingRoad, ABlockThatMissesTheLockIsLeftUntouched) {
    FakePlugin plugin;
    const Channels input = NoiseChannels(2);
    Channels buffers = input;
    // Held by this thread until after the join, so the Process call on the other thread cannot get
    // it. It must return false at once instead of waiting, and since the buffers are shared in
    // place, any write would show.
    const YLocker locker(plugin.pluginLock);
    std::thread([&] {
        EXPECT_FALSE(plugin.Process({buffers[0].data(), buffers[1].data()}, {buffers[0].data(), buffers[1].data()},
                                    kFrames, true));
    }).join();
    EXPECT_EQ(buffers, input);
}

TEST_F(ProcessingRoad, NoBlockAllocatesOnceTheSetUpKnowsItsSize) {
    for (const int oversampling : {1, 2}) {
        FakePlugin plugin(oversampling);
        // Recording the blocks would itself allocate and spoil the count.
        plugin.Fake().recording = false;
        plugin.Fake().delayFollowsParameter = true;
        plugin.agcEnabled = true;
        plugin.SetMaxBlockSize(kFrames);
        SetMode(plugin, Mode::Side);
        if (oversampling > 1) plugin.Tick(kFrames);  // The filters size themselves with the first block.

        Channels audio = NoiseChannels(2);
        const auto play = [&] {
            // Runs through shrinking blocks, from 200 frames down to 13, with bypass in every
            // fourth and adding in every third. The delay is set last, so the sweep over the
            // parameter indices cannot replace its jump between 5 and 100 frames.
            for (int block = 0; block < 12; ++block) {
                plugin.SetParameter(FakeEffect::kLevel, block / 12.0, false);
                plugin.SetParameter(block, 0.25, false);
                plugin.SetParameter(FakeEffect::kDelay, block % 2 ? 1 : 0.05, false);  // A new latency each block
                plugin.bypass = block % 4 == 3;
                plugin.Process({audio[0].data(), audio[1].data()}, {audio[0].data(), audio[1].data()},
                               kFrames - 17 * block, block % 3);
            }
        };
        EXPECT_EQ(CountAllocations(play), 0) << oversampling;
    }
}

using SubBlocks = std::vector<std::pair<int, double>>;

/// The lengths and levels that the effect sees in one block, after the level has been set.
SubBlocks PlayAtLevel(FakePlugin<>& plugin, double level, int frames) {
    plugin.SetParameter(FakeEffect::kLevel, level, false);
    plugin.Tick(frames);
    SubBlocks seen;
    // Taking the list and leaving an empty one behind keeps each call's result free of the blocks
    // of earlier calls.
    for (const FakeEffect::Block& block : std::exchange(plugin.Fake().blocks, {}))
        seen.emplace_back(block.frames, block.level);
    return seen;
}

TEST_F(ProcessingRoad, AMovedParameterRampsFromWhereTheLastBlockHadIt) {
    FakePlugin plugin;
    EXPECT_EQ(PlayAtLevel(plugin, 0, 128), (SubBlocks{{128, 0}})) << "the first block has nothing to ramp from";
    // The level moves by 1 over 128 frames, so the four pieces start at 0, 0.25, 0.5 and 0.75. The
    // target itself is first reached by the next block.
    EXPECT_EQ(PlayAtLevel(plugin, 1, 128), (SubBlocks{{32, 0}, {32, 0.25}, {32, 0.5}, {32, 0.75}}));
    EXPECT_EQ(PlayAtLevel(plugin, 1, 128), (SubBlocks{{128, 1}}));
    EXPECT_EQ(PlayAtLevel(plugin, 0.25, 32), (SubBlocks{{32, 0.25}})) << "too short for a ramp";
    EXPECT_EQ(PlayAtLevel(plugin, 0.25, 128), (SubBlocks{{128, 0.25}})) << "and no late one follows";

    // Without the Load the next block would ramp down from 0.25.
    plugin.Load("parameterlevel='0'");
    EXPECT_EQ(PlayAtLevel(plugin, 0, 512), (SubBlocks{{512, 0}})) << "a state is taken at once";
    // The second piece starts after 256 of 320 frames, so it gets 0.625 * 256 / 320 = 0.5. The
    // stored parameter must already be the target, though the effect has not seen it yet.
    EXPECT_EQ(PlayAtLevel(plugin, 0.625, 320), (SubBlocks{{256, 0}, {64, 0.5}}));
    EXPECT_EQ(plugin.GetParameter(FakeEffect::kLevel), 0.625);
}

TEST_F(ProcessingRoad, SubBlocksFitTheEffectAndFollowTheSong) {
    struct Sequenced : FakeEffect {
        Sequenced() { info.wantsTransport = true; }
    };
    FakePlugin<Sequenced> plugin;
    plugin.Fake().GetInfo().largestBlock = 75;
    // The changed limit is announced to the host side before the set-up, so that 200 frames are
    // cut into 75, 75 and 50.
    plugin.Fake().CallHost(HostCommand::LargestBlockChanged);
    // At 300 frames a second the third piece starts after 150 frames, half a second. At 120 beats
    // a minute that is one beat, so the position goes from 8 to 9.
    plugin.SetSampleRate(300);
    plugin.InitProcessing();
    plugin.transportPlaying = true;
    plugin.blockPosition = 8;

    const Channels input = NoiseChannels(2);
    ExpectLevels(plugin.host.Play(input, kFrames), input, {kLevel, kLevel});
    const std::vector<FakeEffect::Block>& blocks = plugin.Fake().blocks;
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[2].frames, 50);
    EXPECT_DOUBLE_EQ(blocks[2].transport.position, 9) << "half a second at 120 beats a minute";

    plugin.transportPlaying = false;
    plugin.Tick();
    // With the song stopped, the tempo of 120 is still passed on, while the other four fields are
    // -1.
    EXPECT_EQ(blocks.back().transport, (YTransportInfo{120, -1, -1, -1, -1}));
}

TEST_F(ProcessingRoad, ChangesBetweenTwoBlocksComeToOneUpdate) {
    FakePlugin plugin;
    for (const double value : {0.0, 1.0}) plugin.SetParameter(FakeEffect::kColour, value, false);
    // The first block delivers the one update for both changes; the second must not repeat it.
    plugin.Tick();
    plugin.Tick();
    EXPECT_EQ(plugin.Fake().TakeCalls(), "change change update");
    EXPECT_EQ(plugin.Fake().blocks.back().transport, YTransportInfo{});
}

TEST_F(ProcessingRoad, ASetUpTellsOnlyWhatHasChanged) {
    FakePlugin plugin;
    plugin.SetChannelCounts(2, 2);
    plugin.SetChannelCounts(1, 2);
    EXPECT_EQ(plugin.Fake().TakeCalls(), "format update");
    EXPECT_EQ(plugin.host.latencies, std::vector{kDelay});
    plugin.UpdateLatency();
    EXPECT_EQ(plugin.host.latencies, std::vector{kDelay}) << "only what has changed";

    // A latency found while no host adapter is attached reaches the next one.
    plugin.hostAdapter = nullptr;
    plugin.SetParameter(FakeEffect::kDelay, 0.4, false);
    plugin.InitProcessing();
    plugin.hostAdapter = &plugin.host;
    plugin.UpdateLatency();
    EXPECT_EQ(plugin.host.latencies, (std::vector{kDelay, 40}));
    plugin.Fake().TakeCalls();

    const FakeWakeUp wakeUp;
    FakeEditor editor;
    // The null editor comes last so that the plug-in lets go of `editor`, which is destroyed
    // before it. The list's type is spelled out because a FakeEditor pointer and nullptr have no
    // common type to deduce.
    for (PluginEditor* current : std::initializer_list<PluginEditor*>{&editor, nullptr}) {
        plugin.SetEditor(current);
        plugin.InitProcessing();
        plugin.ProcessUpdate();
        GlobalEventProcessor().ExecutePendingEvents();
        EXPECT_EQ(plugin.Fake().TakeCalls(), current ? "format update tick gui" : "format update");
    }
}

}  // namespace
}  // namespace ondrima
