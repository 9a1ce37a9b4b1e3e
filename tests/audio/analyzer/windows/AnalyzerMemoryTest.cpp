/*
 * Lets memory run out during a setup and checks that the analyzer then stays off and silent, takes
 * further input without harm and works again after the next setup.
 */
#include "audio/analyzer/AnalyzerFixture.h"
#include "support/common/windows/AllocationLimit.h"

namespace ondrima {
namespace {

using AnalyzerMemory = AnalyzerFixture;

TEST_F(AnalyzerMemory, RunningOutLeavesItOffUntilTheNextSetup) {
    // The first limit stops the window, the second the moving average.
    for (const std::size_t bytes : {100'000, 10'000'000}) {
        Load(R"(<a FFTSizePow="18" OverlapPow="12" AverageLength="1"/>)");
        {
            // The limit ends with this scope, so only the setup meets it.
            const AllocationLimit limit(bytes);
            analyzer.Reinitialize(kRate, true);
        }
        FeedTone(300000);
        EXPECT_FALSE(analyzer.IsRunning());
        EXPECT_EQ(Peak(), 0);

        Load("<a/>");
        analyzer.Reinitialize(false);
        FeedTone(8192);
        EXPECT_NEAR(Peak(), 0.5, 1e-4);
    }
}

}  // namespace
}  // namespace ondrima
