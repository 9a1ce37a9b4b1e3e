#pragma once

#include "gui/inputs/DraggedValueControl.h"

namespace ondrima {

/// A slider. With a maximum value it edits an interval, whose upper end belongs to the right button and to Alt.
class YTracker : public DraggedValueControl {
public:
    YTracker(YControl* parent, const YString& id, YValuePointer value = {}, YValuePointer maxValue = {});

    /// The style may keep the end of the track for the value's text, where a click opens the text entry.
    bool showsValueButton = true;

    YGrowDirections GetGrowDirections() override { return {.width = true}; }
    /// With the value's box, room for the style's least tracker grown with the style's size, as the box grows: the
    /// style's least width is the same at every size, and would leave a shorter bar beside a larger box.
    YSize GetContentSize() override;
    void GetUsageHelp(YXmlItem& element) const override;
    bool ProcessEvent(YSystemEvent& event) override;
    YMouseCursor GetMouseCursor(YPoint local) override;

private:
    bool IsOnMaximum(const YSystemEvent& event) const { return GetMaxValue() && event.modifiers.alt; }
    bool AsksForTextEntry(YPoint local, YModifiers held) const;
    void PressButton(const YSystemEvent& event);
    bool ReleaseButton(const YSystemEvent& event);
    bool MovePointer(const YSystemEvent& event);
    void TrackTo(const YSystemEvent& event, bool onMaximum);
    bool ProcessRestoreKey(const YSystemEvent& event);

    bool tracking = false;  ///< The value follows the pointer along the track.
};

}  // namespace ondrima
