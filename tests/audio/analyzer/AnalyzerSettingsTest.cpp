/*
 * Checks how the settings are written to XML and read back, and what becomes of absent, old or
 * impossible values. Store works in both directions, and the YXmlStore passed to it decides which.
 * Most tests load a short document through the fixture and look at the fields or at a new save.
 * Values out of range are tried on a running analyzer as well, since they must do no harm there
 * either.
 */
#include "audio/analyzer/AnalyzerFixture.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

using AnalyzerDocument = AnalyzerFixture;

YXmlItem Saved(AnalyzerSettings& settings) {
    YXmlItem element(u"a");
    settings.Store(YXmlStore::Saving(element));
    return element;
}

// The element is taken by value, so dropping its children leaves the caller's copy whole.
std::string AttributesOf(YXmlItem element) {
    element.ClearSubItems();
    return ToXmlText(element);
}

TEST_F(AnalyzerDocument, AFreshOneLeavesOutItsDefaults) {
    AnalyzerSettings fresh;
    const YXmlItem element = Saved(fresh);
    // Only these attributes are written at their defaults; others, such as Slope, appear once they
    // differ.
    EXPECT_EQ(AttributesOf(element), AttributesOf(ParseXmlText(R"(<a Enabled="1" UseSideChain="0" Pre="0"
        AnalyzerChannelMode="Mix" EnableWhenHidden="1" WindowType="Hann"/>)")));

    YString names;
    for (const YXmlItem& child : element.SubItems()) names += child.GetName() + u" ";
    EXPECT_EQ(names, u"Prefiltering Processor0 Processor1 Processor2 Processor3 Sonogram Colors ");
    for (const char* expected :
         {R"(<Processor0 Enabled="1" Fill="1" Peaks="1" ShowColorValues="1" ShowColorValuesFill="0" OverrideColor="0"
              Color="0000ACFF"/>)",
          R"(<Processor3 Enabled="0" Fill="0" Peaks="0" ShowColorValues="0" ShowColorValuesFill="0" OverrideColor="1"
              Color="AC00ACFF"/>)",
          R"(<Sonogram Enabled="0" Alpha="1"/>)",
          R"(<Colors Color0="00000000" Color1="00000080" Color2="0000FFFF" Color3="00FF00FF" Color4="FF0000FF"/>)"}) {
        const YXmlItem child = ParseXmlText(expected);
        EXPECT_EQ(ToXmlText(element.GetRequiredSubItem(child.GetName())), ToXmlText(child));
    }
}

TEST_F(AnalyzerDocument, EverySettingComesBackAsItWasLoaded) {
    const char* document = R"(<a Enabled="0" UseSideChain="1" Pre="1" Slope="12" Gain="-2.5" Deharmonize="0.1"
        Decay="0.2" AnalyzerChannelMode="Left and right" Normalize="0" Freeze="1" SuperResolution="1" ViewType="2"
        Alpha="0.3" AverageLength="0.4" Smoothness="0.05" TimeResolution="0.6" PeakDetection="0.7"
        PeakDetectionThreshold="-8" MaximizedSmoothing="1" EnableWhenHidden="0" ResolutiondB="-90" FFTSizePow="20"
        OverlapPow="3" WindowType="Kaiser" ComparisonEnable="1"/>)";
    // Depth, the comparison's color and its spectrum are no attributes of the root, so they are
    // set by hand after loading.
    Load(document);
    settings.depth = 0.25;
    settings.comparisonSpectrum[0] = 1;
    settings.comparison.SetColor(YColor::FromArgb(0x01020304));
    YXmlItem element = Saved(settings);
    EXPECT_EQ(AttributesOf(element), AttributesOf(ParseXmlText(document)));
    // A float is stored as eight hex digits, lowest byte first: 1 is 3F800000 and is written
    // 0000803F. The other 1023 values are zeros, 8184 digits.
    EXPECT_EQ(element.GetRequiredSubItem("Comparison").GetText(),
              YString::FromNarrow("0000803F" + std::string(8184, '0')));

    // A second object loads what the first one saved, and both must then save the same text.
    AnalyzerSettings copy;
    copy.Store(YXmlStore::Loading(element));
    EXPECT_EQ(copy.depth.Get(), 0.25);
    EXPECT_EQ(ToXmlText(Saved(copy)), ToXmlText(Saved(settings)));
}

