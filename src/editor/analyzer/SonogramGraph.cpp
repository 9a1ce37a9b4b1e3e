/*
 * Keeps the sonogram as a bitmap whose rows form a ring, and paints it in one or two pieces so
 * that time runs downwards. Paint first has UpdatePicture collect the new frames and render either
 * their rows or, when the look has changed, all rows. An empty look forces such a rebuild.
 */
#include "editor/analyzer/SonogramGraph.h"

#include "audio/analyzer/YSpectralAnalyzerAdvanced.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/graphs/YGraphEditor.h"

namespace ondrima {

void SonogramGraph::Paint(YGraphEditor& editor, YDrawer& drawer) {
    const int oldestRow = UpdatePicture(editor);
    const auto alpha = static_cast<std::uint8_t>(opacity * 255);
    const auto [left, top, right, bottom] = editor.GetPlotArea();
    const int seam = bottom - oldestRow;
    drawer.BitBlt({left, top, right, seam}, picture, {0, oldestRow}, alpha, YColorOp::Alphablend);
    if (seam < bottom) drawer.BitBlt({left, seam + 1, right, bottom}, picture, {0, 0}, alpha, YColorOp::Alphablend);
}

void SonogramGraph::Release() {
    look.reset();
    picture.Free();
}

int SonogramGraph::UpdatePicture(const YGraphEditor& editor) {
    const Look wanted{.scale = SpectrumScale::Of(analyzer, editor),
                      .height = editor.GetPlotArea().Height(),
                      .slope = analyzer.settings.slope.Get(),
                      .gain = analyzer.settings.gain.Get(),
                      .colors = analyzer.GetSonogramColors()};
    const auto [rowCount, oldestRow, newRowCount] = analyzer.sonogram.CollectFrames();
    if (rowCount != wanted.height) {
        analyzer.sonogram.SetRowCount(wanted.height);
        RebuildSonogram(wanted);
        return 0;
    }

    // The newest row lies just before the oldest: with 100 rows, oldest 2 and three new, rows 1, 0
    // and 99 are rendered.
    if (look != wanted)
        RebuildSonogram(wanted);
    else
        for (int age = 1; age <= newRowCount; ++age) RenderSonogram((oldestRow + rowCount - age) % rowCount);
    return oldestRow;
}

void SonogramGraph::RebuildSonogram(const Look& wanted) {
    look.reset();  // There may be no memory for the picture.
    picture.Create({wanted.scale.width, wanted.height});
    // Set only once the picture exists, yet before the loop, since RenderSonogram reads it.
    look = wanted;
    for (int row = 0; row < wanted.height; ++row) RenderSonogram(row);
}

void SonogramGraph::RenderSonogram(int row) {
    const SpectrumPlot plot(analyzer.curves.GetSonogramRow(row), look->scale);
    int column = 0;
    for (YColor& pixel : std::span(&picture.At(0, row), picture.GetWidth()))
        pixel = look->colors.ColorAt(plot.HeightOfColumn(column++));
    YDrawerToYBitmap::UpdateBitmap(picture);
}

}  // namespace ondrima
