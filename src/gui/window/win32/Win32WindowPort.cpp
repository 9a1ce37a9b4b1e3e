/*
 * Turns the port's calls into Win32 ones. Every window, the mailbox included, is made by
 * CreateNative, which ties it to the port through its user data, gives it YWindowProc and enters
 * it in `windows`; Destroy takes these ties apart again. Pump takes messages off the thread's
 * queue and dispatches them to the windows' procedures, and what is posted to no window goes to
 * the mailbox.
 */
#include "gui/window/win32/Win32WindowPort.h"

#include <commctrl.h>
#include <shellapi.h>

#include <chrono>

#include "base/core/SystemMessages.h"
#include "base/core/YException.h"
#include "gui/graphics/gdi/YGDIObject.h"
#include "gui/graphics/gdi/YWin32DC.h"
#include "gui/window/win32/YWin32Cursor.h"

namespace ondrima {
namespace {

// Shared by Create and Embed, because SetWindowLongW replaces the whole style and would drop these
// bits.
constexpr DWORD kCommonStyle = WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

const wchar_t* Wide(const YString& text) {
    return reinterpret_cast<const wchar_t*>(text.Data());
}

// The top bit of the 16-bit state means "down now", which makes the value negative. The low bit,
// for an earlier press, does not count.
bool IsDown(int key) {
    return GetAsyncKeyState(key) < 0;
}

/// The one in the system's library: `&DefWindowProcW` may name an import thunk of our own module instead.
WNDPROC SystemProcedure() {
    const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), "DefWindowProcW");
    return reinterpret_cast<WNDPROC>(reinterpret_cast<void*>(found));
}

bool IsMdiClient(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, std::size(name));
    return lstrcmpiW(name, L"MDIClient") == 0;
}

}  // namespace

std::unique_ptr<WindowPort> CreateSystemWindowPort() {
    return std::make_unique<Win32WindowPort>();
}

// The address in the name keeps several libraries of this family in one process from sharing a class. The class
// outlives the library if one of its windows does, and may meet a later port of that address, so it names no code of
// ours.
Win32WindowPort::Win32WindowPort()
    : className("YWindow" + YString::FromUnsigned(reinterpret_cast<std::uintptr_t>(this), 16, 16).ToUpper()) {
    // Without CS_DBLCLKS the system would report a double click as two plain ones. The null brush
    // keeps it from erasing the background before a paint.
    const WNDCLASSEXW windowClass{.cbSize = sizeof windowClass,
                                  .style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_PARENTDC,
                                  .lpfnWndProc = SystemProcedure(),
                                  .hInstance = instance,
                                  .hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1)),
                                  .hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)),
                                  .lpszClassName = Wide(className)};
    // Fails if a class of this name outlived an earlier port; CreateNative then uses the one that
    // is there.
    RegisterClassExW(&windowClass);
    mailbox = CreateNative(0, 0, {}, {}, HWND_MESSAGE);
}

// Destroy takes the window out of the set before anything else, so the loop ends even if Windows
// refuses to destroy one. The class can go only after its windows; if one is left, this call fails
// and the class stays.
Win32WindowPort::~Win32WindowPort() {
    while (!windows.empty()) Destroy(ToHandle(*windows.begin()));
    UnregisterClassW(Wide(className), instance);
}

HWND Win32WindowPort::CreateNative(DWORD extendedStyle, DWORD style, const YString& title, const YRect& bounds,
                                   HWND parent) {
    // The class still has the system's procedure here, so the messages sent during creation do not
    // reach the receiver.
    const HWND window = CreateWindowExW(extendedStyle, Wide(className), Wide(title), style, bounds.left, bounds.top,
                                        bounds.Width(), bounds.Height(), parent, nullptr, instance, nullptr);
    if (!window) {
        const YString reason = GetLastErrorText();
        throw YException(Translate("Could not create a window. ") + reason);
    }
    // The port must be in place before the procedure that looks for it.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&YWindowProc));
    windows.insert(window);
    return window;
}

