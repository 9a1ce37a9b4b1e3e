// The way of an input event down the tree, and what every control does with it.

#include "gui/controls/OfferToShortcuts.h"
#include "gui/controls/WindowState.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YStyle.h"

namespace ondrima {
namespace {

using Type = YSystemEvent::Type;

enum class FocusMove { None, Forward, Backward };

FocusMove FocusMoveOf(const YSystemEvent& event) {
    if (event.key == YKey::Tab) return event.modifiers.shift ? FocusMove::Backward : FocusMove::Forward;
    if (event.key == YKey::Left || event.key == YKey::Up) return FocusMove::Backward;
    if (event.key == YKey::Right || event.key == YKey::Down) return FocusMove::Forward;
    return FocusMove::None;
}

YEvent<YOnClickParams>& ClickEventOf(YControl& control, const YSystemEvent& event) {
    const bool twice = event.IsDoubleClick();
    if (event.Button() == YMouseButton::Left) return twice ? control.OnDoubleClick : control.OnClick;
    if (event.Button() == YMouseButton::Right) return twice ? control.OnRightDoubleClick : control.OnRightClick;
    return twice ? control.OnMiddleDoubleClick : control.OnMiddleClick;
}

}  // namespace

/// Takes one event through one control. Every call into a control may destroy this one, which ends the journey and
/// counts as having consumed the event.
class YControl::EventRouter {
public:
    EventRouter(YControl& target, YSystemEvent& event) : control(target), alive(&target), event(event) {}

    bool Dispatch() {
        const Outcome outcome = event.IsMouse() ? RouteMouse() : event.IsKeyboard() ? RouteKey() : RouteOther();
        return !alive || outcome == Outcome::Finished || Conclude(outcome == Outcome::Consumed);
    }

private:
    enum class Outcome {
        Unused,
        Consumed,
        Finished,  ///< Consumed, and this control has nothing to add.
    };

    static Outcome OutcomeOf(bool consumed) { return consumed ? Outcome::Consumed : Outcome::Unused; }

    bool TakenByStyle() { return !alive || control.GetStyle().ProcessEvent(control, event) || !alive; }

    Outcome RouteMouse() {
        const ControlRef child(control.GetChildAt(event.position));
        const bool routable = child && child->flags.acceptsRoutedInput && child->IsEnabledForInput();
        if (event.type != Type::MouseEnter && event.type != Type::MouseLeave) control.TrackHover(event.position, child);
        if (TakenByStyle()) return Outcome::Finished;
        if (control.PreviewEvent(child, event) || !alive) return Outcome::Unused;
        if (control.capturedChild) return OutcomeOf(control.capturedChild->DispatchEvent(event));

        const bool toChild = routable && child && child->IsShown() && !control.IsCaptureTarget();
        if (toChild && (child->DispatchEvent(event) || !alive)) return Outcome::Finished;
        const bool strayRelease = event.IsButtonUp() && !control.IsPressed(event.Button());
        const bool consumed = !strayRelease && Process();
        if (alive && !toChild) control.UpdateCursor(control.ToLocal(event.position));
        return OutcomeOf(consumed);
    }

    Outcome RouteKey() {
        if (TakenByStyle() || control.PreviewEvent(control.GetFocusedChild(), event) || !alive)
            return Outcome::Finished;
        YControl* child = control.GetFocusedChild();
        return OutcomeOf(child && TakesKey(*child) ? child->DispatchEvent(event) : Process());
    }

    /// A disabled or hidden control keeps the focus if no other can take it. It still sees a key that it held go up.
    bool TakesKey(const YControl& child) const {
        return event.type == Type::KeyUp || (child.IsVisible() && child.IsEnabledForInput());
    }

    Outcome RouteOther() { return TakenByStyle() ? Outcome::Finished : OutcomeOf(Process()); }

    bool Conclude(bool consumed) {
        consumed = consumed || OfferToShortcuts(control.OnKeyboardShortcut, control, event);
        if (control.IsWindow()) {
            consumed = consumed || OfferToRegisteredControls();
            if (alive && control.windowFlags.helpOnF1 && event.IsKeyDown(YKey::F1)) {
                YControl& subject = control.GetChildAtDeep(event.position);
                subject.ShowHelp(YHelpRequest::Key, subject);
            }
        }
        return consumed || !alive || SwallowsPress();
    }

    bool OfferToRegisteredControls() {
        for (const auto& registered : WeakCopy(control.Shared().registeredControls))
            if (registered && registered->ProcessUnhandledEvent(event)) return true;
        return false;
    }

