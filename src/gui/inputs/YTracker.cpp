/*
 * Turns mouse, wheel and key input into changes of one value, or of the two limits of an interval
 * if there is a maximum value. A press starts one of two gestures: tracking, where the value
 * follows the pointer's horizontal position, or a drag, which the base class carries out.
 * PressButton chooses the gesture, MovePointer continues it and ReleaseButton ends it. A press
 * that asks for text entry starts neither, and the entry opens on release.
 */
#include "gui/inputs/YTracker.h"

#include <algorithm>

#include "gui/controls/UsageHelp.h"
#include "gui/controls/YStyle.h"
#include "gui/inputs/ValueGestures.h"

namespace ondrima {
namespace {

using Type = YSystemEvent::Type;

// Wheel steps are multiplied by this: 2 steps change the value by 8, and -1 by -4.
constexpr int kStepsPerNotch = 4;

void AddIntervalGestures(YXmlItem& element, bool textEntry) {
    const auto add = [&](const char* gesture) { AddUsageGesture(element, gesture); };
    add("<control>Click/drag using left mouse button</control> changes the bottom limit.");
    if (textEntry) add("<control>Shift + left mouse button</control> lets you edit the bottom value as text.");
    add("<control>Click/drag using right mouse button</control> changes the top limit.");
    if (textEntry) add("<control>Shift + right mouse button</control> lets you edit the top value as text.");
    add("<control>Mouse wheel</control>, <control>arrow keys</control> and vertical drag using <control>middle mouse "
        "button</control> or using <control>left mouse button while holding Ctrl</control> change the bottom limit "
        "more accurately.");
    add(value_gestures::kRestore);
    add("<control>Home key</control> sets the bottom limit to the minimal possible value, <control>End key</control> "
        "to the maximal one. Hold the <control>Alt key</control> to apply these to the top limit.");
}

}  // namespace

YTracker::YTracker(YControl* parent, const YString& id, YValuePointer value, YValuePointer maxValue)
    : DraggedValueControl(parent, id, std::move(value), std::move(maxValue)) {
    flags.lookDependsOnState = true;
    SetControlType(YControlType::Tracker);
    layoutHints.ratio.y = 0;
    SetDefaultSize();
}

YSize YTracker::GetContentSize() {
    YSize size = DraggedValueControl::GetContentSize();
    if (showsValueButton) size.width = std::max(size.width, ScaleX(GetStyle().GetMinimalContentSize(*this).width));
    return size;
}

// Press, release and mouse cursor all ask this, so the cursor shows a link exactly where a click
// would open the entry. Shift works anywhere on the control, the value button without it.
bool YTracker::AsksForTextEntry(YPoint local, YModifiers held) const {
    return textEntryAllowed && (held.shift || GetStyle().GetTrackerValueButtonRect(*this).Contains(local));
}

bool YTracker::ProcessEvent(YSystemEvent& event) {
    if (event.IsButtonDown() || event.type == Type::LeftDoubleClick) {
        PressButton(event);
        return true;
    }
    if (event.type == Type::MouseWheel) {
        StepValue(kStepsPerNotch * GetWheelSteps(event), IsOnMaximum(event));
        return true;
    }
    if (event.type == Type::MouseLeave) tracking = false;
    // The order matters: each handler gets the event only if those before it returned false, and
    // the base class comes last.
    return (event.IsButtonUp() && ReleaseButton(event)) || (event.type == Type::MouseMove && MovePointer(event)) ||
           ProcessRestoreKey(event) || ProcessValueKey(event, IsOnMaximum(event)) ||
           DraggedValueControl::ProcessEvent(event);
}

void YTracker::PressButton(const YSystemEvent& event) {
    if (!GetValue()) return;
    // Comes before any change, so that ProcessRestoreKey can return to the value from before the
    // gesture.
    RememberStart();
    if (event.modifiers.ctrl || event.Button() == YMouseButton::Middle) return BeginDrag(event);
    // Neither tracking nor a drag begins here, which is how ReleaseButton recognises the click.
    if (AsksForTextEntry(ToLocal(event.position), event.modifiers)) return;

    const bool right = event.Button() == YMouseButton::Right;
    // Without a maximum the right button has no limit to move, and resets the value instead.
    if (right && !GetMaxValue()) return ResetToDefault();
    tracking = true;
    TrackTo(event, right);
}

bool YTracker::ReleaseButton(const YSystemEvent& event) {
    // Has to be read before EndDrag ends the drag.
    const bool wasDragging = IsDragging();
    EndDrag();
    if (event.Button() == YMouseButton::Middle) return true;
    const bool right = event.Button() == YMouseButton::Right;
    if (right && !GetMaxValue()) return false;

    // Tracking is cleared in any case. If it was set, the press has already moved the value, so
    // the release must not open the entry. The position is tested again below, so letting go away
    // from the value button, without Shift, opens nothing.
    const bool wasClick = !std::exchange(tracking, false) && (right || !wasDragging);
    if (wasClick && AsksForTextEntry(ToLocal(event.position), event.modifiers)) EnterValue(right);
    return true;
}

bool YTracker::MovePointer(const YSystemEvent& event) {
    if (IsDragging())
        DragTo(event, 1, IsOnMaximum(event));
    else if (tracking && (IsPressed() || IsPressed(YMouseButton::Right)))
        TrackTo(event, !IsPressed());
    else
        return false;
    return true;
}

void YTracker::TrackTo(const YSystemEvent& event, bool onMaximum) {
    SetValue01(GetStyle().GetTrackerPosition(*this, ToLocal(event.position).x), onMaximum);
}

bool YTracker::ProcessRestoreKey(const YSystemEvent& event) {
    if (!IsRestoreKey(event.key)) return false;
    if (event.type != Type::KeyDown) return IsDragging();
    // Outside a gesture there is nothing to restore, so the key stays available to the handlers
    // that follow.
    if (!IsDragging() && !tracking) return false;
    RestoreStart();
    return true;
}

YMouseCursor YTracker::GetMouseCursor(YPoint local) {
    if (AsksForTextEntry(local, GetInputState())) return YStdCursor::Link;
    if (IsDragging()) return YStdCursor::Hollow;
    return tracking ? YStdCursor::Arrow : DraggedValueControl::GetMouseCursor(local);
}

void YTracker::GetUsageHelp(YXmlItem& element) const {
    using namespace value_gestures;
    const YString description =
        "A tracker, or slider, is an alternative to a knob. It is small, easy to use and capable of high precision, "
        "and it mostly shows the value that it edits as text.";
    const auto lock = LockShared();
    YControl::GetUsageHelp(element);
    if (GetMaxValue()) {
        WriteUsageHelp(element, "Interval tracker", description);
        AddIntervalGestures(element, textEntryAllowed);
    } else {
        WriteUsageHelp(element, "Tracker", description, {kChange, kDefault, kFine, kLimits, kRestore});
        // Added separately, since the gesture exists only while text entry is allowed.
        if (textEntryAllowed) AddUsageGesture(element, kTextEntry);
    }
}

}  // namespace ondrima
