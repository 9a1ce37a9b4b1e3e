// Enabling, visibility, the keyboard focus and the order in which it moves.

#include <algorithm>

#include "gui/controls/WindowState.h"
#include "gui/controls/YRenderer.h"
#include "gui/controls/YWindowSystem.h"

namespace ondrima {
namespace {

void ListInPreOrder(YControl& control, std::vector<YControl*>& list) {
    list.push_back(&control);
    for (YControl* child : control.GetChildren()) ListInPreOrder(*child, list);
}

}  // namespace

bool YControl::IsEnabledForInput() const {
    if (!state.enabled) return false;
    return !parent || ((flags.inputTransparent || parent->flags.passesEnableToChildren) && parent->IsEnabledForInput());
}

void YControl::SetEnabled(bool enabled) {
    const auto lock = LockExclusive();
    if (enabled == state.enabled) return;
    state.enabled = enabled;
    Invalidate();
    const ControlRef self(this);
    if (linkedControl) linkedControl->SetEnabled(enabled);
    if (self && !enabled && HasFocus()) FocusNextInWindow();
}

bool YControl::IsShown() const {
    for (const YControl* control = this; control; control = control->parent)
        if (!control->state.visible) return false;
    return !GetCurrentSize().IsEmpty();
}

void YControl::SetVisible(bool visible) {
    const auto lock = LockExclusive();
    if (visible == state.visible) return;
    const bool wasShown = IsShown();
    state.visible = visible;

    const ControlRef self(this);
    if (wasShown) NotifyHidden();
    if (self && linkedControl) linkedControl->SetVisible(visible);
    if (!self || !IsWindowOpen()) return;
    if (!visible && HasFocus()) FocusNextInWindow();
    if (self) ShowVisibility();
}

void YControl::ShowVisibility() {
    if (!parent) return Invalidate();
    if (!parent->IsShown()) return;
    if (flags.placedByLayout) return parent->Refresh();
    if (state.visible) MarkLayoutDirty();  // While it was hidden, it was not arranged with the others.
    parent->InvalidateRect(GetRectInParent());
}

void YControl::NotifyHidden() {
    const ControlRef self(this);
    YRenderer::ReleaseBackBuffer(*this);
    SendEvent({.type = YSystemEvent::Type::Hidden});
    if (!self) return;
    for (const auto& child : WeakCopy(children))
        if (child && child->state.visible) child->NotifyHidden();
}

bool YControl::CanTakeFocus() const {
    const auto lock = LockShared();
    // Before the window is on the screen nothing counts as shown, and the focus must be placeable all the same.
    return flags.focusable && flags.acceptsRoutedInput && IsEnabledForInput() && (IsShown() || !IsWindowVisible());
}

void YControl::SetFocus() {
    const auto lock = LockExclusive();
    const ControlRef self(this);
    if (IsWindow()) FocusWindow();
    if (!self || IsFocused() || !CanTakeFocus()) return;
    if (YControl* previous = std::exchange(Shared().focusedControl, this))
        previous->SendEvent({.type = YSystemEvent::Type::FocusLost});
    if (self && IsFocused()) SendEvent({.type = YSystemEvent::Type::FocusGained});
}

YControl* YControl::GetFocusedControl() const {
    return Shared().focusedControl;
}

YControl* YControl::GetFocusedChild() const {
    YControl* control = GetFocusedControl();
    while (control && control->parent != this) control = control->parent;
    return control;
}

void YControl::FocusWindow() {
    YControl* modal = FindModalWindow();
    System().SetFocus(modal ? *modal : *window);
}

void YControl::BuildTabOrder() {
    const auto lock = LockExclusive();
    state.inTabOrder = true;
    for (YControl* child : children) child->BuildTabOrder();
}

YControl* YControl::FindFocusable(bool forward) {
    const auto lock = LockShared();
    if (!state.inTabOrder) return nullptr;
    std::vector<YControl*> ring;
    ListInPreOrder(*window, ring);
    if (!forward) std::ranges::reverse(ring);
    std::rotate(ring.begin(), std::ranges::find(ring, this), ring.end());
    const auto found = std::find_if(ring.begin() + 1, ring.end(), [](const YControl* control) {
        return control->state.inTabOrder && control->CanTakeFocus();
    });
    return found != ring.end() ? *found : this;
}

void YControl::FocusNextInWindow() {
    if (YControl* next = FindNextFocusable()) next->SetFocus();
}

void YControl::FocusPrevious() {
    if (YControl* previous = FindPreviousFocusable()) previous->SetFocus();
}

void YControl::MakeDefaultButton() {
    const auto lock = LockExclusive();
    state.isDefault = true;
    SetFont(YStdFont::Bold);
    RegisterDefaultButton();
}

void YControl::MakeCancelButton() {
    const auto lock = LockExclusive();
    state.isCancel = true;
    RegisterDefaultButton();
}

void YControl::RegisterDefaultButton() {
    const auto lock = LockExclusive();
    std::vector<YControl*>& registered = Shared().registeredControls;
    if (std::ranges::find(registered, this) == registered.end()) registered.push_back(this);
}

}  // namespace ondrima
