#pragma once

#include "gui/inputs/YControlValue.h"

namespace ondrima {

/// The gestures that knobs, rotators, trackers and value buttons share. In a drag, moving up raises the value, while
/// the pointer is hidden and held where it was pressed, so that it never runs into the edge of the screen.
class DraggedValueControl : public YControlValue {
public:
    using YControlValue::YControlValue;

    bool IsDragging() const { return dragAnchor.has_value(); }
    bool HasUsageHelp() const override { return true; }
    /// For what the kinds leave: it ends a drag whose release will never come.
    bool ProcessEvent(YSystemEvent& event) override;

protected:
    void BeginDrag(const YSystemEvent& event);
    void DragTo(const YSystemEvent& event, int stepsPerPixel, bool onMaximum = false);
    void EndDrag() { dragAnchor.reset(); }
    /// Fewer with Ctrl or the middle button.
    int GetStepsPerPixel(const YSystemEvent& event) const;
    /// The cursor of a control that is changed by dragging alone.
    YStdCursor GetDragCursor() const { return IsDragging() ? YStdCursor::Hollow : YStdCursor::ArrowUD; }

    /// Notes where the values stand at a press, and puts them back there.
    void RememberStart();
    void RestoreStart();
    static bool IsRestoreKey(YKey key) { return key == YKey::Backspace || key == YKey::Escape; }

    /// Home, End and the arrows, down and up.
    bool ProcessValueKey(const YSystemEvent& event, bool onMaximum = false);

private:
    /// Where the last step was measured, in the control.
    std::optional<YPoint> dragAnchor;
    double startPosition = 0;
    double startMaxPosition = 0;
};

}  // namespace ondrima