    /// A press stops at the deepest control, so that its ancestors do not take the capture away from it.
    bool SwallowsPress() const {
        return event.IsButtonDown() && !control.flags.inputTransparent && control.window->windowFlags.moveByCaptionOnly;
    }

    bool Process() {
        BeforeHandler();
        if (!alive) return true;
        const bool consumed = control.ProcessEvent(event);
        if (alive) AfterHandler();
        return consumed;
    }

    void BeforeHandler() {
        const auto lock = control.LockExclusive();
        if (event.IsButtonDown() || event.IsDoubleClick()) {
            Press();
        } else if (event.type == Type::MouseEnter) {
            ShowState();
        } else if (event.type == Type::FocusGained || event.type == Type::FocusLost) {
            if (!control.flags.noStateRepaint) control.Invalidate();
        } else if (event.type == Type::WindowFocus) {
            control.Shared().active = event.focusGained;
            if (event.focusGained) control.UpdateCursorAtMouse();
        }
    }

    void AfterHandler() {
        const auto lock = control.LockExclusive();
        if (event.IsButtonUp()) {
            Release();
        } else if (event.IsDoubleClick()) {
            PostIfInside(ClickEventOf(control, event));
        } else if (event.type == Type::MouseLeave) {
            control.state.pressed = {};
            ShowState();
        }
    }

    void Press() {
        const bool leftDown = event.type == Type::LeftButtonDown;
        if (event.IsButtonDown()) control.SetFocus();
        if (!alive) return;
        if (leftDown && control.flags.firesPressEvent) PostIfInside(control.OnPress);
        if (!leftDown || !control.flags.noCaptureOnLeftButton) control.CaptureMouse();
        if (!alive) return;
        control.state.pressed.Button(event.Button()) = true;
        ShowState();
    }

    void Release() {
        control.state.pressed.Button(event.Button()) = false;
        control.ReleaseMouse();
        if (!alive) return;
        ShowState();
        PostIfInside(ClickEventOf(control, event));
    }

    void PostIfInside(YEvent<YOnClickParams>& click) {
        if (control.geometry.contentRect.Contains(control.ToLocal(event.position)))
            click.Post({&control, event.position.x, event.position.y});
    }

    void ShowState() {
        if (control.flags.lookDependsOnState && !control.flags.noStateRepaint) control.Invalidate();
    }

    YControl& control;
    const ControlRef<> alive;
    YSystemEvent& event;
};

bool YControl::DispatchEvent(YSystemEvent& event) {
    return EventRouter(*this, event).Dispatch();
}

bool YControl::ForwardEvent(YControl& target, YSystemEvent event) const {
    const auto cornerOnScreen = [](const YControl& control) {
        return control.window->GetPosition() + control.GetAbsolutePosition();
    };
    if (event.IsMouse()) event.position += cornerOnScreen(*this) - cornerOnScreen(target);
    return target.DispatchEvent(event);
}

bool YControl::PreviewEvent(YControl*, YSystemEvent& event) {
    if (event.type == Type::MouseMove) return IsWindow() && DragFrameTo(event.position);
    if (event.type == Type::LeftButtonUp) return IsWindow() && EndFrameDrag(event.position);
    if (event.type != Type::KeyDown && event.type != Type::KeyUp) return false;
    UpdateCursorAtMouse();  // A modifier key may change the cursor.
    return OfferToShortcuts(OnKeyboardShortcut, *this, event, true);
}

bool YControl::ProcessEvent(YSystemEvent& event) {
    if (event.type == Type::WindowFocus && !event.focusGained && IsWindow() && windowFlags.endModalOnFocusLoss &&
        IsModalRunning() && !FindOpenModalOwned())
        EndModal(YModalValue::Cancel);
    if (event.type != Type::KeyDown && event.type != Type::KeyUp) return false;

    const FocusMove move = FocusMoveOf(event);
    const bool closes = event.key == YKey::Escape && window->windowFlags.closeOnEscape;
    if (event.type == Type::KeyDown) {
        if (move == FocusMove::Forward) FocusNextInWindow();
        if (move == FocusMove::Backward) FocusPrevious();
        if (closes) CancelOrClose(event);
    }
    return move != FocusMove::None || closes;
}

void YControl::CancelOrClose(const YSystemEvent& escape) {
    // The window is asked first, as its close button asks it, since its cancel button closes it too.
    const ControlRef closing(window);
    if (!closing->QueryClose() || !closing) return;
    for (const auto& registered : WeakCopy(closing->Shared().registeredControls)) {
        auto* button = dynamic_cast<YButton*>(registered.Get());
        if (button && button->CancelByEscape(escape.position)) return;
    }
    if (closing) closing->Close();
}

}  // namespace ondrima
