#pragma once

#include <span>
#include <vector>

#include "editor/analyzer/SpectrumPlot.h"
#include "gui/graphs/YGraph.h"

namespace ondrima {

/// One curve of the analyzer, with the labels of its peaks and its strip in the sonogram's colours. It takes no input.
/// Its editor sets the fields before each painting.
class SpectrumGraph : public YGraph {
public:
    explicit SpectrumGraph(const YSpectralAnalyzerAdvanced& owner) : analyzer(owner) {}

    const DisplaySpectrum* spectrum = nullptr;  ///< Borrowed; without one nothing is painted.
    bool drawFill = true;
    bool showPeaks = false;
    bool showStrip = true;
    bool stripFills = false;  ///< The strip reaches the top of the plot, half as opaque.
    int stripIndex = 0;       ///< So many strips lie below its own.

    /// A peak's label as it is painted, in the editor's pixels.
    struct PeakLabel {
        YPoint peak;
        YRect box;
        YString text;
    };
    /// The labels of the peaks that fit, the highest first. Each keeps clear of `taken`, of every peak's dot and of the
    /// labels before it.
    std::vector<PeakLabel> LayOutPeakLabels(const YGraphEditor& editor, std::span<const YRect> taken) const;
    /// As the last painting laid them out.
    const std::vector<PeakLabel>& GetPeakLabels() const { return labels; }

    void Paint(YGraphEditor& editor, YDrawer& drawer) override;
    void AddHandlePlaces(YGraphEditor& editor, LabelPlaces& places) override;
    // The peaks' labels lie over every graph, clear of the handles, the readout, every graph's dots and one another.
    void AddMarkPlaces(YGraphEditor& editor, LabelPlaces& places) override;
    void LayOutLabels(YGraphEditor& editor) override;
    void PaintLabelPointers(YGraphEditor& editor, YDrawer& drawer) override;
    void PaintLabels(YGraphEditor& editor, YDrawer& drawer) override;

private:
    class PeakLabelSearch;

    /// The peaks to label that lie in the plot, with their texts but without boxes, the highest first.
    std::vector<PeakLabel> FindPeakLabels(const YGraphEditor& editor) const;
    /// Those of `found` that fit, boxed clear of `taken`, where they take their places and the lines of their pointers.
    static std::vector<PeakLabel> PlacePeakLabels(const YGraphEditor& editor, std::vector<PeakLabel> found,
                                                  LabelPlaces& taken);
    /// Black or white, whichever stands out on the curve.
    YColor GetInk(const YDrawer& drawer) const;
    double EstimateFrequency(const SpectrumPlot& plot, int peak) const;
    /// Where its strip lies in the plot `area`, of that height in pixels.
    YRect GetStrip(const YRect& area, int scaledHeight) const;
    void PaintStrip(const YRect& area, YDrawer& drawer, const SpectrumPlot& plot) const;
    void PaintCurve(const YGraphEditor& editor, YDrawer& drawer, const SpectrumPlot& plot) const;

    const YSpectralAnalyzerAdvanced& analyzer;
    std::vector<PeakLabel> labels;  ///< Carried from one step of the labels' pass to the next.
};

/// The points that get a label, the highest first: at most four, each above two neighbours on either side and less
/// than 20 dB below the highest point.
std::vector<int> FindLabelledPeaks(const DisplaySpectrum& spectrum);

}  // namespace ondrima
