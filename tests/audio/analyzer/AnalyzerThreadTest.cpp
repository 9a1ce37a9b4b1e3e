/*
 * Runs the analyzer on three threads at once: one feeds audio, one paints and clears, and the
 * test's own thread loads settings and sets up again. There is little to compare, so the test is
 * about surviving every interleaving with finite values. The counter of fed blocks paces the
 * loading.
 */
#include <thread>

#include "audio/analyzer/AnalyzerFixture.h"

namespace ondrima {
namespace {

using AnalyzerThreads = AnalyzerFixture;

TEST_F(AnalyzerThreads, OneFeedsWhileOneLoadsAndOnePaints) {
    analyzer.Reinitialize(kRate, true);
    // Declared before the threads, so it outlives them. They are stopped and joined at the end of
    // the test, before the fixture and its analyzer go.
    std::atomic<int> blocks = 0;
    const std::jthread audio([&](std::stop_token stop) {
        const std::vector<float> noise = Noise(1500);
        for (; !stop.stop_requested(); ++blocks) {
            analyzer.FeedInput(std::array{noise.data(), noise.data()}, 1500);
            analyzer.FeedSilence(100);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    const std::jthread editor([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            analyzer.curves.UpdateCommonPeak();
            analyzer.sonogram.SetRowCount(8);
            const DisplaySpectrum row = analyzer.curves.GetSonogramRow(analyzer.sonogram.CollectFrames().oldestRow);
            EXPECT_TRUE(std::isfinite(RootMeanSquare(row)));
            settings.peakDetection = 0.5;
            analyzer.ClearAll();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });

    constexpr std::array kDocuments{
        R"(<a Enabled="1" FFTSizePow="10" AnalyzerChannelMode="Left and right"><Sonogram Enabled="1"/></a>)",
        R"(<a SuperResolution="1" Deharmonize="0.3" ComparisonEnable="1"><Prefiltering><Point y="3"/></Prefiltering></a>)",
        R"(<a FFTSizePow="11" TimeResolution="1" WindowType="Gauss" AnalyzerChannelMode="Left and right"/>)",
        R"(<a Enabled="0"><Sonogram Enabled="0"/></a>)"};
    // 4 documents, 3 steps of rate and 5 of the flag share no factor, so 60 rounds meet each
    // combination once.
    for (int round = 0; round < 60; ++round) {
        Load(kDocuments[round % kDocuments.size()]);
        analyzer.Reinitialize(round % 3 ? kRate : 192000, round % 5 == 0);
        // Waits for four more blocks, so that audio runs through each setup before the next
        // replaces it.
        for (const int enough = blocks + 4; blocks < enough;) std::this_thread::yield();
    }
}

}  // namespace
}  // namespace ondrima
