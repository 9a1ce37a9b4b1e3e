#pragma once

#include "gui/controls/YBinding.h"
#include "gui/graphs/YGraph.h"

namespace ondrima {

/// A vertical line that marks a place on the x axis, and that the user drags sideways.
class YLineGraphVertical : public YGraph {
public:
    /// From 0 to 1. There is no mark until this is linked to a variable.
    YBinding<double> position;
    bool bold = false;

    /// Posted at every step of a drag.
    YEvent<> OnChange;

    void Paint(YGraphEditor& editor, YDrawer& drawer) override;
    bool ProcessEvent(YGraphEditor& editor, const YSystemEvent& event) override;
    std::optional<YStdCursor> GetMouseCursor(YGraphEditor& editor, YPoint pixel) override;

private:
    double GetColumn(const YGraphEditor& editor) const;
    bool IsWithinReach(const YGraphEditor& editor, YPoint pixel) const;

    bool dragging = false;
};

}  // namespace ondrima
