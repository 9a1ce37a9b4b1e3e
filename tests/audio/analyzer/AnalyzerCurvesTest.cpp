/*
 * Checks the steps that turn a spectrum into a drawn curve: tilt, gain, smoothing, bands, decay,
 * normalizing and prefilter. Known values go into the comparison spectrum, settings are changed,
 * and Shown() reads the outcome, so most tests need no audio. Where a sonogram row is given the
 * same input, both outputs are held to the same decibels. Slope and gain act at the next reading,
 * while the prefilter tests set the analyzer up again after changing its line or depth.
 */
#include "audio/analyzer/AnalyzerFixture.h"
#include "audio/dsp/YEnvelopeComputer.h"

namespace ondrima {
namespace {

/// The comparison passes through the same steps as a measured curve, and can be given any values.
class AnalyzerDisplay : public AnalyzerFixture {
protected:
    AnalyzerDisplay() {
        // Slope and Normalize default to 3 and on, so both are switched off to let the input
        // through unchanged. An input of 1 is 0 dB, so a reading in decibels is just what the
        // steps have added.
        Load(R"(<a Slope="0" Smoothness="0" Normalize="0" ComparisonEnable="1"/>)");
        analyzer.Reinitialize(kRate, true);
        input.fill(1);
    }

    // Each call counts as one painting: with decay on, the held curve falls a step further, so two
    // calls in a row can differ.
    const DisplaySpectrum& Shown() {
        analyzer.curves.UpdateCommonPeak();
        return *analyzer.curves.GetComparisonCurve();
    }

    /// At that rate, with the input as the sonogram's one row.
    void ReinitializeWithSonogramRow(double rate) {
        // The order matters: the sonogram must be on before the setup and have its row count
        // before Capture, or nothing is kept. CollectFrames then makes the captured row readable.
        settings.sonogramEnabled = true;
        analyzer.Reinitialize(rate, true);
        analyzer.sonogram.SetRowCount(1);
        analyzer.sonogram.Capture(input);
        analyzer.sonogram.CollectFrames();
    }

    DisplaySpectrum& input = settings.comparisonSpectrum;
};

TEST_F(AnalyzerDisplay, TiltsByTheOctaveAndAddsTheGain) {
    settings.slope = 3;
    settings.gain = -6;
    EXPECT_NEAR(Decibels(Shown()[0]), -6, 1e-4);
    // Point 1023 lies 1023/1024 of log2(1000) = 9.966 octaves above point 0, and 9.956 * 3 = 29.87
    // dB.
    EXPECT_NEAR(Decibels(Shown()[1023]), 29.87 - 6, 0.01);
}

TEST_F(AnalyzerDisplay, SmoothsFromAWidthOfThreePoints) {
    input = {};
    input[500] = 1;
    // Of 1024 points, 0.002 is a width of 2.05 and 0.003 one of 3.07. Below three the curve must
    // come out bit for bit.
    settings.smoothness = 0.002;
    EXPECT_EQ(Shown(), input);

    settings.smoothness = 0.003;
    const double bell[] = {1, std::exp(-4 / 9.0), std::exp(-16 / 9.0), std::exp(-4.0)};
    // The plain way is a weighted mean, so a lone 1 is spread over seven weights that sum to
    // 2.657, and its neighbour reads 0.641 / 2.657 = 0.241. The maximized way takes the largest
    // weighted point undivided, which keeps the top at 1.
    EXPECT_NEAR(Shown()[501], bell[1] / (1 + 2 * (bell[1] + bell[2] + bell[3])), 1e-6);
    settings.maximizedSmoothing = true;
    for (int distance = 0; distance < 4; ++distance) EXPECT_NEAR(Shown()[500 - distance], bell[distance], 1e-6);
}

TEST_F(AnalyzerDisplay, BandsTakeTheirLargestPoint) {
    input[102] = 2;
    settings.viewType = 2;
    // The band that holds point 102 runs from 102 to 203, about a tenth of all points; in the
    // other view it is about a thirtieth.
    EXPECT_EQ(std::ranges::count(Shown(), 2.0f), 102);
    EXPECT_EQ(Shown()[203], 2);
    settings.viewType = 1;
    EXPECT_EQ(std::ranges::count(Shown(), 2.0f), 34);
}

TEST_F(AnalyzerDisplay, DecayHoldsAFallingCurve) {
    settings.decay = 0.81;
    // This reading is needed for its effect: it gives the decay a curve of 1 to fall from. Each
    // later one multiplies by sqrt(0.81) = 0.9.
    Shown();
    input = {};
    EXPECT_FLOAT_EQ(Shown()[7], 0.9f);
    EXPECT_FLOAT_EQ(Shown()[7], 0.81f);
}

TEST_F(AnalyzerDisplay, NormalizesAllCurvesToTheLoudestUnlessThatIsSilence) {
    settings.normalize = true;
    // At -140 dB the loudest value counts as silence, and no gain is applied.
    input.fill(1e-7f);
    EXPECT_EQ(Shown(), input);

    input.fill(0.05f);
    // The tone reads 0.25 and is the loudest, so all curves are raised by 4: 0.05 becomes 0.2.
    // Channel 1 has no curve when the channels are mixed.
    FeedTone(8192, 0.5);
    EXPECT_NEAR(Shown()[0], 0.2, 1e-4);
    EXPECT_NEAR(std::ranges::max(*analyzer.curves.GetCurve(0, AnalyzerGraph::Average)), 1, 1e-4);
    EXPECT_EQ(analyzer.curves.GetCurve(1, AnalyzerGraph::Average), nullptr);
}

TEST_F(AnalyzerDisplay, ThePrefilterSubtractsItsCurveFromCurvesAndSonogram) {
    settings.prefiltering.AddFlatLine(0, 20);
    settings.depth = 0.5;
    ReinitializeWithSonogramRow(kRate);
    // Point 512 sits in the middle of its share, half a point past the middle of the band.
    const double lowered = 0.5 * 20 * 512.5 / kDisplayPointCount;
    EXPECT_NEAR(Decibels(Shown()[512]), -lowered, 1e-4);
    // Set after the setup, the gain still reaches the sonogram row: 1 - 5.005 = -4.005 dB.
    settings.gain = 1;
    EXPECT_NEAR(Decibels(analyzer.curves.GetSonogramRow(0)[512]), 1 - lowered, 1e-4);

    settings.depth = 0;
    settings.gain = 0;
    analyzer.Reinitialize(false);
    EXPECT_EQ(Shown(), input);
}

/// Where the points lie at each rate: spread evenly over the octaves from 20 Hz to 20 kHz or to half the rate, each in
/// the middle of its share.
struct PointSpan {
    double rate, top;

