#pragma once

#include "gui/graphs/YGraphEditor.h"
#include "support/gui/GuiTest.h"

namespace ondrima {

/// A window that holds one graph editor, whose plot area is 200 pixels from edge to edge unless a test says otherwise.
template <class Style>
class GraphTestWith : public GuiTestWith<Style> {
protected:
    GraphTestWith() {
        window->windowFlags.autoSaveState = false;
        window->windowFlags.keepWindowSize = true;
        window->SetClientControl(&editor);
    }

    void ShowPlot(YSize size = {201, 201}) {
        this->ShowWindow(*window);
        // In a narrow view the labels beside the plot have the digits of a step that depends on its height.
        for (int attempt = 0; attempt < 3 && editor.GetPlotArea().Size() != size; ++attempt) {
            const YSize outer = window->GetSize(), plot = editor.GetPlotArea().Size();
            window->SetSize({outer.width + size.width - plot.width, outer.height + size.height - plot.height});
            this->Settle();
        }
        ASSERT_EQ(editor.GetPlotArea().Size(), size);
    }

    /// The editor's pixel so far to the right of the plot's bottom left corner, and above it.
    YPoint At(int x, int y) const { return {editor.GetPlotArea().left + x, editor.GetPlotArea().bottom - y}; }
    YColor PlotPixel(int x, int y) { return this->PixelAt(editor, At(x, y)); }

    /// Holds the keys down while `action` runs.
    void Holding(std::initializer_list<YKey> keys, const std::function<void()>& action) {
        for (const YKey key : keys) this->port.PressKey(key);
        action();
        for (const YKey key : keys) this->port.ReleaseKey(key);
        this->Settle();
    }

    void TurnWheelAt(YPoint point, int notches) {
        this->MoveTo(editor, point);
        this->port.TurnWheel(notches);
        this->Settle();
    }

    std::unique_ptr<YWindow> window = std::make_unique<YWindow>(u"Graphs");
    YGraphEditor& editor = window->Add<YGraphEditor>(u"Graph");
};

using GraphTest = GraphTestWith<FixedMetricStyle>;

}  // namespace ondrima
