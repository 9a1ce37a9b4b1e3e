// With any document for its settings, the analyzer runs and all that it shows is finite.

#include <cmath>

#include "Fuzzing.h"
#include "audio/analyzer/YSpectralAnalyzerAdvanced.h"

namespace ondrima {
namespace {

void Check(const DisplaySpectrum* spectrum) {
    if (!spectrum) return;
    for (const float value : *spectrum) Require(std::isfinite(value) && value >= 0);
}

/// Enough for a first frame of the smaller sizes, and few more however short the hop.
void Feed(YSpectralAnalyzerAdvanced& analyzer) {
    std::array<float, 2060> samples;
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = i % 37 / 18.0f - 1;
    const bool smallest = analyzer.settings.fftSizePow.Get() == 10 && !analyzer.settings.superResolution;
    analyzer.FeedInput(std::array<const float*, 2>{samples.data(), samples.data()}, smallest ? 1040 : 2060);
}

void FuzzDocument(YXmlItem& document) {
    YSpectralAnalyzerAdvanced analyzer;
    try {
        analyzer.StoreSettings(YXmlStore::Loading(document));
    } catch (const YException&) {
        // A damaged comparison; the settings before it have been taken.
    }
    analyzer.SetEditorAttached(true);
    analyzer.Reinitialize(44100, false);
    analyzer.sonogram.SetRowCount(1);
    Feed(analyzer);

    analyzer.curves.UpdateCommonPeak();
    for (const int channel : {0, 1})
        for (int graph = 0; graph < kAnalyzerGraphCount; ++graph)
            Check(analyzer.curves.GetCurve(channel, static_cast<AnalyzerGraph>(graph)));
    Check(analyzer.curves.GetComparisonCurve());
    const DisplaySpectrum row = analyzer.curves.GetSonogramRow(analyzer.sonogram.CollectFrames().oldestRow);
    Check(&row);
    analyzer.StoreSettings(YXmlStore::Saving(document));
}

}  // namespace
}  // namespace ondrima

ONDRIMA_DOCUMENT_FUZZER(FuzzDocument)
