// What the port reports, on its way to the controls.

#include <algorithm>
#include <bit>

#include "base/core/Guarded.h"
#include "base/core/YStringList.h"
#include "base/streams/YFile.h"
#include "gui/controls/NativeWindow.h"
#include "gui/controls/YControl.h"

namespace ondrima {

using namespace window_event;

namespace {

using Type = YSystemEvent::Type;

/// The types come in threes, in the order of the buttons.
Type TypeOf(Button::Action action, YMouseButton button) {
    const Type left = action == Button::Action::Down ? Type::LeftButtonDown
                      : action == Button::Action::Up ? Type::LeftButtonUp
                                                     : Type::LeftDoubleClick;
    return Type{static_cast<int>(left) + static_cast<int>(button)};
}

/// The control of that address in the tree. A message may outlive its control, and any program can send one.
YControl* FindLiveControl(YControl& root, std::uintptr_t address) {
    if (reinterpret_cast<std::uintptr_t>(&root) == address) return &root;
    for (YControl* child : root.GetChildren())
        if (YControl* found = FindLiveControl(*child, address)) return found;
    return nullptr;
}

bool IsInputAllowed(const YControl& window) {
    return window.FindModalWindow() == nullptr;
}

int LimitExtent(int extent, int minimum, int maximum, bool resizable) {
    return std::max(std::min(extent, SaturatingSum(resizable ? maximum : minimum, 1)), SaturatingSum(minimum, 1));
}

}  // namespace

/// Handles one event of one window, and says whether it was used. Whatever it calls may destroy the window, so after a
/// call it looks at `native.window` before it goes on.
class YWindowSystem::Receiver {
public:
    Receiver(YWindowSystem& system, NativeWindow& native)
        : system(system), port(*system.port), native(native), window(*native.window) {}

    bool operator()(const Button& button) {
        if (SendMouse({TypeOf(button.action, button.button), button.position, button.modifiers}, button.madeAt))
            return true;
        if (button.action != Button::Action::DoubleClick || !native.window) return false;
        return SendMouse(AtPointer(TypeOf(Button::Action::Down, button.button)), button.madeAt);
    }

    bool operator()(const MouseMove& move) { return SendMouse({Type::MouseMove, move.position, move.modifiers}, {}); }

    bool operator()(const Wheel& wheel) {
        return SendMouse(
            {.type = Type::MouseWheel, .position = wheel.position, .modifiers = wheel.modifiers, .wheel = wheel.delta},
            wheel.madeAt);
    }

    bool operator()(const MouseLeave&) {
        if (system.takesMouse) window.OnMouseLeave();
        return true;
    }

    bool operator()(const CaptureLost&) {
        window.ResetHover();
        return true;
    }

    bool operator()(const Key& key) {
        YSystemEvent event = AtPointer(key.down ? Type::KeyDown : Type::KeyUp, key.modifiers);
        event.key = key.key;
        return SendKey(event);
    }

    bool operator()(const Character& character) {
        YSystemEvent event = AtPointer(Type::Character, character.modifiers);
        event.character = character.unit;
        return SendKey(event);
    }

    bool operator()(const FocusGained&) {
        window.FocusWindow();  // Passes the focus on to a modal window, if there is one.
        if (native.window && IsInputAllowed(window)) window.SendEvent({.type = Type::WindowFocus, .focusGained = true});
        return true;
    }

    bool operator()(const FocusLost& lost) {
        if (IsPopupOverMixer()) {
            window.FocusWindow();
        } else {
            const auto receiver = system.Find(lost.receiver);
            window.SendEvent({.type = Type::WindowFocus, .other = receiver ? receiver->window : nullptr});
        }
        return true;
    }

    bool operator()(const Resized& resized) {
        window.OnFrameResized(resized.size);
        return true;
    }

    bool operator()(Sizing& sizing) {
        const YSize minimum = window.GetMinimumSize();
        const YSize maximum = window.GetMaximumSize();
        const YWindowFlags& flags = window.windowFlags;
        sizing.size = {LimitExtent(sizing.size.width, minimum.width, maximum.width, flags.resizableHorizontally),
                       LimitExtent(sizing.size.height, minimum.height, maximum.height, flags.resizableVertically)};
        return true;
    }

    // The system would let a frameless window cover the taskbar.
    bool operator()(const Maximized&) {
        const YRect workArea = window.GetWindowWorkArea();
        ShowNative(WindowPort::ShowState::Normal);
        if (native.window) system.MoveNativeWindow(window, workArea);
        return true;
    }

    bool operator()(const CloseRequested&) {
        if (window.IsModalRunning() && !window.IsShownWithoutModalLoop())
            system.EndModal(window, YModalValue::None);
        else
            window.Close();
        return true;
    }

