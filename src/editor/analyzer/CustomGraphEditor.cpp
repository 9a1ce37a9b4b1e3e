/*
 * Paints the analyzer's curves and sonogram by copying its current settings and curves into graph
 * objects that are created once. The constructor adds the graphs and sets up the axes; after that
 * PaintText drives the work. It first calls UpdateCommonPeak on the curves, then hands each graph
 * its curve and settings, adjusts the decibel axes, and only then lets the base class paint.
 */
#include "editor/analyzer/CustomGraphEditor.h"

#include "audio/analyzer/YSpectralAnalyzerAdvanced.h"
#include "base/values/ValueTexts.h"
#include "gui/graphics/ColorArithmetic.h"

namespace ondrima {
namespace {

constexpr int kLeastHeight = 300;
constexpr int kChannelCount = 2;
constexpr int kSecondChannelContrast = 64;
constexpr int kDecibelsBetweenMarks = 10;

}  // namespace

void ShowFrequencyAxis(YGraphEditor& editor, YAxisRendererFrequencyLog& labels) {
    editor.xAxis.range = AudibleRange();
    editor.xAxis.renderer = &labels;
    editor.xAxis.scale = LogFrequencyScale();
}

CustomGraphEditor::CustomGraphEditor(YControl* parent, YSpectralAnalyzerAdvanced& shown,
                                     const AnalyzerViewOptions& viewOptions)
    : YGraphEditor(parent, u"Graph"),
      analyzer(shown),
      view(viewOptions),
      comparison(shown),
      sonogram(shown),
      frequencyLabels(AudibleRange().minimum, AudibleRange().maximum) {
    layoutHints.minClientSize.height = kLeastHeight;
    AddGraph(comparison);
    // AddGraph gets a reference to each element, which a deque, unlike a vector, keeps valid as
    // more are appended.
    for (int index = 0; index < kAnalyzerGraphCount * kChannelCount; ++index) AddGraph(spectra.emplace_back(shown));
    AddGraph(sonogram);
    LabelAxes();
    UpdateLevelAxes();
}

void CustomGraphEditor::LabelAxes() {
    if (view.leftAxisLabels) {
        options.cursorLabel = true;
        ShowFrequencyAxis(*this, frequencyLabels);
        yAxis.renderer = &levelLabels;
        yAxis.scale = DecibelScale();
        SetValueFormatter(std::bind_front(&CustomGraphEditor::FormatAnalyzerHint, this));
    }
    if (view.rightAxisLabels) {
        options.rightLabels = true;
        rightAxis.renderer = &levelLabels;
        rightAxis.scale = DecibelScale();
    }
}

YString CustomGraphEditor::FormatAnalyzerHint(double x, double y) const {
    // The axis runs in log10 of hertz, so x = 3 gives 1000 Hz.
    const double hertz = std::pow(10.0, x);
    return FormatFrequency(hertz) + u"\n" + FrequencyToNoteText(hertz) + u"\n" + yAxis.TextOf(y);
}

void CustomGraphEditor::PaintText(YDrawer& drawer) {
    analyzer.curves.UpdateCommonPeak();
    UpdateGraphStates();
    UpdateLevelAxes();
    YGraphEditor::PaintText(drawer);
}

void CustomGraphEditor::UpdateGraphStates() {
    const AnalyzerSettings& settings = analyzer.settings;
    int stripCount = 0;
    for (int index = 0; index < std::ssize(spectra); ++index) {
        const int kind = index / kChannelCount, channel = index % kChannelCount;
        SpectrumGraph& graph = spectra[index];
        UpdateGraph(graph, settings.graphs[kind], analyzer.curves.GetCurve(channel, AnalyzerGraph{kind}), stripCount);
        // UpdateGraph has just reset ownColor from the settings, so the contrast does not build up
        // from painting to painting.
        if (channel == 1) graph.ownColor = Contrasting(graph.ownColor, kSecondChannelContrast);
    }
    UpdateGraph(comparison, settings.comparison, analyzer.curves.GetComparisonCurve(), stripCount);

    sonogram.visible = analyzer.IsSonogramShown();
    sonogram.opacity = static_cast<float>(settings.sonogramAlpha.Get() * settings.alpha.Get());
    if (!sonogram.visible) sonogram.Release();
}

void CustomGraphEditor::UpdateGraph(SpectrumGraph& graph, const AnalyzerGraphSettings& settings,
                                    const DisplaySpectrum* spectrum, int& stripCount) const {
    graph.spectrum = spectrum;
    graph.visible = spectrum != nullptr;
    graph.opacity = static_cast<float>(analyzer.settings.alpha.Get());
    graph.ownColor = settings.overrideColor ? settings.GetColor() : YColor{};
    graph.drawFill = settings.fill;
    graph.showPeaks = settings.peaks;
    graph.showStrip = settings.showColorValues;
    graph.stripFills = settings.showColorValuesFill;
    // Only a visible strip of fixed height takes a place in the stack: if the second of three
    // visible strips fills the plot, they get the indexes 0, 0 and 1, without a gap.
    graph.stripIndex = graph.visible && graph.showStrip && !graph.stripFills ? stripCount++ : 0;
}

void CustomGraphEditor::UpdateLevelAxes() {
    const int floor = analyzer.settings.resolutiondB.Get();
    // The optional starts empty and equals no number, which lets the constructor's call through;
    // later calls stop here until the floor changes.
    if (std::exchange(labelledFloor, floor) == floor) return;

    const GraphRange levels{static_cast<double>(floor), 0};
    // Both axes borrow this one renderer, so one set of marks serves them: a floor of -90 is
    // marked every 10 dB up to 0.
    levelLabels.BuildMarks(levels.minimum, levels.maximum, kDecibelsBetweenMarks, true);
    if (view.leftAxisLabels) yAxis.range = levels;
    if (view.rightAxisLabels) rightAxis.range = levels;
}

}  // namespace ondrima
