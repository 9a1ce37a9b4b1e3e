#pragma once

#include <memory>

namespace ondrima {

class YControl;

/// Borrows a control, and turns null when the control is destroyed. Code that calls a handler, sends an event or runs a
/// modal window holds one before it touches a control again:
///
///     const ControlRef self(this);
///     FireNotify();
///     if (self) Invalidate();
template <class Control = YControl>
class ControlRef {
public:
    ControlRef() = default;
    ControlRef(Control* control) : control(control) {
        if (control) life = control->GetLifeToken();
    }

    Control* Get() const { return life.expired() ? nullptr : control; }
    operator Control*() const { return Get(); }
    Control* operator->() const { return Get(); }

private:
    Control* control = nullptr;
    std::weak_ptr<const void> life;
};

}  // namespace ondrima
