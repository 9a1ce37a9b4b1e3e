#include "gui/controls/YWindowSystem.h"

#include <algorithm>

#include "base/core/YLocker.h"
#include "gui/controls/NativeWindow.h"
#include "gui/controls/YControl.h"

namespace ondrima {
namespace {

using ShowState = WindowPort::ShowState;

constexpr int kShapeThreshold = 100;
constexpr int kIgnoreClicksMilliseconds = 100;

}  // namespace

YWindowSystem::YWindowSystem(std::unique_ptr<WindowPort> windowPort)
    : port(std::move(windowPort)), guiThread(platform::CurrentThreadId()) {
    port->SetReceiver([this](WindowHandle handle, WindowEvent& event) { return Receive(handle, event); });
}

// The port outlives our other members, and may have last words about windows that were left open.
YWindowSystem::~YWindowSystem() {
    port->SetReceiver(nullptr);
}

std::shared_ptr<YWindowSystem::NativeWindow> YWindowSystem::Find(const YControl& window) const {
    const YLocker locker(windowsLock);
    const auto found = std::ranges::find(windows, &window, &NativeWindow::window);
    return found == windows.end() ? nullptr : *found;
}

std::shared_ptr<YWindowSystem::NativeWindow> YWindowSystem::Find(WindowHandle handle) const {
    const YLocker locker(windowsLock);
    const auto found = std::ranges::find_if(windows, [&](const auto& native) { return native->handle == handle; });
    return found == windows.end() ? nullptr : *found;
}

void YWindowSystem::CreateNativeWindow(YControl& window, const YString& title, bool taskbarButton, YPoint position,
                                       YSize size) {
    const auto counted = loops.Enter();
    const WindowHandle handle = port->Create(title, YRect::FromSize(position, size), taskbarButton);
    const YLocker locker(windowsLock);
    windows.push_back(std::make_shared<NativeWindow>(window, handle));
}

void YWindowSystem::DestroyNativeWindow(YControl& window) {
    WithNative(window, [&](NativeWindow& native) {
        {
            // First, so that the messages of the destruction find no half-destroyed control.
            const YLocker locker(windowsLock);
            std::erase_if(windows, [&](const auto& each) { return each.get() == &native; });
            native.window = nullptr;
        }
        port->Destroy(native.handle);
    });
}

std::vector<YControl*> YWindowSystem::GetWindows() const {
    const YLocker locker(windowsLock);
    std::vector<YControl*> controls;
    for (const auto& native : windows) controls.push_back(native->window);
    return controls;
}

WindowHandle YWindowSystem::GetNativeHandle(const YControl& window) const {
    const auto native = Find(window);
    return native ? native->handle.load() : WindowHandle::None;
}

void YWindowSystem::SetNativeParent(YControl& window, WindowHandle host) {
    WithNative(window, [&](NativeWindow& native) {
        if (host != WindowHandle::None && port->GetBounds(native.handle).IsEmpty()) ReplaceHandle(native);
        port->Embed(native.handle, host);
    });
}

// Some hosts destroy their window, and ours inside it, before they close the editor. The controls outlive that.
void YWindowSystem::ReplaceHandle(NativeWindow& native) {
    const YControl& window = *native.window;
    const WindowHandle created = port->Create(window.GetCaption(), YRect::FromSize(window.GetCurrentSize()), false);
    port->Destroy(native.handle.exchange(created));
    for (const auto& [id, period] : native.timers) port->SetTimer(created, id, period);
}

void YWindowSystem::ResizeHostWindows(YControl& window, YSize size) {
    WithNative(window, [&](NativeWindow& native) { port->ResizeHostWindows(native.handle, size); });
}

void YWindowSystem::SetTitle(YControl& window) {
    WithNative(window, [&](NativeWindow& native) { port->SetTitle(native.handle, window.GetCaption()); });
}

void YWindowSystem::SetWindowRegion(YControl& window, const YAlphaMask& mask) {
    WithNative(window, [&](NativeWindow& native) { port->SetShape(native.handle, mask, kShapeThreshold); });
}

void YWindowSystem::SetPosition(YControl& window, YPoint position) {
    WithNative(window, [&](NativeWindow& native) {
        window.SetPosition(position);
        port->SetBounds(native.handle, position, std::nullopt);
    });
}

void YWindowSystem::SetSize(YControl& window, YSize size) {
    WithNative(window, [&](NativeWindow& native) {
        window.OnFrameResized(size);
        port->SetBounds(native.handle, std::nullopt, size);
    });
}

void YWindowSystem::SetPositionAndSize(YControl& window, const YRect& rect) {
    WithNative(window, [&](NativeWindow& native) {
        window.SetPosition(rect.TopLeft());
        window.OnFrameResized(rect.Size());
        port->SetBounds(native.handle, rect.TopLeft(), rect.Size());
    });
}

// The control hears of its new size from the port, but of no move.
void YWindowSystem::MoveNativeWindow(YControl& window, const YRect& rect) {
    WithNative(window, [&](NativeWindow& native) {
        window.SetPosition(rect.TopLeft());
        port->SetBounds(native.handle, rect.TopLeft(), rect.Size());
    });
}

YRect YWindowSystem::GetWindowRect(const YControl& window) {
    return WithNative(window, [&](NativeWindow& native) { return port->GetBounds(native.handle); });
}

void YWindowSystem::Show(YControl& window) {
    if (platform::CurrentThreadId() == guiThread)
        WithNative(window, [&](NativeWindow& native) { port->Show(native.handle, ShowState::Normal); });
    else if (const auto native = Find(window))
        port->Post(native->handle, {window_event::Posted::Kind::Show});
}

void YWindowSystem::Hide(YControl& window) {
    WithNative(window, [&](NativeWindow& native) {
        ignoreClicksMadeBefore = port->Now() + kIgnoreClicksMilliseconds;
        port->Show(native.handle, ShowState::Hidden);
    });
}

bool YWindowSystem::IsVisible(const YControl& window) {
    return WithNative(window, [&](NativeWindow& native) { return port->IsVisible(native.handle); });
}

void YWindowSystem::Maximize(YControl& window) {
    WithNative(window, [&](NativeWindow& native) {
        if (std::exchange(native.maximized, true)) return;
        native.rectBeforeMaximizing = port->GetBounds(native.handle);
        MoveNativeWindow(window, window.GetWindowWorkArea());
    });
}

void YWindowSystem::Minimize(YControl& window) {
    WithNative(window, [&](NativeWindow& native) { port->Show(native.handle, ShowState::Minimized); });
}

void YWindowSystem::Restore(YControl& window) {
    WithNative(window, [&](NativeWindow& native) {
        const bool wasMaximized = std::exchange(native.maximized, false);
        if (port->IsMinimized(native.handle))
            port->Show(native.handle, ShowState::Restored);
        else if (wasMaximized && !native.rectBeforeMaximizing.IsEmpty())
            MoveNativeWindow(window, native.rectBeforeMaximizing);
    });
}

bool YWindowSystem::IsMaximized(const YControl& window) const {
    const auto native = Find(window);
    return native && native->maximized;
}

bool YWindowSystem::IsMinimized(const YControl& window) {
    return WithNative(window, [&](NativeWindow& native) { return port->IsMinimized(native.handle); });
}

void YWindowSystem::SetInputFlags(bool mouse, bool keyboard) {
    takesMouse = mouse;
    takesKeyboard = keyboard;
}

void YWindowSystem::SetFocus(YControl& window) {
    WithNative(window, [&](NativeWindow& native) {
        port->SetCapture(WindowHandle::None);
        port->SetFocus(native.handle);
    });
}

YControl* YWindowSystem::GetForegroundControl() {
    const auto native = Find(port->GetForeground());
    return native ? native->window : nullptr;
}

void YWindowSystem::SetCapture(YControl& window, bool capture) {
    WithNative(window,
               [&](NativeWindow& native) { port->SetCapture(capture ? native.handle.load() : WindowHandle::None); });
}

void YWindowSystem::TrackMouseLeave(YControl& window) {
    WithNative(window, [&](NativeWindow& native) { port->TrackMouseLeave(native.handle); });
}

void YWindowSystem::SetCursor(const YCursor& cursor) {
    const auto counted = loops.Enter();
    port->SetCursor(cursor);
}

YPoint YWindowSystem::GetCursorPosInWindow(const YControl& window) {
    return WithNative(
        window, [&](NativeWindow& native) { return port->GetPointer() - port->GetBounds(native.handle).TopLeft(); });
}

void YWindowSystem::SetCursorPos(const YControl& window, YPoint position) {
    WithNative(window,
               [&](NativeWindow& native) { port->SetPointer(port->GetBounds(native.handle).TopLeft() + position); });
}

void YWindowSystem::SetTimer(YControl& control, int milliseconds) {
    WithNative(control.GetWindow(), [&](NativeWindow& native) {
        const auto id = reinterpret_cast<std::uintptr_t>(&control);
        if (milliseconds < 1)
            native.timers.erase(id);
        else
            native.timers[id] = milliseconds;
        port->SetTimer(native.handle, id, milliseconds);
    });
}

}  // namespace ondrima
