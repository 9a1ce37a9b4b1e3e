#pragma once

#include "audio/analyzer/YSpectralAnalyzerAdvanced.h"
#include "editor/analyzer/CustomGraphEditor.h"
#include "support/common/Signals.h"
#include "support/gui/GuiTest.h"

namespace ondrima {

/// An analyzer that shows what it measures, neither tilted, smoothed nor normalised, and a window for its picture.
class AnalyzerViewTest : public GuiTest {
protected:
    AnalyzerViewTest() {
        settings.slope = 0;
        settings.smoothness = 0;
        settings.normalize = false;
        analyzer->SetEditorAttached(true);
        analyzer->Reinitialize(rate, true);
        window.windowFlags.keepWindowSize = true;
    }

    void CreateEditor(const AnalyzerViewOptions& options = {}) {
        editor = &window.Add<CustomGraphEditor>(*analyzer, options);
        editor->layoutHints.minClientSize = {};
        editor->options.cursorLabel = false;
        window.SetClientControl(editor);
    }

    /// By default a decade is 100 pixels, and 10 dB are 20.
    void ShowPlot(YSize size = {301, 121}) {
        if (!editor) CreateEditor();
        ShowWindow(window);
        const YSize outer = window.GetSize(), plot = editor->GetPlotArea().Size();
        window.SetSize({outer.width + size.width - plot.width, outer.height + size.height - plot.height});
        Settle();
        ASSERT_EQ(editor->GetPlotArea().Size(), size);
    }

    /// So far to the right of the plot's bottom left corner, and above it.
    YColor PlotPixel(int x, int y) {
        return PixelAt(*editor, {editor->GetPlotArea().left + x, editor->GetPlotArea().bottom - y});
    }

    void Repaint() {
        editor->Invalidate();
        Settle();
    }

    void Feed(const std::vector<float>& samples) {
        const float* buffers[]{samples.data()};
        analyzer->FeedInput(buffers, static_cast<int>(samples.size()));
    }
    void FeedSine(double hertz, int frames) { Feed(Sine(frames, hertz / rate)); }

    double rate = 48000;
    const std::unique_ptr<YSpectralAnalyzerAdvanced> analyzer = std::make_unique<YSpectralAnalyzerAdvanced>();
    AnalyzerSettings& settings = analyzer->settings;
    YWindow window{u"Analyzer"};
    CustomGraphEditor* editor = nullptr;
};

}  // namespace ondrima
