#pragma once

#include <optional>
#include <vector>

#include "gui/controls/SplitterAxis.h"
#include "gui/controls/YPanel.h"

namespace ondrima {

/// Divides its room into columns and rows, with bars between them that the user drags. Each cell shows one child.
///
///     auto& splitter = panel.Add<YSplitter>(u"splitter");
///     splitter.SetGridSize(2, 1);
///     splitter.SetCell(0, 0, &splitter.Add<YPanel>(u"left"));
class YSplitter : public YPanel {
public:
    YSplitter(YControl* parent, const YString& id, bool withBackground = false);

    /// A change of size ends a drag. The controls of cells that go stay children.
    void SetGridSize(int columnCount, int rowCount);
    /// The control, a child or null, is measured now, so it should be complete. Its layout ratios become the weights of
    /// its column and row. Throws "Index out of range." for a cell outside the grid.
    void SetCell(int column, int row, YControl* control);

    void LoadXml(const YXmlItem& element) override;
    bool SaveXmlState(YXmlItem& element) override;
    void LoadXmlState(const YXmlItem& element) override;
    void GetUsageHelp(YXmlItem& element) const override;
    bool HasUsageHelp() const override { return true; }

    YSize GetContentSize() override;
    YGrowDirections GetGrowDirections() override;
    void Arrange() override;
    void PaintText(YDrawer& drawer) override;
    bool ProcessEvent(YSystemEvent& event) override;
    YMouseCursor GetMouseCursor(YPoint local) override;

private:
    struct Cell {
        ControlRef<> control;
        YSize minimum;
    };

    /// The bar after a column, the one after a row, or both where they cross.
    struct Bars {
        std::optional<int> column;
        std::optional<int> row;

        bool Any() const { return column || row; }
    };

    void ResizeGrid(int columnCount, int rowCount);
    void ComputeMinimums();
    Bars HitTestBars(YPoint local) const;
    void BeginDrag(YPoint local);
    void DragTo(YPoint local);
    void EndDrag();

    std::vector<std::vector<Cell>> cells;  ///< By row, then column.
    SplitterAxis columns;
    SplitterAxis rows;
    Bars dragged;
    YPoint grab;  ///< From the start of each dragged bar to the pointer.
};

}  // namespace ondrima
