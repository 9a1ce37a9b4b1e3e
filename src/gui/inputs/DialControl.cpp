#include "gui/inputs/DialControl.h"

#include "gui/controls/UsageHelp.h"
#include "gui/inputs/ValueGestures.h"

namespace ondrima {

using Type = YSystemEvent::Type;

bool DialControl::AsksForTextEntry(YPoint local, YModifiers held) const {
    return textEntryAllowed && (held.shift || IsInTextArea(local));
}

bool DialControl::ProcessEvent(YSystemEvent& event) {
    return ProcessMouse(event) || ProcessRestoreKey(event) || ProcessValueKey(event) ||
           DraggedValueControl::ProcessEvent(event);
}

bool DialControl::ProcessMouse(const YSystemEvent& event) {
    const bool asksForText = AsksForTextEntry(ToLocal(event.position), event.modifiers);
    switch (event.type) {
        case Type::LeftButtonDown:
        case Type::LeftDoubleClick:
            RememberStart();
            if (!asksForText) BeginDrag(event);
            return true;
        case Type::LeftButtonUp:
            if (IsDragging())
                EndDrag();
            else if (asksForText)
                EnterValue();
            return true;
        case Type::MouseMove:
            if (!IsDragging()) return false;
            DragTo(event, GetStepsPerPixel(event));
            return true;
        case Type::RightButtonDown: ResetToDefault(); return true;
        case Type::MouseWheel: StepValue(GetWheelSteps(event)); return true;
        default: return false;
    }
}

bool DialControl::ProcessRestoreKey(const YSystemEvent& event) {
    if (!IsDragging() || !IsRestoreKey(event.key)) return false;
    if (event.type == Type::KeyDown) RestoreStart();
    return true;
}

YMouseCursor DialControl::GetMouseCursor(YPoint local) {
    return AsksForTextEntry(local, GetInputState()) ? YStdCursor::Link : GetDragCursor();
}

void DialControl::GetUsageHelp(YXmlItem& element) const {
    using namespace value_gestures;
    const auto lock = LockShared();
    YControl::GetUsageHelp(element);
    WriteUsageHelp(element, "Knob", "A knob is an alternative to a tracker, which simulates a physical knob.",
                   {kChange, kDefault, kFine, kLimits, kRestore});
    if (textEntryAllowed) AddUsageGesture(element, kTextEntry);
}

}  // namespace ondrima