    bool operator()(Paint& paint) {
        port.AcceptDroppedFiles(native.handle, window.flags.acceptsDroppedFiles);
        system.PaintWindow(window, native.picture);
        if (native.window) paint.picture = &native.picture;
        return true;
    }

    bool operator()(const Timer& timer) {
        if (YControl* control = FindLiveControl(window, timer.id)) control->RepaintNow();
        return true;
    }

    bool operator()(const FilesDropped& dropped) {
        YStringList paths;
        for (const YString& path : dropped.paths) paths.Add(YFile::GetAbsolutePath(path));
        return DispatchDroppedFiles(paths);
    }

    bool operator()(const Posted& posted) {
        switch (posted.kind) {
            case Posted::Kind::EndModal: EndRun(std::bit_cast<EndOfRun>(posted.id)); break;
            case Posted::Kind::Invalidate:
                if (YControl* control = FindLiveControl(window, posted.id)) control->Invalidate();
                break;
            case Posted::Kind::Show: ShowNative(WindowPort::ShowState::Normal); break;
            case Posted::Kind::Hide: ShowNative(WindowPort::ShowState::Hidden); break;
            case Posted::Kind::WakeUp: break;  // Its work is done at the end of every message.
        }
        return true;
    }

private:
    YSystemEvent AtPointer(Type type, YModifiers modifiers) { return {type, window.GetCursorPosition(), modifiers}; }
    YSystemEvent AtPointer(Type type) { return AtPointer(type, port.GetModifiers()); }

    bool SendKey(const YSystemEvent& event) {
        // A key that is shut out, or whose handler fails, must not get the system's meaning instead.
        return !system.takesKeyboard ||
               Guarded("Processing keyboard event", true, [&] { return window.SendEvent(event); });
    }

    /// A move is never ignored, and needs no time.
    bool SendMouse(const YSystemEvent& event, std::int64_t madeAt) {
        return Guarded("WndProcMouse", false, [&] {
            if (!system.takesMouse || !IsInputAllowed(window) || !ActivateFor(event)) {
                if (native.window) window.UpdateCursorAtMouse();
                return false;
            }
            if (event.type != Type::MouseMove && system.AreClicksIgnored(madeAt)) return true;
            return window.SendEvent(event);
        });
    }

    /// Gives an inactive window the focus if the event calls for that. True if the event may go on to the controls.
    bool ActivateFor(const YSystemEvent& event) {
        if (window.IsWindowActive() || window.GetChildAtDeep(event.position).flags.takesInputWhileInactive) return true;
        if (!event.IsButtonDown() && !event.IsDoubleClick() && !window.windowFlags.focusOnAnyClick) return false;
        window.FocusWindow();
        return native.window != nullptr;
    }

    /// The mixer windows of some hosts take the focus by themselves, which would close every menu that opens over one.
    bool IsPopupOverMixer() {
        return window.IsShownAsWindow() && window.windowFlags.endModalOnFocusLoss &&
               port.GetTitleAt(port.GetPointer()).FindNoCase(u"mixer") >= 0;
    }

    bool DispatchDroppedFiles(const YStringList& paths) {
        if (!IsInputAllowed(window)) return false;
        YControl* target = &window.GetChildAtDeep(window.GetCursorPosition());
        while (target && !target->flags.acceptsDroppedFiles) target = target->GetParent();
        return target && target->NotifyParent(paths);
    }

    void EndRun(EndOfRun end) {
        if (end.run != native.run || !window.IsModalRunning()) return;
        if (window.GetModalResult() == YModalValue::None) window.SetModalResult(end.result);
        native.runEnded = true;
    }

    void ShowNative(WindowPort::ShowState state) {
        const auto counted = system.loops.Enter();
        port.Show(native.handle, state);
    }

    YWindowSystem& system;
    WindowPort& port;
    NativeWindow& native;
    YControl& window;
};

bool YWindowSystem::Receive(WindowHandle handle, WindowEvent& event) {
    const auto dispatching = dispatches.Enter();
    const Paint* paint = std::get_if<Paint>(&event);
    const bool available = Guarded("YWindowProc", false, [&] {
        loops.CheckAvailable();
        return true;
    });
    if (!available) {
        // Another thread is amid a call, and may be waiting for this very message with the window locked.
        if (paint) port->Invalidate(handle, paint->area);
        return true;
    }

    const bool used = Guarded("YWindowProc (messages)", false, [&] {
        const auto native = Find(handle);
        return native && std::visit(Receiver(*this, *native), event);
    });

    Guarded("YWindowProc", [&] {
        if (loops.Count() > 0 || (used && std::holds_alternative<FilesDropped>(event))) return;
        if (!paint)
            GlobalEventProcessor().ExecutePendingEvents();
        else if (GlobalEventProcessor().HasPendingEvents())
            SendForceExecuteEvents();  // The port has yet to show the picture, which a handler might destroy.
    });
    return used;
}

}  // namespace ondrima
