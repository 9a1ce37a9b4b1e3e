#include "editor/analyzer/AnalysisClipboard.h"

#include "audio/analyzer/YSpectralAnalyzerAdvanced.h"
#include "base/text/YXmlStore.h"
#include "gui/controls/YWindowSystem.h"
#include "gui/controls/YWindows.h"
#include "gui/window/Clipboard.h"

namespace ondrima {
namespace {

constexpr char16_t kClipboardFormat[] = u"YAnalyzerResults";
constexpr char16_t kRootName[] = u"YAnalyzerSpectrum";

Clipboard& SystemClipboard() {
    return YWindows::Instance().GetWindowSystem().GetPort().GetClipboard();
}

std::optional<AnalyzerGraph> FindEnabledGraph(const AnalyzerSettings& settings) {
    for (int index = 0; index < kAnalyzerGraphCount; ++index)
        if (settings.graphs[index].enabled) return AnalyzerGraph{index};
    return std::nullopt;
}

}  // namespace

void CopyAnalyzerResults(YSpectralAnalyzerAdvanced& analyzer, std::optional<AnalyzerGraph> graph) {
    if (!graph) graph = FindEnabledGraph(analyzer.settings);
    if (!graph || !analyzer.settings.Graph(*graph).enabled) return;

    DisplaySpectrum spectrum = analyzer.GetSpectrum(0, *graph);
    YXmlItem element(kRootName);
    StoreAnalyzerSpectrum(spectrum, YXmlStore::Saving(element));
    SystemClipboard().SaveXmlToClipboard(kClipboardFormat, element);
}

void PasteAnalyzerResults(YSpectralAnalyzerAdvanced& analyzer) {
    YXmlItem element(kRootName);
    SystemClipboard().LoadXmlFromClipboard(kClipboardFormat, element);

    const YLocker locker(analyzer.GetLock());
    StoreAnalyzerSpectrum(analyzer.settings.comparisonSpectrum, YXmlStore::Loading(element));
    analyzer.settings.comparison.enabled = true;
    analyzer.Reinitialize(false);
}

}  // namespace ondrima