WindowHandle Win32WindowPort::Create(const YString& title, const YRect& bounds, bool taskbarButton) {
    // A tool window gets no button in the taskbar.
    const DWORD extendedStyle = WS_EX_TOPMOST | (taskbarButton ? 0 : WS_EX_TOOLWINDOW);
    return ToHandle(CreateNative(extendedStyle, WS_POPUP | kCommonStyle, title, bounds, nullptr));
}

void Win32WindowPort::Destroy(WindowHandle handle) {
    const HWND window = ToNative(handle);
    // A second call, `None` or a window of another program ends here.
    if (!windows.erase(window)) return;
    // The window is cut loose first. If the host destroys us on another thread, which Windows refuses, the window
    // lives on until its own thread closes it, and this library may be gone by then.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    if (DestroyWindow(window)) return;
    // The system's procedure answers WM_CLOSE by destroying the window, and a posted message is
    // handled on the thread that owns it. The procedure has to be exchanged before the message is
    // posted.
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SystemProcedure()));
    PostMessageW(window, WM_CLOSE, 0, 0);
}

void Win32WindowPort::SetParent(WindowHandle window, WindowHandle parent) {
    ::SetParent(ToNative(window), ToNative(parent));
}

void Win32WindowPort::Embed(WindowHandle window, WindowHandle host) {
    const auto setStyle = [&](DWORD kind) { SetWindowLongW(ToNative(window), GWL_STYLE, kind | kCommonStyle); };
    // Windows wants a window to be a child before it gets a parent, and to lose the parent before it is a popup.
    if (host != WindowHandle::None) setStyle(WS_CHILD);
    SetParent(window, host);
    if (host == WindowHandle::None) setStyle(WS_POPUP);
}

// Each ancestor keeps its margin around the one inside it, up to the host's frame window.
void Win32WindowPort::ResizeHostWindows(WindowHandle window, YSize size) {
    constexpr int kWidestMargin = 80;  // An ancestor with more holds other things than our editor.
    // The dialog frame's thickness on two opposite sides. A horizontal margin of just this size is
    // taken as the sign that the host's frame window has been reached.
    const int frameMargin = 2 * GetSystemMetrics(SM_CYDLGFRAME);
    YPoint margin;
    const auto fit = [&](HWND ancestor) {
        SetBounds(ToHandle(ancestor), {}, YSize{size.width + margin.x + 1, size.height + margin.y + 1});
    };

    // `margin` is the sum of all margins so far. Say the size is 400 by 300, the parent is 500 by
    // 400 and its own parent 506 by 430: the first is fitted to 401 by 301, the margin becomes 6
    // by 30, and the second is fitted to 407 by 331.
    HWND inner = GetParent(ToNative(window));
    while (inner && margin.x != frameMargin) {
        const HWND outer = GetParent(inner);
        // The window inside an MDI client, or one without a parent, is the outermost to be fitted,
        // by the last line.
        if (!outer || IsMdiClient(outer)) break;
        // Both are measured before the inner one changes, or the difference would no longer be the
        // host's margin.
        const YRect innerBounds = GetBounds(ToHandle(inner)), outerBounds = GetBounds(ToHandle(outer));
        fit(inner);
        margin += {outerBounds.Width() - innerBounds.Width(), outerBounds.Height() - innerBounds.Height()};
        // The sum is tested, not one ancestor's share: 30 on top of 60 ends the walk. Windows
        // further in keep their new size.
        if (margin.x > kWidestMargin || margin.y > kWidestMargin) return;
        // An ancestor smaller than what it holds must not shrink those around it.
        margin = {std::max(margin.x, 0), std::max(margin.y, 0)};
        inner = outer;
    }
    if (inner) fit(inner);
}

void Win32WindowPort::SetTitle(WindowHandle window, const YString& title) {
    SetWindowTextW(ToNative(window), Wide(title));
}

