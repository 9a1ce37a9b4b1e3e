#pragma once

#include "editor/generator/YSignalGeneratorHolder.h"
#include "gui/controls/YBinding.h"
#include "gui/controls/YControl.h"

namespace ondrima {

/// Shows the cycle that a generator has rendered last, and lets the mouse shift a phase. It never renders, and leaves
/// it to the handlers of its events to repaint.
class YSignalGeneratorViewer : public YControl {
public:
    YSignalGeneratorViewer(YControl* parent, const YString& id, YSignalGeneratorHolder shown = {});

    /// From -1 to 1. The mouse does nothing until this is linked to a variable.
    YBinding<double> phase;
    /// Posted after OnNotify, at every change of the phase.
    YEvent<> OnPhaseChange;

    YSize GetContentSize() override { return {1, ScaleY(92)}; }
    YGrowDirections GetGrowDirections() override { return {true, true}; }
    void PaintText(YDrawer& drawer) override;
    bool ProcessEvent(YSystemEvent& event) override;
    YMouseCursor GetMouseCursor(YPoint local) override;

private:
    std::vector<float> SampleCycle(int count) const;
    bool ProcessPhaseEvent(const YSystemEvent& event);
    void DragTo(YPoint pointer);
    void SetPhase(double wanted);

    const YSignalGeneratorHolder generator;
    /// Where the pointer is held during a drag.
    std::optional<YPoint> dragAnchor;
};

}  // namespace ondrima
