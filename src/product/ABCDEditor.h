#pragma once

#include <optional>

#include "gui/controls/YWindow.h"
#include "product/SlotMorph.h"

namespace ondrima {

/// The morphing window: a pad with the slots A to D at its corners, and a handle that blends them as it is dragged.
class ABCDEditor final : public YWindow {
public:
    /// The morph must outlive the window.
    ABCDEditor(YControl& over, SlotMorph& blend, SlotMorph::Position start);

    YPoint GetHandleCenter() const;

    void PaintText(YDrawer& drawer) override;
    bool ProcessEvent(YSystemEvent& event) override;
    YMouseCursor GetMouseCursor(YPoint local) override;

private:
    /// Where the handle's centre can go.
    YRect GetTrack() const;
    bool IsOnHandle(YPoint local) const;
    void MoveHandle(YPoint center);

    void PaintGuides(YDrawer& drawer) const;
    void PaintCorners(YDrawer& drawer) const;
    void PaintHandle(YDrawer& drawer) const;

    SlotMorph& morph;
    SlotMorph::Position position;
    std::optional<YPoint> grabOffset;  ///< From the handle's centre to the pointer, during a drag.
};

/// Lets the user morph, in a modal window over `editor`. Never throws.
void RunMorphing(YAudioEffectPluginToAudioPluginAdapter& plugin, PresetSlots& slots, YControl& editor);

}  // namespace ondrima
