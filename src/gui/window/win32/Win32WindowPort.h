#pragma once

#include <windows.h>

#include <set>

#include "gui/window/WindowPort.h"
#include "gui/window/win32/Win32Clipboard.h"

namespace ondrima {

/// The window port of the product. Win32WindowPort.cpp makes the calls, YWindowProc.cpp decodes the messages.
class Win32WindowPort final : public WindowPort {
public:
    Win32WindowPort();
    ~Win32WindowPort() override;

    WindowHandle Create(const YString& title, const YRect& bounds, bool taskbarButton) override;
    void Destroy(WindowHandle window) override;
    void SetParent(WindowHandle window, WindowHandle parent) override;
    void Embed(WindowHandle window, WindowHandle host) override;
    void ResizeHostWindows(WindowHandle window, YSize size) override;
    void SetTitle(WindowHandle window, const YString& title) override;
    void SetBounds(WindowHandle window, std::optional<YPoint> position, std::optional<YSize> size) override;
    YRect GetBounds(WindowHandle window) override;
    void SetShape(WindowHandle window, const YAlphaMask& mask, int threshold) override;
    void Show(WindowHandle window, ShowState state) override;
    bool IsVisible(WindowHandle window) override;
    bool IsMinimized(WindowHandle window) override;
    void AcceptDroppedFiles(WindowHandle window, bool accept) override;
    void Invalidate(WindowHandle window, const YRect& area) override;
    void PaintNow(WindowHandle window) override;
    void InvertOutline(const YRect& outline) override;
    void SetFocus(WindowHandle window) override;
    WindowHandle GetForeground() override;
    void SetCapture(WindowHandle window) override;
    void TrackMouseLeave(WindowHandle window) override;
    YPoint GetPointer() override;
    void SetPointer(YPoint position) override;
    YModifiers GetModifiers() override;
    void SetCursor(const YCursor& cursor) override;
    YString GetTitleAt(YPoint point) override;
    YRect GetWorkArea(std::optional<YPoint> point) override;
    void Post(WindowHandle window, window_event::Posted message) override;
    void PostQuit() override;
    Pumped Pump(bool wait) override;
    void SetTimer(WindowHandle window, std::uintptr_t id, int milliseconds) override;
    std::int64_t Now() override;
    Clipboard& GetClipboard() override;

private:
    static LRESULT CALLBACK YWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    /// Nothing if the message is left to the system.
    std::optional<LRESULT> Decode(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HWND window);
    void LimitSize(HWND window, RECT& dragged);
    bool Send(HWND window, WindowEvent&& event);
    /// When the input message being handled was made, on the port's clock: input comes in the order it was made.
    std::int64_t MadeAt();

    HWND CreateNative(DWORD extendedStyle, DWORD style, const YString& title, const YRect& bounds, HWND parent);

    HINSTANCE instance = GetModuleHandleW(nullptr);
    YString className;
    HWND mailbox;  ///< A message-only window, for what is posted to no window.
    std::set<HWND> windows;
    int quitCode = 0;
    std::int64_t latestInput = 0;  ///< What MadeAt last gave. The windows, and so their messages, are one thread's.
    Win32Clipboard clipboard;
};

inline HWND ToNative(WindowHandle window) {
    return reinterpret_cast<HWND>(window);
}

inline WindowHandle ToHandle(HWND window) {
    return WindowHandle{reinterpret_cast<std::uintptr_t>(window)};
}

inline YRect ToRect(const RECT& rect) {
    return {rect.left, rect.top, rect.right - 1, rect.bottom - 1};
}

/// The posted messages are WM_USER and the numbers after it.
constexpr UINT MessageOf(window_event::Posted::Kind kind) {
    return WM_USER + static_cast<UINT>(kind);
}

}  // namespace ondrima