    // Point 0 with a top of 20 kHz gives 1.30103 + 0.5 / 1024 * 3 = 1.3025, or 20.07 Hz.
    double DecadesAt(double point) const { return std::log10(20.0) + (point + 0.5) / 1024 * std::log10(top / 20); }
    double OctavesToTop() const { return 1023.0 / 1024 * std::log2(top / 20); }
};

constexpr PointSpan kRates[]{{22050, 11025}, {32000, 16000}, {44100, 20000}, {96000, 20000}};

TEST_F(AnalyzerDisplay, ThePrefilterTakesItsCurveAtEachPointsOwnFrequencyAtEveryRate) {
    // With the list emptied first, front() can only be a point that AddFlatLine adds.
    settings.prefiltering.points.clear();
    settings.prefiltering.AddFlatLine(0, 18);
    settings.prefiltering.points.front().c = 0.5;
    for (const PointSpan& span : kRates) {
        ReinitializeWithSonogramRow(span.rate);
        for (const int point : {0, 511, 1023}) {
            const double lowered = EnvelopeValueAt(settings.prefiltering, span.DecadesAt(point));
            EXPECT_NEAR(Decibels(Shown()[point]), -lowered, 1e-3) << span.rate << " " << point;
            EXPECT_NEAR(Decibels(analyzer.curves.GetSonogramRow(0)[point]), -lowered, 1e-3)
                << span.rate << " " << point;
        }
    }
}

TEST_F(AnalyzerDisplay, TheSlopeIsByTheOctaveAtEveryRate) {
    settings.slope = 3;
    for (const PointSpan& span : kRates) {
        ReinitializeWithSonogramRow(span.rate);
        // At 22050 Hz the top is 11025 Hz, so the last point is 9.098 octaves above the first and
        // is raised by 27.29 dB.
        EXPECT_NEAR(Decibels(Shown()[1023]), 3 * span.OctavesToTop(), 1e-3) << span.rate;
        EXPECT_NEAR(Decibels(analyzer.curves.GetSonogramRow(0)[1023]), 3 * span.OctavesToTop(), 1e-3) << span.rate;
    }
}

TEST(PeakFrequency, IsTheTopOfAParabolaOverTheOctaves) {
    const auto height = [](double hertz) { return -std::pow(std::log2(hertz / 230), 2); };
    // The three heights lie exactly on a parabola with its top at 230, so either spacing must give
    // it back. Equal heights have no top, and the middle frequency is returned.
    EXPECT_NEAR(EstimatePeakFrequency({100, 200, 400}, {height(100), height(200), height(400)}), 230, 1e-9);
    EXPECT_NEAR(EstimatePeakFrequency({125, 250, 500}, {height(125), height(250), height(500)}), 230, 1e-9);
    EXPECT_EQ(EstimatePeakFrequency({100, 200, 400}, {1, 1, 1}), 200);
}

}  // namespace
}  // namespace ondrima