TEST_F(AnalyzerDocument, AnEmptyOneResetsOnlyWhatWouldHaveBeenLeftOut) {
    Load(R"(<a Enabled="256" Slope="1" Normalize="0" WindowType="" AnalyzerChannelMode="left"/>)");
    EXPECT_EQ(settings.windowType, YSignalWindowType::Rectangular);
    Load("<a/>");
    // Enabled is written even at its default, so a document without it changes nothing, and the
    // false that 256 was read as stays. Slope and Normalize are left out at their defaults, so
    // their absence means 3 and true.
    EXPECT_FALSE(settings.enabled);
    EXPECT_TRUE(settings.normalize && settings.graphs[3].enabled);
    EXPECT_EQ(settings.slope.Get(), 3);
    // A missing Sonogram element gives an alpha of 0.5, while a fresh object saves 1.
    EXPECT_EQ(settings.sonogramAlpha.Get(), 0.5);
    EXPECT_EQ(settings.windowType, YSignalWindowType::Hann);
    EXPECT_EQ(settings.channelMode, YSpectralAnalyzerChannelMode::Mix);
}

TEST_F(AnalyzerDocument, OlderKeysGoBeforeTheirSuccessors) {
    Load(R"(<a FFTSizePow="13" FFTSize="3000" OverlapPow="5" Overlap="8" ShowComparison="1"/>)");
    // 3000 lies between 2^11 and 2^12 and is rounded down to 11, which replaces the 13. An overlap
    // of 8 is 2^3 and replaces the 5.
    EXPECT_EQ(settings.fftSizePow.Get(), 11);
    EXPECT_EQ(settings.overlapPow.Get(), 3);
    EXPECT_TRUE(settings.comparison.enabled);
    Load(R"(<a Overlap="-4" ComparisonEnable="1" ShowComparison="0"/>)");
    // A negative overlap has no power of two and becomes 0.
    EXPECT_EQ(settings.overlapPow.load(), 0);
    EXPECT_FALSE(settings.comparison.enabled);
}

TEST_F(AnalyzerDocument, WildNumbersAreUsedWithinTheirRanges) {
    Load(R"(<a FFTSizePow="0" OverlapPow="99" ViewType="7" AverageLength="1e30" ResolutiondB="0" Decay="-1"
        Slope="1e999" TimeResolution="-5"/>)");
    // 1e999 is beyond a double, so the default of 3 stands, while a number that can be read is
    // moved to the nearest limit: 0 dB becomes -30.
    EXPECT_EQ(settings.slope.Get(), 3);
    EXPECT_EQ(settings.resolutiondB.Get(), -30);
    // Setup and feeding must survive rates that no device has. Normalizing is on, so 1 is the
    // ceiling, and a NaN fails both comparisons.
    for (const double rate : {0.0, double{NAN}, 1e30, 8000.0}) {
        analyzer.Reinitialize(rate, true);
        Feed(Noise(1100));
        analyzer.curves.UpdateCommonPeak();
        for (const float value : *analyzer.curves.GetCurve(0, AnalyzerGraph::Average))
            ASSERT_TRUE(value >= 0 && value <= 1.0001f) << rate;
    }
}

TEST(StoredSpectrum, TakesOnlyMagnitudesAndOnlyAWholeSpectrum) {
    DisplaySpectrum spectrum;
    const auto load = [&](std::string digits, std::size_t length) {
        digits.resize(length, '0');
        YXmlItem element(u"a", YString::FromNarrow(digits));
        // The 9 is in no document, so it shows whether loading touched the spectrum.
        spectrum.fill(9);
        StoreAnalyzerSpectrum(spectrum, YXmlStore::Loading(element));
    };
    // NaN, infinity, -1 and 2.
    load("0000C07F0000807F000080BF00000040", 8193);
    EXPECT_EQ(spectrum, (DisplaySpectrum{0, 0, 0, 2}));
    // Two digits short of 8192 and the whole spectrum is zeroed, even its readable first value.
    // One digit too many, as above, is ignored.
    load("00000040", 8190);
    EXPECT_EQ(spectrum, DisplaySpectrum{});
    // A character that is no hex digit throws before anything is stored, so the old values remain.
    EXPECT_YEXCEPTION(load("00000040x", 8192), u"Invalid character to be converted to a number.");
    EXPECT_EQ(spectrum[0], 9);
}

}  // namespace
}  // namespace ondrima
