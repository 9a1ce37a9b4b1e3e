/*
 * Gives the analyzer's settings their start values and moves them to and from an XML document. One
 * set of functions serves both directions, with the store telling whether it loads or saves, so a
 * key is written in one place only. Helpers wrap the atomic switches, ranged numbers and colours,
 * and two of them also accept keys of older documents. What an absent attribute does depends on
 * the call: some settings fall back to a default, while others keep the value they had before
 * loading.
 */
#include "audio/analyzer/AnalyzerSettings.h"

#include <bit>
#include <optional>

#include "base/text/YXmlStore.h"

namespace ondrima {
namespace {

constexpr YColor kBlue = YColor::FromRgb(0, 0, 0xac), kGreen = YColor::FromRgb(0, 0xac, 0);
constexpr YColor kRed = YColor::FromRgb(0xac, 0, 0), kPurple = YColor::FromRgb(0xac, 0, 0xac);

/// Of the stored number only the low byte counts. Without `omitted`, an absent attribute changes nothing.
void StoreSwitch(YXmlStore store, const YString& key, std::atomic<bool>& on, std::optional<bool> omitted = {}) {
    std::uint8_t byte = on;
    if (omitted)
        store.OptionalAttribute(key, byte, *omitted);
    else
        store.Attribute(key, byte);
    // Written back only on loading; during a save it could undo a change that another thread has
    // just made.
    if (store.IsLoading()) on = byte != 0;
}

/// Left out of the document at its start value.
template <class T>
void StoreNumber(YXmlStore store, const YString& key, RangedSetting<T>& number) {
    // Passes the number itself, not `Get()`, so a value outside the range survives loading and
    // saving. On loading, an absent attribute means the start value, not the current one.
    store.OptionalAttribute(key, number, number.start);
}

/// Older documents have the power of two itself, under a key that goes before the exponent's.
void StoreExponent(YXmlStore store, const YString& key, const YString& olderKey, RangedSetting<int>& exponent) {
    // The newer key is read first, so that the older one, where present, has the last word.
    StoreNumber(store, key, exponent);
    if (store.IsSaving() || !store.GetItem().FindAttribute(olderKey)) return;
    // Raising zero and negative numbers to 1 keeps the exponent from falling below 0, and a
    // negative one from turning into a huge unsigned value.
    const unsigned power = std::max(1, store.GetItem().GetAttributeInt(olderKey));
    // Rounds down to a power of two: 4096 has 13 bits and gives 12, and so does 5000.
    exponent = static_cast<int>(std::bit_width(power)) - 1;
}

// Leaves out whether the graph is enabled, because the comparison keeps that under a key of its
// own, outside its element.
void StoreLook(YXmlStore store, AnalyzerGraphSettings& graph) {
    StoreSwitch(store, "Fill", graph.fill);
    StoreSwitch(store, "Peaks", graph.peaks);
    StoreSwitch(store, "ShowColorValues", graph.showColorValues);
    StoreSwitch(store, "ShowColorValuesFill", graph.showColorValuesFill);
    StoreSwitch(store, "OverrideColor", graph.overrideColor);
    // Starts from the present colour, so that without the attribute the same colour is parsed
    // back.
    YString color = FormatColorHex(graph.GetColor());
    store.Attribute("Color", color);
    if (store.IsLoading()) graph.SetColor(ParseColorHex(color));
}

void StoreGeneralSettings(YXmlStore store, AnalyzerSettings& settings) {
    StoreSwitch(store, "Enabled", settings.enabled);
    StoreSwitch(store, "UseSideChain", settings.useSideChain);
    StoreSwitch(store, "Pre", settings.pre);
    StoreSwitch(store, "EnableWhenHidden", settings.enableWhenHidden);
    // From here on the switches have a default. Loading a document without them resets them,
    // whereas the four above keep their present state.
    StoreSwitch(store, "Normalize", settings.normalize, true);
    StoreSwitch(store, "Freeze", settings.freeze, false);
    StoreSwitch(store, "SuperResolution", settings.superResolution, false);
    StoreSwitch(store, "MaximizedSmoothing", settings.maximizedSmoothing, false);

    StoreNumber(store, "Slope", settings.slope);
    StoreNumber(store, "Gain", settings.gain);
    StoreNumber(store, "Deharmonize", settings.deharmonize);
    StoreNumber(store, "Decay", settings.decay);
    StoreNumber(store, "ViewType", settings.viewType);
    StoreNumber(store, "Alpha", settings.alpha);
    StoreNumber(store, "AverageLength", settings.averageLength);
    StoreNumber(store, "Smoothness", settings.smoothness);
    StoreNumber(store, "TimeResolution", settings.timeResolution);
    StoreNumber(store, "PeakDetection", settings.peakDetection);
    StoreNumber(store, "PeakDetectionThreshold", settings.peakDetectionThreshold);
    StoreNumber(store, "ResolutiondB", settings.resolutiondB);
    StoreExponent(store, "FFTSizePow", "FFTSize", settings.fftSizePow);
    StoreExponent(store, "OverlapPow", "Overlap", settings.overlapPow);

    // The defaults match the start values of both members, so a document without these keys gives
    // the same result as new settings.
    store.Attribute("AnalyzerChannelMode", settings.channelMode, YSpectralAnalyzerChannelMode::Mix);
    store.Attribute("WindowType", settings.windowType, YSignalWindowType::Hann);
}

void StoreComparison(YXmlStore store, AnalyzerSettings& settings) {
    StoreSwitch(store, "ComparisonEnable", settings.comparison.enabled, false);
    // Without a default, so an absent older key leaves what the newer one has just set.
    if (store.IsLoading()) StoreSwitch(store, "ShowComparison", settings.comparison.enabled);  // The older key
    // The switch has to be settled before this. When it is off, no spectrum is saved, and loading
    // leaves the spectrum and look in memory as they are.
    if (!settings.comparison.enabled) return;

    const YXmlStore comparison = store.SubItem("Comparison");
    StoreAnalyzerSpectrum(settings.comparisonSpectrum, comparison);
    StoreLook(comparison, settings.comparison);
}

}  // namespace

const EnumNameTable& NamesOf(YSpectralAnalyzerChannelMode) {
    // In the order of the enumerators; a new mode needs its name at the matching place.
    static const EnumNameTable names{u"Left", u"Right", u"Mix", u"Left and right"};
    return names;
}

// The prefilter's horizontal axis is the logarithm of the frequency, so 100 Hz lies at 2 and 10
// kHz at 4; its vertical axis is in dB.
AnalyzerSettings::AnalyzerSettings()
    : prefiltering{.minX = std::log10(kLowestFrequency),
                   .maxX = std::log10(kHighestFrequency),
                   .minY = -90,
                   .maxY = 20},
      sonogramColors{{YColor{}, YColor::FromRgb(0, 0, 0, 0x80), YColor::FromRgb(0, 0, 0xff),
                      YColor::FromRgb(0, 0xff, 0), YColor::FromRgb(0xff, 0, 0)}} {
    prefiltering.AddFlatLine(0, 0);

    // By graph index: average, infinite average, maximum, infinite maximum. The comparison shares
    // its red with the maximum.
    constexpr std::array kColors{kBlue, kGreen, kRed, kPurple};
    for (int i = 0; i < kAnalyzerGraphCount; ++i) graphs[i].SetColor(kColors[i]);
    comparison.SetColor(kRed);

    // The one graph that is enabled from the start. It follows the style's colour, and its own
    // blue only counts once `overrideColor` is switched on.
    AnalyzerGraphSettings& average = Graph(AnalyzerGraph::Average);
    average.enabled = average.fill = average.peaks = average.showColorValues = true;
    average.overrideColor = false;
}

void AnalyzerSettings::Store(YXmlStore store) {
    StoreGeneralSettings(store, *this);

    const YXmlStore prefilter = store.SubItem("Prefiltering");
    prefiltering.Store(prefilter);
    // The depth shares the element of the envelope, so the two must not use the same key.
    StoreNumber(prefilter, "Depth", depth);

    for (int i = 0; i < kAnalyzerGraphCount; ++i) {
        // The element's name holds the graph's index, so reordering `AnalyzerGraph` would hand the
        // saved settings to the wrong graphs.
        const YXmlStore graph = store.SubItem(u"Processor" + YString::FromInteger(i));
        StoreSwitch(graph, "Enabled", graphs[i].enabled);
        StoreLook(graph, graphs[i]);
    }
    StoreComparison(store, *this);

    const YXmlStore sonogram = store.SubItem("Sonogram");
    StoreSwitch(sonogram, "Enabled", sonogramEnabled);
    // Stored documents rely on this default, though it is not the start value.
    sonogram.OptionalAttribute("Alpha", sonogramAlpha, 0.5);
    StoreColorScale(sonogramColors, store.SubItem("Colors"));
}

}  // namespace ondrima
