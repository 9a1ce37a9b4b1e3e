#pragma once

#include <optional>

#include "base/values/YValueToColor.h"
#include "editor/analyzer/SpectrumPlot.h"
#include "gui/graphics/YBitmap.h"
#include "gui/graphs/YGraph.h"

namespace ondrima {

/// The analyzer's recent spectra as rows of colours, with the newest at the bottom. Frames are captured from its first
/// painting on, and each painting renders only those that are new. It takes no input.
class SonogramGraph : public YGraph {
public:
    explicit SonogramGraph(YSpectralAnalyzerAdvanced& owner) : analyzer(owner) {}

    void Paint(YGraphEditor& editor, YDrawer& drawer) override;
    /// Frees the picture, until the next painting.
    void Release();

private:
    /// When any of this changes, all rows are rendered anew.
    struct Look {
        bool operator==(const Look&) const = default;

        SpectrumScale scale;
        int height;
        double slope, gain;
        YValueToColor colors;
    };

    /// Brings the picture up to date, and gives its oldest row.
    int UpdatePicture(const YGraphEditor& editor);
    void RebuildSonogram(const Look& wanted);
    void RenderSonogram(int row);

    YSpectralAnalyzerAdvanced& analyzer;
    YBitmap picture;  ///< A ring, like the history: scrolling moves no pixels.
    std::optional<Look> look;
};

}  // namespace ondrima