void Win32WindowPort::SetBounds(WindowHandle window, std::optional<YPoint> position, std::optional<YSize> size) {
    const auto [x, y] = position.value_or(YPoint{});
    const auto [width, height] = size.value_or(YSize{});
    // What is absent goes in as a default value, and its flag makes Windows ignore it.
    SetWindowPos(ToNative(window), nullptr, x, y, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE | (position ? 0 : SWP_NOMOVE) | (size ? 0 : SWP_NOSIZE));
}

YRect Win32WindowPort::GetBounds(WindowHandle window) {
    RECT bounds{};
    GetWindowRect(ToNative(window), &bounds);
    // Windows' right and bottom edges lie just outside the window, ours inside: 0 to 100 becomes 0
    // to 99. For a missing window the zeroed RECT gives -1 for both.
    return ToRect(bounds);
}

void Win32WindowPort::SetShape(WindowHandle window, const YAlphaMask& mask, int threshold) {
    YWin32Region region = CreateRegionFromAlphaMask(mask, threshold);
    // Once this succeeds the system owns the region, and we must not delete it. After a failure it
    // is still ours.
    if (SetWindowRgn(ToNative(window), region.GetHandle(), FALSE)) region.Disown();
}

void Win32WindowPort::Show(WindowHandle window, ShowState state) {
    // Indexed by ShowState, so both must keep the same order: Minimized is 2 and picks
    // SW_MINIMIZE.
    constexpr int kCommands[] = {SW_HIDE, SW_SHOWNORMAL, SW_MINIMIZE, SW_RESTORE};
    ShowWindow(ToNative(window), kCommands[static_cast<int>(state)]);
}

bool Win32WindowPort::IsVisible(WindowHandle window) {
    return IsWindowVisible(ToNative(window));
}

bool Win32WindowPort::IsMinimized(WindowHandle window) {
    return IsIconic(ToNative(window));
}

void Win32WindowPort::AcceptDroppedFiles(WindowHandle window, bool accept) {
    DragAcceptFiles(ToNative(window), accept);
}

void Win32WindowPort::Invalidate(WindowHandle window, const YRect& area) {
    const RECT rect = ToGdiRect(area);
    // To Windows, no window means all of them.
    if (window != WindowHandle::None && !area.IsEmpty()) InvalidateRect(ToNative(window), &rect, FALSE);
}

void Win32WindowPort::PaintNow(WindowHandle window) {
    UpdateWindow(ToNative(window));
}

void Win32WindowPort::InvertOutline(const YRect& outline) {
    YWin32DC::CreateForWindow(nullptr).DrawFocusRect(outline);
}

void Win32WindowPort::SetFocus(WindowHandle handle) {
    const HWND window = ToNative(handle);
    // Going on with no window would take the keyboard away from whichever of the thread's windows
    // has it.
    if (!IsWindow(window)) return;
    const bool embedded = GetWindowLongW(window, GWL_STYLE) & WS_CHILD;
    // A child cannot be the foreground window, so its parent is brought up in its place.
    SetForegroundWindow(embedded ? GetParent(window) : window);
    ::SetFocus(window);
}

WindowHandle Win32WindowPort::GetForeground() {
    return ToHandle(GetForegroundWindow());
}

void Win32WindowPort::SetCapture(WindowHandle window) {
    if (window == WindowHandle::None)
        ReleaseCapture();
    else if (GetCapture() != ToNative(window))  // Taking it again would report it lost.
        ::SetCapture(ToNative(window));
}

void Win32WindowPort::TrackMouseLeave(WindowHandle window) {
    TRACKMOUSEEVENT request{.cbSize = sizeof request, .dwFlags = TME_LEAVE, .hwndTrack = ToNative(window)};
    // The system drops the request once it has reported the leave, so each further report needs a
    // new call. If the pointer is already outside, the report comes at once.
    _TrackMouseEvent(&request);
}

YPoint Win32WindowPort::GetPointer() {
    POINT position{};
    GetCursorPos(&position);
    return {position.x, position.y};
}

void Win32WindowPort::SetPointer(YPoint position) {
    SetCursorPos(position.x, position.y);
}

