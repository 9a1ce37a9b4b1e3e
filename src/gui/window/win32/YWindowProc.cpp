#include <windows.h>

#include <algorithm>
// These need windows.h before them.
#include <shellapi.h>
#include <windowsx.h>

#include "base/core/Guarded.h"
#include "gui/graphics/gdi/GdiBitmaps.h"
#include "gui/graphics/gdi/YWin32DC.h"
#include "gui/window/win32/Win32WindowPort.h"

namespace ondrima {

using namespace window_event;

namespace {

YPoint PositionOf(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

YModifiers ModifiersOf(WPARAM wParam) {
    return {.left = (wParam & MK_LBUTTON) != 0,
            .middle = (wParam & MK_MBUTTON) != 0,
            .right = (wParam & MK_RBUTTON) != 0,
            .ctrl = (wParam & MK_CONTROL) != 0,
            .alt = GetAsyncKeyState(VK_MENU) < 0,  // The message has no bit for it.
            .shift = (wParam & MK_SHIFT) != 0};
}

/// The keys and buttons as of the message being handled. The thread's key state follows its messages, so a key that
/// has long been let go, as in a host that keeps the thread busy, still counts here.
YModifiers QueuedModifiers() {
    const auto held = [](int key) { return GetKeyState(key) < 0; };
    return {.left = held(VK_LBUTTON),
            .middle = held(VK_MBUTTON),
            .right = held(VK_RBUTTON),
            .ctrl = held(VK_CONTROL),
            .alt = held(VK_MENU),
            .shift = held(VK_SHIFT)};
}

// The nine messages go left, right, middle, and within each button down, up, double click.
Button ButtonOf(UINT message, WPARAM wParam, LPARAM lParam, std::int64_t madeAt) {
    const int index = message - WM_LBUTTONDOWN;
    return {Button::Action{index % 3}, YMouseButton{index / 3}, PositionOf(lParam), ModifiersOf(wParam), madeAt};
}

/// How long ago the message being handled was made. The system stamps it with its 32-bit tick count; a stamp from
/// another clock's rounding may lie a little ahead.
std::int64_t AgeOfMessage() {
    const auto age = static_cast<std::int32_t>(GetTickCount() - static_cast<DWORD>(GetMessageTime()));
    return std::max<std::int32_t>(age, 0);
}

FilesDropped TakeDroppedFiles(HDROP drop) {
    FilesDropped files;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT index = 0; index < count; ++index) {
        std::u16string path(DragQueryFileW(drop, index, nullptr, 0), u'\0');
        if (!DragQueryFileW(drop, index, reinterpret_cast<wchar_t*>(path.data()), path.size() + 1)) break;
        files.paths.push_back(path);
    }
    DragFinish(drop);
    return files;
}

}  // namespace

// The two clocks round apart, so a message read later could seem a millisecond older than the one before it.
std::int64_t Win32WindowPort::MadeAt() {
    latestInput = std::max(Now() - AgeOfMessage(), latestInput);
    return latestInput;
}

LRESULT CALLBACK Win32WindowPort::YWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* port = reinterpret_cast<Win32WindowPort*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const std::optional<LRESULT> result = Guarded("YWindowProc", std::optional<LRESULT>(0), [&] {
        return port ? port->Decode(window, message, wParam, lParam) : std::nullopt;
    });
    return result ? *result : DefWindowProcW(window, message, wParam, lParam);
}

bool Win32WindowPort::Send(HWND window, WindowEvent&& event) {
    return Deliver(window == mailbox ? WindowHandle::None : ToHandle(window), event);
}

std::optional<LRESULT> Win32WindowPort::Decode(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto notify = [&](WindowEvent&& event) {
        Send(window, std::move(event));
        return 0;
    };
    const auto offer = [&](WindowEvent&& event) {
        return Send(window, std::move(event)) ? std::optional<LRESULT>(0) : std::nullopt;
    };

    if (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK)
        return Send(window, ButtonOf(message, wParam, lParam, MadeAt()));
    if (message >= MessageOf(Posted::Kind::EndModal) && message <= MessageOf(Posted::Kind::Hide))
        return notify(Posted{static_cast<Posted::Kind>(message - WM_USER), static_cast<std::uintptr_t>(lParam)});

    switch (message) {
        case WM_MOUSEMOVE: return Send(window, MouseMove{PositionOf(lParam), ModifiersOf(wParam)});
        case WM_MOUSEWHEEL: {
            const YPoint position = GetPointer() - GetBounds(ToHandle(window)).TopLeft();
            return Send(window, Wheel{GET_WHEEL_DELTA_WPARAM(wParam), position, GetModifiers(), MadeAt()});
        }
        case WM_MOUSELEAVE: return notify(MouseLeave{});
        case WM_CAPTURECHANGED: return notify(CaptureLost{});
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: return offer(Key{true, static_cast<YKey>(wParam), QueuedModifiers()});
        case WM_KEYUP:
        case WM_SYSKEYUP: return offer(Key{false, static_cast<YKey>(wParam), QueuedModifiers()});
        case WM_CHAR: return offer(Character{static_cast<char16_t>(wParam), QueuedModifiers()});
        case WM_SETFOCUS: return notify(FocusGained{});
        case WM_KILLFOCUS: return notify(FocusLost{WindowHandle{wParam}});
        case WM_SIZE:
            if (wParam == SIZE_RESTORED) return notify(Resized{{LOWORD(lParam), HIWORD(lParam)}});
            return wParam == SIZE_MAXIMIZED ? notify(Maximized{}) : 0;
        case WM_SIZING: LimitSize(window, *reinterpret_cast<RECT*>(lParam)); return 0;
        case WM_CLOSE: return notify(CloseRequested{});
        case WM_PAINT: Paint(window); return 0;
        case WM_TIMER: return notify(Timer{wParam});
        case WM_DROPFILES: return offer(TakeDroppedFiles(reinterpret_cast<HDROP>(wParam)));
        case WM_NCHITTEST: return HTCLIENT;  // Frames and captions are the controls' own.
        case WM_ERASEBKGND:
        case WM_DESTROY: return 1;
        case WM_HELP: return 0;
        case WM_NCDESTROY: windows.erase(window); return std::nullopt;  // A host can destroy it with its own.
        default: return std::nullopt;
    }
}

void Win32WindowPort::Paint(HWND window) {
    // Windows clips to the very rectangles that were invalidated. A control keeps only their bounding box, and does not
    // report a change inside that, so all of the box must reach the screen.
    if (RECT box; GetUpdateRect(window, &box, FALSE)) InvalidateRect(window, &box, FALSE);

    struct Painting : PAINTSTRUCT {
        explicit Painting(HWND window) : window(window) { BeginPaint(window, this); }
        ~Painting() { EndPaint(window, this); }
        HWND window;
    } painting(window);

    const YRect area = ToRect(painting.rcPaint);
    if (area.IsEmpty()) return;
    WindowEvent event = window_event::Paint{area};
    Deliver(ToHandle(window), event);
    const YBitmap* picture = std::get<window_event::Paint>(event).picture;
    if (!picture) return;
    YWin32DC screen(painting.hdc, HandleOwnership::Borrowed);
    CopyToDevice(screen, *picture, area);
}

void Win32WindowPort::LimitSize(HWND window, RECT& dragged) {
    WindowEvent event = Sizing{ToRect(dragged).Size()};
    Deliver(ToHandle(window), event);
    const YSize size = std::get<Sizing>(event).size;
    dragged.right = SaturatingSum(dragged.left, size.width);
    dragged.bottom = SaturatingSum(dragged.top, size.height);
}

}  // namespace ondrima
