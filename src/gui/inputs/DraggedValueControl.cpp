#include "gui/inputs/DraggedValueControl.h"

namespace ondrima {
namespace {

constexpr int kCoarseStepsPerPixel = 4;

/// A value that has not moved is left alone: the way through its position could change its last digit.
void PutBack(YValue* value, double position) {
    if (value && value->Get01() != position) value->Set01(position);
}

}  // namespace

bool DraggedValueControl::ProcessEvent(YSystemEvent& event) {
    // While a button is held, this comes only if the capture is lost.
    if (event.type == YSystemEvent::Type::MouseLeave) EndDrag();
    return YControlValue::ProcessEvent(event);
}

void DraggedValueControl::BeginDrag(const YSystemEvent& event) {
    if (GetValue()) dragAnchor = ToLocal(event.position);
}

void DraggedValueControl::DragTo(const YSystemEvent& event, int stepsPerPixel, bool onMaximum) {
    const YPoint anchor = *dragAnchor;
    const YPoint pointer = ToLocal(event.position);
    if (pointer == anchor) return;
    if (!SetCursorPosition(anchor)) dragAnchor = pointer;
    StepValue(SaturatingInt(stepsPerPixel * (std::int64_t{anchor.y} - pointer.y)), onMaximum);
}

int DraggedValueControl::GetStepsPerPixel(const YSystemEvent& event) const {
    return event.modifiers.ctrl || IsPressed(YMouseButton::Middle) ? 1 : kCoarseStepsPerPixel;
}

// Both ends of an interval are kept, because Alt may change amid a drag, and crossed ends are exchanged.
void DraggedValueControl::RememberStart() {
    const auto lock = LockShared();
    if (GetValue()) startPosition = GetValue()->Get01();
    if (GetMaxValue()) startMaxPosition = GetMaxValue()->Get01();
}

void DraggedValueControl::RestoreStart() {
    const auto lock = LockExclusive();
    PutBack(GetValue(), startPosition);
    PutBack(GetMaxValue(), startMaxPosition);
    RedrawAndClick();
}

bool DraggedValueControl::ProcessValueKey(const YSystemEvent& event, bool onMaximum) {
    if (event.key < YKey::End || event.key > YKey::Down) return false;
    if (event.type != YSystemEvent::Type::KeyDown) return event.type == YSystemEvent::Type::KeyUp;
    if (event.key == YKey::Home || event.key == YKey::End)
        SetValue01(event.key == YKey::End ? 1 : 0, onMaximum);
    else
        StepValue(event.key == YKey::Up || event.key == YKey::Right ? 1 : -1, onMaximum);
    return true;
}

}  // namespace ondrima