YModifiers Win32WindowPort::GetModifiers() {
    // The live state is of the physical buttons; messages, and we, speak of the user's left and right.
    const bool swapped = GetSystemMetrics(SM_SWAPBUTTON);
    // With the buttons swapped, the user's left is the physical right one, VK_RBUTTON.
    return {.left = IsDown(swapped ? VK_RBUTTON : VK_LBUTTON),
            .middle = IsDown(VK_MBUTTON),
            .right = IsDown(swapped ? VK_LBUTTON : VK_RBUTTON),
            .ctrl = IsDown(VK_CONTROL),
            .alt = IsDown(VK_MENU),
            .shift = IsDown(VK_SHIFT)};
}

void Win32WindowPort::SetCursor(const YCursor& cursor) {
    if (cursor.GetImage().IsEmpty()) {
        ::SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        return;
    }
    auto& native = cursor.NativeCursor();
    // Made once and then kept in the cursor. The cast below relies on nothing but a YWin32Cursor
    // being stored there.
    if (!native) native = std::make_unique<YWin32Cursor>(cursor);
    ::SetCursor(static_cast<YWin32Cursor&>(*native).GetHandle());
}

YString Win32WindowPort::GetTitleAt(YPoint point) {
    char16_t title[256] = {};
    // Longer titles are cut to 255 characters, and where there is no window the text stays empty.
    GetWindowTextW(WindowFromPoint({point.x, point.y}), reinterpret_cast<wchar_t*>(title), std::size(title));
    return title;
}

YRect Win32WindowPort::GetWorkArea(std::optional<YPoint> point) {
    MONITORINFO monitor{.cbSize = sizeof monitor};
    if (point)
        GetMonitorInfoW(MonitorFromPoint({point->x, point->y}, MONITOR_DEFAULTTONEAREST), &monitor);
    else
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
    // Both branches fill the same rcWork, the second with the main monitor's area.
    return ToRect(monitor.rcWork);
}

void Win32WindowPort::Post(WindowHandle window, window_event::Posted message) {
    // Posted without a window, it would belong to the thread alone, and a host's loop would
    // dispatch it to nobody.
    PostMessageW(window == WindowHandle::None ? mailbox : ToNative(window), MessageOf(message.kind), 0, message.id);
}

void Win32WindowPort::PostQuit() {
    // Passes on the exit code of the WM_QUIT that Pump last took, or 0 if there was none.
    PostQuitMessage(quitCode);
}

WindowPort::Pumped Win32WindowPort::Pump(bool wait) {
    MSG message{};
    if (wait)
        GetMessageW(&message, nullptr, 0, 0);
    else if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        return Pumped::Nothing;

    if (message.message == WM_QUIT) {
        quitCode = static_cast<int>(message.wParam);
        return Pumped::Quit;
    }
    // Queues the character that a key press makes, so it arrives with a later message and not
    // during this one.
    TranslateMessage(&message);
    DispatchMessageW(&message);
    // Looks only at our copy of the message, as the window may have been destroyed while handling
    // it.
    const bool routine = message.message == WM_PAINT || message.message == WM_TIMER ||
                         message.message == MessageOf(window_event::Posted::Kind::WakeUp);
    return routine ? Pumped::Routine : Pumped::Other;
}

void Win32WindowPort::SetTimer(WindowHandle window, std::uintptr_t id, int milliseconds) {
    // Without a window, Windows would ignore the id and start a new timer that we could not stop
    // by it.
    if (window == WindowHandle::None) return;
    // Starting a timer that is already running replaces its period. Stopping one does not remove a
    // WM_TIMER that is already in the queue.
    if (milliseconds < 1)
        KillTimer(ToNative(window), id);
    else
        ::SetTimer(ToNative(window), id, milliseconds, nullptr);
}

std::int64_t Win32WindowPort::Now() {
    using namespace std::chrono;
    // The clock's zero point has no meaning of its own, so only differences between two values do.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Clipboard& Win32WindowPort::GetClipboard() {
    return clipboard;
}

}  // namespace ondrima
