// Hovering, the capture and the pointer. The hovered and the captured children each form a chain from the window down.

#include "base/module/Configuration.h"
#include "gui/controls/WindowState.h"
#include "gui/controls/YStyle.h"
#include "gui/controls/YWindows.h"

namespace ondrima {
namespace {

void SendAtPointer(YControl& control, YSystemEvent::Type type) {
    control.SendEvent({.type = type, .position = control.GetCursorPosition(), .modifiers = YControl::GetInputState()});
}

}  // namespace

// The point is in window coordinates. The style judges the local one, so a control need not be a
// plain rectangle.
bool YControl::HitTest(YPoint point) const {
    return GetStyle().IsPointInside(*this, ToLocal(point));
}

YControl* YControl::GetChildAt(YPoint point) const {
    const auto lock = LockShared();
    // The first visible child that is hit wins, so where children overlap, the order of the list
    // decides.
    for (YControl* child : children)
        if (child->state.visible && child->HitTest(point)) return child;
    return nullptr;
}

// Descends while some child is hit. It doesn't test this control itself, so a point outside gives
// this control rather than null.
YControl& YControl::GetChildAtDeep(YPoint point) {
    YControl* child = GetChildAt(point);
    return child ? child->GetChildAtDeep(point) : *this;
}

bool YControl::IsPressed(YMouseButton button) const {
    return YModifiers(state.pressed).Button(button);
}

void YControl::SetHoveredChild(YControl* child) {
    const auto lock = LockExclusive();
    if (child == hoveredChild) return;
    const ControlRef self(this);
    // The old child's leave event may destroy this control or the next child. The references
    // notice that, and a dead next child is stored as null.
    const ControlRef next(child);
    if (hoveredChild) hoveredChild->OnMouseLeave();
    if (self) hoveredChild = next;
}

void YControl::TrackHover(YPoint point, YControl* child) {
    const auto lock = LockExclusive();
    const bool draggingFrame = IsWindow() && Shared().drag;
    // Hover stands still while a child holds the capture, the frame is dragged or this control is
    // itself the capture target.
    if (capturedChild || draggingFrame || IsCaptureTarget()) return;
    const ControlRef self(this);
    SetHoveredChild(child ? child : GetChildAt(point));
    if (!self) return;

    // Where the system reports that the mouse has left, being called is proof enough of being
    // inside. Elsewhere the hit test has to find out.
    const bool inside = YWindowSystem::GetCapabilities().reportsMouseLeave || HitTest(point);
    if (inside && !state.hovered)
        OnMouseEnter();
    else if (!inside && state.hovered)
        OnMouseLeave();
}

void YControl::OnMouseEnter() {
    const auto lock = LockExclusive();
    state.hovered = true;
    // A child links itself into its parent's chain. Only a window, which has no parent, needs the
    // system to watch for the pointer leaving.
    if (parent)
        parent->hoveredChild = this;
    else
        System().TrackMouseLeave(*this);
    SendAtPointer(*this, YSystemEvent::Type::MouseEnter);
}

void YControl::OnMouseLeave() {
    const auto lock = LockExclusive();
    const ControlRef self(this);
    // Runs before this control's own event, so leave events go from the innermost hovered control
    // outwards.
    SetHoveredChild(nullptr);
    if (!self) return;
    state.hovered = false;
    capturedChild = nullptr;
    if (parent && parent->hoveredChild == this) parent->hoveredChild = nullptr;
    SendAtPointer(*this, YSystemEvent::Type::MouseLeave);
}

void YControl::ResetHover() {
    const auto lock = LockExclusive();
    if (Shared().dismantling) return;
    if (IsWindow()) CancelFrameDrag();
    const ControlRef self(this);
    // The link is cut before the call. Otherwise the child would still count as capture target,
    // and the TrackHover at the end of its own ResetHover would return at once.
    if (YControl* captured = std::exchange(capturedChild, nullptr)) captured->ResetHover();
    if (!self) return;

    // Releasing one button ends the capture, so the release of a second one may never arrive.
    std::vector<ControlRef<>> stillPressed;
    // Unhooks the whole chain before any event is sent, so handlers don't meet a half-cleared one.
    // Of the children, only those with a button still pressed are told; this control is told in
    // any case, and last.
    for (YControl* control = this; control; control = std::exchange(control->hoveredChild, nullptr)) {
        control->state.hovered = false;
        if (control != this && control->state.pressed.AnyButton()) stillPressed.emplace_back(control);
    }
    stillPressed.push_back(self);
    for (const auto& control : stillPressed)
        if (control) SendAtPointer(*control, YSystemEvent::Type::MouseLeave);
    if (self) TrackHover(GetCursorPosition());
}

void YControl::CaptureMouse() {
    // With no captured child below it, this control is the end of the chain and so the capture
    // target.
    SetCapturedChild(nullptr);
}

void YControl::SetCapturedChild(YControl* child) {
    const auto lock = LockExclusive();
    if (child) {
        const ControlRef captor(child);
        // Hover has to follow the capture, but the leave events that this sends may destroy the
        // child, hence the check afterwards.
        SetHoveredChild(child);
        if (!captor) return;
    }
    capturedChild = child;
    // Climbs to the window, linking each parent to the child on the path. Only the window takes
    // the system's capture.
    if (parent)
        parent->SetCapturedChild(this);
    else
        System().SetCapture(*this, true);
}

void YControl::ReleaseMouse() {
    const auto lock = LockExclusive();
    if (parent)
        parent->ReleaseCapturedChild();
    else if (HasNativeWindow())
        System().SetCapture(*this, false);
}

// Alternates with ReleaseMouse up to the window, so every link above the control that let go is
// cleared.
void YControl::ReleaseCapturedChild() {
    const auto lock = LockExclusive();
    capturedChild = nullptr;
    ReleaseMouse();
}

bool YControl::IsCaptureTarget() const {
    return parent && parent->capturedChild == this && !capturedChild;
}

YMouseCursor YControl::GetMouseCursor(YPoint local) {
    if (IsWindow()) {
        const YResizeEdges edges = GetResizeEdges(local);
        const bool horizontal = edges.left || edges.right;
        const bool vertical = edges.top || edges.bottom;
        // Left and top together give Size, left alone ArrowLR, top alone ArrowUD.
        if (horizontal) return vertical ? YStdCursor::Size : YStdCursor::ArrowLR;
        return vertical ? YStdCursor::ArrowUD : YStdCursor::Arrow;
    }
    if (flags.firesPressEvent) return YStdCursor::Link;
    // Goes through window coordinates: local (3, 4) in a control at (50, 60) is (53, 64), which is
    // (13, 24) for a parent at (40, 40).
    if (flags.noStateRepaint) return parent->GetMouseCursor(parent->ToLocal(local + geometry.absolutePosition));
    return YStdCursor::Arrow;
}

void YControl::UpdateCursor(YPoint local) {
    const auto lock = LockShared();
    YMouseCursor cursor;
    // A forced cursor wins even in an inactive window, which otherwise gets the default cursor.
    if (const auto forced = YWindows::Instance().GetOverrideCursor())
        cursor = *forced;
    else if (IsWindowActive())
        cursor = GetMouseCursor(local);
    System().SetCursor(cursor.own ? *cursor.own : GetStyle().GetStdCursor(cursor.standard));
}

void YControl::UpdateCursorAtMouse() {
    const YPoint pointer = GetCursorPosition();
    if (!HitTest(pointer)) return;
    YControl& under = GetChildAtDeep(pointer);
    under.UpdateCursor(under.ToLocal(pointer));
}

void ClearForcedCursor() {
    YWindows::Instance().SetOverrideCursor(std::nullopt);
}

YPoint YControl::GetCursorScreenPosition() {
    return System().GetCursorPos();
}

YPoint YControl::GetCursorPosition() const {
    return System().GetCursorPosInWindow(*window);
}

bool YControl::SetCursorPosition(YPoint local) {
    if (TabletMode()) return false;
    System().SetCursorPos(*window, local + geometry.absolutePosition);
    return true;
}

YPoint YControl::GetScreenPosition() const {
    return System().GetWindowRect(*window).TopLeft() + geometry.absolutePosition;
}

YModifiers YControl::GetInputState() {
    return System().GetModifierKeys();
}

}  // namespace ondrima
