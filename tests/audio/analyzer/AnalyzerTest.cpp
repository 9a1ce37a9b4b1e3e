/*
 * Feeds tones, noise and silence to the analyzer and checks what its graphs, its sonogram and its
 * helper functions make of them. A test changes the settings, calls Reinitialize to put them into
 * effect, feeds samples and reads the result with Peak or GetSpectrum. A sine reads half its
 * amplitude, which is where most expected numbers come from. Freeze and the editor's presence act
 * at once, whereas the channel mode waits for the next setup. Feeding itself must not allocate, so
 * everything it needs is made beforehand.
 */
#include "audio/analyzer/AnalyzerFixture.h"
#include "audio/analyzer/SpectrumWeighting.h"
#include "support/common/AllocationCounter.h"

namespace ondrima {
namespace {

using enum AnalyzerGraph;
using ChannelMode = YSpectralAnalyzerChannelMode;
using Analyzer = AnalyzerFixture;

TEST(AnalyzerSetup, SlowsHighRatesAndShortensTheWindow) {
    struct Case {
        double inputRate, timeResolution, rate;
        int windowLength;
    };
    YSpectralAnalyzer engine;
    // At a time resolution of 1 the window is 20 ms, such as 0.02 * 48000 = 960. At 0.5 a quarter
    // of the way from there to the full 4096 remains: 960 + 3136 / 4 = 1744. High rates are
    // divided by 2 or 4, and the window is measured at the lowered rate: 0.02 * 96000 = 1920.
    for (const Case& c : {Case{48000, 0, 48000, 4096}, Case{48000, 0.5, 48000, 1744}, Case{48000, 1, 48000, 960},
                          Case{100000, 1, 100000, 2000}, Case{176400, 0, 88200, 4096}, Case{192000, 1, 96000, 1920},
                          Case{200000, 0, 50000, 4096}, Case{352800, 0, 88200, 4096}, Case{384000, 0, 96000, 4096}}) {
        engine.Setup(c.inputRate, 4096, YSignalWindowType::Hann, c.timeResolution);
        EXPECT_EQ(engine.GetRate(), c.rate) << c.inputRate;
        EXPECT_EQ(engine.GetWindow().GetSize(), c.windowLength) << c.inputRate;
    }
}

TEST_F(Analyzer, PointsReachFrom20HzTo20KHzOrHalfTheRate) {
    for (const auto& [rate, top] : {std::pair{44100, 20000.0}, {32000, 16000.0}}) {
        analyzer.Reinitialize(rate, true);
        // The outer points sit half a share inside the limits: with a top of 20 kHz the first lies
        // at 20 * 1000^(0.5 / 1024) = 20.07 Hz.
        const double halfStep = std::pow(top / 20, 0.5 / 1024);
        EXPECT_NEAR(analyzer.GetPointFrequency(0), 20 * halfStep, 1e-4);
        EXPECT_NEAR(analyzer.GetPointFrequency(1023), top / halfStep, 1e-2);
    }
}

TEST_F(Analyzer, ASineReadsHalfItsAmplitudeAtItsFrequency) {
    constexpr double kFrequency = 6000;
    // The two higher rates are both slowed to 96000 Hz before the analysis, so they also show that
    // slowing keeps level and frequency.
    for (const double rate : {48000, 192000, 384000}) {
        analyzer.Reinitialize(rate, true);
        std::vector<float> tone = Sine(static_cast<std::size_t>(rate / 2), kFrequency / rate, 0.4);
        InUnevenBlocks(tone, 1501, [&](std::span<float> block) { Feed(block); });

        const DisplaySpectrum spectrum = analyzer.GetSpectrum(0, Average);
        const int point = static_cast<int>(std::ranges::max_element(spectrum) - spectrum.begin());
        EXPECT_NEAR(spectrum[point], 0.2, 1e-4) << rate;
        EXPECT_NEAR(point, PointOf(kFrequency), 1) << rate;
        // Samples lost between blocks would smear it.
        EXPECT_LT(Decibels(spectrum[PointOf(kFrequency * 1.5)]), -120) << rate;
    }
}

TEST_F(Analyzer, PointsBetweenBinsAreTheirGeometricMean) {
    PointGrid grid;
    grid.Configure(4096, kRate, 20, 20000, kDisplayPointCount);
    std::vector<float> magnitudes(2048);
    // The logarithm of this slope is a straight line, so a geometric mean between two bins lands
    // exactly on it, where an arithmetic one would lie above.
    for (int bin = 0; bin < 100; ++bin) magnitudes[bin] = std::exp(-0.3f * bin);
    DisplaySpectrum points;
    grid.MapBinsToPoints(points, magnitudes);
    for (const int point : {0, 1, 100, 333, 500})
        EXPECT_NEAR(std::log(points[point]), -0.3 * grid.GetFrequency(point) * 4096 / kRate, 1e-4) << point;
    // Point 620 is at about 1315 Hz. With bins 11.72 Hz wide that is bin 112, past the 100 that
    // were filled.
    EXPECT_EQ(points[620], 0);
}

TEST_F(Analyzer, TheMaximumFallsANeperASecondAtAnyOverlapAndTheInfiniteOneStays) {
    settings.fftSizePow = 10;
    // 12 asks for 4096 frames per window of 1024 samples, more than one a sample. The fall must
    // keep its speed even so.
    for (const int overlapPow : {0, 2, 12}) {
        settings.overlapPow = overlapPow;
        analyzer.Reinitialize(kRate, true);
        FeedTone(4096);
        // Two windows of silence push the tone out, so nothing renews the maximum while its fall
        // is measured.
        analyzer.FeedSilence(2048);
        const double before = Decibels(Peak(Maximum));
        analyzer.FeedSilence(24 * 1024);
        // A neper is 8.686 dB, and 24 * 1024 samples last 0.512 s, which makes 4.45 dB.
        EXPECT_NEAR(before - Decibels(Peak(Maximum)), 8.686 * 24 * 1024 / kRate, 0.01) << overlapPow;
        EXPECT_GT(Peak(MaximumInfinite), 0.49) << overlapPow;
    }
}

TEST_F(Analyzer, AveragesAreGeometricMeansOfTheFramesTheyCover) {
    settings.overlapPow = 0;
    // 0.2 s are 9600 samples, or 2.3 frames of 4096, of which the whole ones count.
    settings.averageLength = 0.2;  // Two frames
    analyzer.Reinitialize(kRate, true);
    // Twice the magnitude, because a sine reads half its amplitude.
    const auto feedFrame = [&](double magnitude) { FeedTone(4096, 2 * magnitude); };
    // Averages start at a floor of -200 dB, maxima at a true zero.
    EXPECT_NEAR(Decibels(Peak(Average)), -200, 1e-3);
    EXPECT_EQ(Peak(Maximum), 0);

    feedFrame(0.001);
    // The floor is not averaged in: after one frame the average is that frame.
    EXPECT_NEAR(Decibels(Peak(Average)), -60, 1e-2);
    feedFrame(0.1);
    feedFrame(0.001);
    // The moving average covers the last two frames, (-20 - 60) / 2 = -40 dB, and the infinite one
    // all three, -140 / 3 = -46.7 dB.
    EXPECT_NEAR(Decibels(Peak(Average)), -40, 1e-2);
    EXPECT_NEAR(Decibels(Peak(AverageInfinite)), -140 / 3.0, 1e-2);

    settings.averageLength = 0;
    // A new length starts the moving average afresh, but the infinite one keeps its three frames.
    // Only ClearAll empties that.
    analyzer.Reinitialize(true);
    EXPECT_NEAR(Decibels(Peak(Average)), -200, 1e-3);
    EXPECT_NEAR(Decibels(Peak(AverageInfinite)), -140 / 3.0, 1e-2);
    analyzer.ClearAll();
    EXPECT_NEAR(Decibels(Peak(AverageInfinite)), -200, 1e-3);
    EXPECT_EQ(Peak(MaximumInfinite), 0);
}

TEST(BlockProcessor, TheInfiniteAverageDoesNotDriftOverHours) {
    const std::unique_ptr<BlockProcessor> average = BlockProcessor::Create(AverageInfinite);
    average->Resize(1, 1, 100);
    std::array<float, 1> value{-7.3f};
    // A plain float sum would reach -7.3 million, where neighbouring floats are 0.5 apart, and the
    // rounding of each addition would pile up.
    for (int frame = 0; frame < 1'000'000; ++frame) average->AddBlock(value);
    average->GetResult(value);
    EXPECT_FLOAT_EQ(value[0], -7.3f);
}

TEST_F(Analyzer, ChannelModesPickTheSignal) {
    const std::vector<float> left = Sine(8192, 0.125, 0.8), right = Sine(8192, 0.125, 0.2), silence(8192);
    struct Case {
        ChannelMode mode;
        std::vector<const float*> buffers;
        float first, second;
    };
    // All sines are in phase, so their amplitudes add up. Two mixed channels give (0.8 + 0.2) / 2
    // / 2 = 0.25, and four give (0.8 + 0.2 + 0 + 0.8) / 4 / 2 = 0.225. Right falls back to the
    // only channel there is.
    for (const Case& c :
         {Case{ChannelMode::Left, {left.data(), right.data()}, 0.4f, 0},
          Case{ChannelMode::Right, {left.data(), right.data()}, 0.1f, 0},
          Case{ChannelMode::Right, {left.data()}, 0.4f, 0},
          Case{ChannelMode::LeftAndRight, {left.data(), right.data()}, 0.4f, 0.1f},
          Case{ChannelMode::Mix, {left.data(), right.data()}, 0.25f, 0},
          Case{ChannelMode::Mix, {left.data(), right.data(), silence.data(), left.data()}, 0.225f, 0}}) {
        settings.channelMode = c.mode;
        analyzer.Reinitialize(kRate, true);
        settings.channelMode = ChannelMode::LeftAndRight;  // Not in effect yet.
        analyzer.FeedInput(c.buffers, 8192);
        EXPECT_NEAR(Peak(Average, 0), c.first, 1e-4) << static_cast<int>(c.mode);
        EXPECT_NEAR(Peak(Average, 1), c.second, 1e-4) << static_cast<int>(c.mode);
    }
}

TEST_F(Analyzer, HearsNothingWhileFrozenOffOrWithoutAnEditor) {
    analyzer.Reinitialize(kRate, true);
    settings.freeze = true;
    FeedTone(8192);
    settings.freeze = false;
    analyzer.SetEditorAttached(false);
    FeedTone(8192);
    // The infinite maximum never forgets, so this one reading covers both the frozen and the
    // editorless tone.
    EXPECT_EQ(Peak(MaximumInfinite), 0);

    analyzer.SetEditorAttached(true);
    FeedTone(8192);
    // A setup that changes nothing keeps what was measured; switching off and on does not.
    analyzer.Reinitialize(true);
    EXPECT_GT(Peak(MaximumInfinite), 0.4);

    settings.enabled = false;
    analyzer.Reinitialize(true);
    FeedTone(8192);
    settings.enabled = true;
    analyzer.Reinitialize(true);
    EXPECT_EQ(Peak(MaximumInfinite), 0) << "Off and on restarts it.";
}

TEST_F(Analyzer, RebuildsUnaskedWhenTheChannelsNoLongerFit) {
    settings.enabled = false;
    analyzer.Reinitialize(kRate, true);
    for (const char* document : {R"(<a Enabled="1"/>)", R"(<a FFTSizePow="14"/>)", R"(<a FFTSizePow="10"/>)",
                                 R"(<a SuperResolution="1"/>)", R"(<a AnalyzerChannelMode="Left and right"/>)"}) {
        Load(document);
        // False leaves it to the analyzer to notice that its channels do not suit the new
        // settings. Each document changes something they are built from: their existence, size,
        // levels or number.
        analyzer.Reinitialize(false);
        // Long enough to fill the largest window here, 2^14 samples, twice.
        const std::vector<float> tone = Sine(32768, 0.25);
        analyzer.FeedInput(std::array{tone.data(), tone.data()}, 32768);
        EXPECT_NEAR(Peak(), 0.5, 1e-3) << document;
    }
    EXPECT_NEAR(Peak(Average, 1), 0.5, 1e-3);
}

TEST_F(Analyzer, SuperResolutionSeparatesBassNotesAndJoinsItsLevelsEvenly) {
    settings.superResolution = true;
    // A graph that is off must read 0, not the floor.
    settings.Graph(Maximum).enabled = false;
    analyzer.Reinitialize(kRate, true);
    // Before any frame every level is at the floor, so weights that do not add up to 1 would show.
    for (const float value : analyzer.GetSpectrum(0, Average)) ASSERT_NEAR(Decibels(value), -200, 0.01);
    EXPECT_EQ(Peak(Maximum), 0);

    // The notes are 10 Hz apart, less than one bin of a plain spectrum of 4096 points (11.7 Hz).
    // Only the longer analysis of the bass can show a gap at 35 Hz. Each note has an amplitude of
    // 1 and so reads 0.5, or -6 dB.
    std::vector<float> notes = Sine(100000, 30 / kRate);
    std::ranges::transform(notes, Sine(100000, 40 / kRate), notes.begin(), std::plus());
    InUnevenBlocks(notes, 700, [&](std::span<float> block) { Feed(block); });
    const DisplaySpectrum spectrum = analyzer.GetSpectrum(0, Average);
    EXPECT_NEAR(Decibels(spectrum[PointOf(30)]), -6, 2);
    EXPECT_NEAR(Decibels(spectrum[PointOf(40)]), -6, 2);
    EXPECT_LT(Decibels(spectrum[PointOf(35)]), -25);
}

TEST_F(Analyzer, ItsFiltersRecoverFromASampleThatIsNoNumber) {
    settings.superResolution = true;
    analyzer.Reinitialize(2 * 96000, true);
    std::vector<float> tone = Sine(96000, 750.0 / (2 * 96000));
    // A filter that feeds on its own output would carry a NaN on for good. It comes early, so
    // nearly half a second of clean tone is left for the level to return.
    tone[100] = NAN;
    InUnevenBlocks(tone, 700, [&](std::span<float> block) { Feed(block); });
    EXPECT_NEAR(Decibels(Peak()), -6, 1);
}

TEST_F(Analyzer, FeedingAllocatesNothing) {
    Load(R"(<a SuperResolution="1" PeakDetection="0.5" Deharmonize="0.5"><Sonogram Enabled="1"/></a>)");
    analyzer.Reinitialize(192000, true);
    // Row storage is made here and the rest in the setup, both outside the count. The options
    // loaded above switch on the extra stages, so that their buffers are covered too.
    analyzer.sonogram.SetRowCount(10);
    const std::vector<float> noise = Noise(100000);
    EXPECT_EQ(CountAllocations([&] { analyzer.FeedInput(std::array{noise.data(), noise.data()}, 100000); }), 0);
    EXPECT_EQ(analyzer.sonogram.CollectFrames().newRowCount, 10);
}

TEST_F(Analyzer, TheSonogramKeepsTheLatestFramesOfThoseItHadRoomFor) {
    // The curves are off, yet the sonogram must run. Without overlap or averaging each 1024
    // samples make one row.
    Load(R"(<a Enabled="0" FFTSizePow="10" OverlapPow="0" AverageLength="0"><Sonogram Enabled="1"/></a>)");
    analyzer.Reinitialize(kRate, true);
    SonogramHistory& sonogram = analyzer.sonogram;
    FeedTone(4096);
    sonogram.SetRowCount(3);
    EXPECT_EQ(sonogram.CollectFrames().newRowCount, 0) << "Nothing is captured before the first painting.";

    // Frame n reads n. None are collected meanwhile, and there is room for 256, so the later 44
    // are dropped. Of those kept the last three stay: 254, 255 and 256.
    for (int frame = 1; frame <= 300; ++frame) FeedTone(1024, 2 * frame);
    const SonogramHistory::Ring ring = sonogram.CollectFrames();
    EXPECT_EQ(ring.newRowCount, 3);
    for (int age = 0; age < 3; ++age)
        EXPECT_NEAR(std::ranges::max(sonogram.GetRow((ring.oldestRow + age) % 3)), 254 + age, 0.01);

    settings.sonogramEnabled = false;
    analyzer.Reinitialize(true);
    EXPECT_EQ(sonogram.CollectFrames().rowCount, 0);
    // A row that no longer exists reads as silence.
    EXPECT_EQ(sonogram.GetRow(0), DisplaySpectrum{});
}

TEST(SpectrumWeighting, PeakEmphasisKeepsOnlyHighTopsThatFallForTwoBins) {
    // A top too near the start, two true peaks as close as can be, a plateau, and a peak below the threshold.
    std::vector<float> bins{1, 9, 1, 2, 100, 3, 1, 2, 50, 2, 1, 30, 30, 2, 1, 2, 9, 2, 1};
    std::vector<float> expected = bins;
    // Only bins 4 and 8 keep their value, and an amount of 0.5 takes the rest down to a
    // thousandth. The last top, 9, is 20.9 dB below the 100 and so just misses the threshold of
    // -20.
    for (std::size_t bin = 0; bin < bins.size(); ++bin) expected[bin] *= bin == 4 || bin == 8 ? 1 : 1e-3f;
    EmphasizePeaks(bins, 0.5, -20);
    EXPECT_LT(LargestDifference(bins, expected), 1e-7);
}

TEST(SpectrumWeighting, DeharmonizingLeavesTheFundamental) {
    std::vector<float> bins(64, 1e-3f), scratch(64);
    // The tops lie at bins 6, 11, 16 and 21, the first being the fundamental.
    for (const int harmonic : {1, 2, 3, 4}) bins[1 + 5 * harmonic] = 0.5f;
    DeharmonizeSpectrum(bins, 1, scratch);
    EXPECT_FLOAT_EQ(bins[6], 0.5f);
    // Bin 11 is lowered twice by the ratio of background to top, 0.002, which leaves 2e-6.
    EXPECT_NEAR(bins[11], 0.5 * (1e-3 / 0.5) * (1e-3 / 0.5), 1e-9);
    EXPECT_EQ(bins[21], 0);
}

}  // namespace
}  // namespace ondrima
