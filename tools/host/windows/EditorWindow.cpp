/*
 * Opens a plug-in's editor inside a top-level window and keeps the two the same size. A size from
 * the user goes through Resize to the plug-in, and the size it answers with goes to FitAround; a
 * size the plug-in announces goes straight to FitAround. Closing by the user only clears a flag,
 * and the owner then destroys the object. Timer, close and size messages arrive only while the
 * thread's messages are dispatched, as PumpMessages does.
 */
#include "host/windows/EditorWindow.h"

#include <chrono>
#include <stdexcept>
#include <utility>

// Last, because of its macros.
#include <windows.h>

namespace ondrima::host {
namespace {

constexpr wchar_t kClassName[] = L"OndrimaHost";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr int kIdleMilliseconds = 30;

/// The window's rectangle for a client area.
RECT Framed(YPoint position, EditorSize size) {
    // AdjustWindowRect moves the edges outwards, so the frame starts left of and above the
    // position and the client area lands exactly on it.
    RECT rect{position.x, position.y, position.x + size.width, position.y + size.height};
    AdjustWindowRect(&rect, kStyle, FALSE);
    return rect;
}

}  // namespace

EditorWindow::EditorWindow(HostedPlugin& plugin, YPoint position) : plugin(plugin) {
    const WNDCLASSW windowClass{.lpfnWndProc = Procedure,
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                                .lpszClassName = kClassName};
    // Fails from the second window on, because the class name is taken; CreateWindowW then uses
    // the class already there.
    RegisterClassW(&windowClass);
    const RECT frame = Framed(position, {});
    // Starts hidden and without a size, since the editor needs a parent before it can tell how
    // large it is.
    window =
        CreateWindowW(kClassName, L"Ondrima", kStyle, frame.left, frame.top, 0, 0, nullptr, nullptr, nullptr, nullptr);

    const std::optional<EditorSize> size = plugin.OpenEditor(window);
    if (!size) {
        // The destructor does not run when the constructor throws, so the window has to go here.
        DestroyWindow(window);
        throw std::runtime_error("The plug-in has no editor.");
    }
    plugin.onEditorResized = [this](EditorSize newSize) { FitAround(newSize); };
    FitAround(*size);
    ShowWindow(window, SW_SHOWNORMAL);
    // Set only now, so the messages sent while the window is created, fitted and shown get the
    // default handling instead of reaching a half-built object.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetTimer(window, 1, kIdleMilliseconds, nullptr);
}

EditorWindow::~EditorWindow() {
    // DestroyBeforeClosing has already closed the editor and cleared the handle.
    if (!window) return;
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    // Replaces the callback that captured `this`, so a size announced during or after closing does
    // nothing.
    plugin.onEditorResized = [](EditorSize) {};
    plugin.CloseEditor();
    DestroyWindow(window);
}

void EditorWindow::DestroyBeforeClosing() {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    plugin.onEditorResized = [](EditorSize) {};
    // Clears the member before the window goes, which tells the destructor that nothing is left to
    // do.
    DestroyWindow(std::exchange(window, nullptr));
    plugin.CloseEditor();
}

LRESULT EditorWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<EditorWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Kept from DefWindowProcW, which would destroy the window while the editor is still open in
    // it.
    if (self && message == WM_CLOSE)
        self->wanted = false;
    else if (self && message == WM_TIMER)
        self->plugin.Idle();
    else if (self && message == WM_SIZE && wParam != SIZE_MINIMIZED && !self->fitting)
        self->Resize({LOWORD(lParam), HIWORD(lParam)});
    else
        return DefWindowProcW(window, message, wParam, lParam);
    return 0;
}

YRect EditorWindow::GetBounds() const {
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    // The client's right and bottom lie one past the last pixel, but YRect includes its edges: a
    // client 300 wide at 100 gives 100 to 399.
    return {client.left, client.top, client.right - 1, client.bottom - 1};
}

void EditorWindow::Resize(EditorSize size) {
    FitAround(plugin.ResizeEditor(size));
}

void EditorWindow::Reopen() {
    plugin.CloseEditor();
    // Throws std::bad_optional_access if the editor does not open a second time.
    FitAround(plugin.OpenEditor(window).value());
}

void EditorWindow::FitAround(EditorSize size) {
    const RECT frame = Framed({}, size);
    // SetWindowPos sends WM_SIZE before it returns, and the flag keeps that from going back to the
    // plug-in as a user's resize. Restoring the old value instead of false keeps the flag set for
    // an outer call when calls nest.
    const bool wasFitting = std::exchange(fitting, true);
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    fitting = wasFitting;
}

bool PumpMessages(int milliseconds, const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    for (const auto end = Clock::now() + std::chrono::milliseconds(milliseconds); !done();) {
        // Checked before each single message, so a steady stream of them cannot hold up the
        // deadline. `done` is asked first and wins even with 0 milliseconds.
        if (Clock::now() >= end) return false;
        if (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        } else {
            // Sleeps until a message arrives, but at most 5 ms, so that `done` is asked again even
            // when nothing happens.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        }
    }
    return true;
}

YBitmap TakeScreenshot(const YRect& area) {
    const HDC screen = GetDC(nullptr), memory = CreateCompatibleDC(screen);
    // Made to match the screen, because a new memory context holds a monochrome bitmap.
    const HBITMAP copy = CreateCompatibleBitmap(screen, area.Width(), area.Height());
    SelectObject(memory, copy);
    PatBlt(memory, 0, 0, area.Width(), area.Height(), BLACKNESS);
    // The system copies nothing of an area that reaches beyond the screen.
    const YRect shown = area.Intersection(
        YRect::FromSize({GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN)},
                        {GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)}));
    // Shifts the copy by what was cut off: an area starting 50 pixels left of the screen is filled
    // from column 50.
    if (!shown.IsEmpty())
        BitBlt(memory, shown.left - area.left, shown.top - area.top, shown.Width(), shown.Height(), screen, shown.left,
               shown.top, SRCCOPY);
    // GetDIBits requires that the bitmap is not selected into a context, so this one goes first.
    DeleteDC(memory);

    YBitmap picture(area.Size());
    // The negative height asks for the top row first.
    BITMAPINFO topDown{{sizeof(BITMAPINFOHEADER), area.Width(), -area.Height(), 1, 32}};
    GetDIBits(screen, copy, 0, area.Height(), picture.Pixels().data(), &topDown, DIB_RGB_COLORS);
    DeleteObject(copy);
    ReleaseDC(nullptr, screen);
    // GDI does not supply a usable alpha, so every pixel is made opaque.
    for (YColor& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

}  // namespace ondrima::host
