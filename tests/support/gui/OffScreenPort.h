#pragma once

#include <atomic>
#include <deque>
#include <list>
#include <map>
#include <mutex>

#include "gui/graphics/YBitmap.h"
#include "gui/window/Clipboard.h"
#include "gui/window/WindowPort.h"

namespace ondrima {

class MemoryClipboard final : public Clipboard {
public:
    ClipboardFormat RegisterClipboardFormatName(const YString& name) override;
    void PutClipboardBlock(ClipboardFormat format, std::span<const std::uint8_t> block) override;
    std::vector<std::uint8_t> GetClipboardBlock(ClipboardFormat format, std::size_t most) override;

    bool busy = false;  ///< As when another program holds the clipboard open: every use fails.

private:
    std::vector<YString> names;
    ClipboardFormat heldFormat{};
    std::vector<std::uint8_t> held;
};

/// The window port of the tests: windows in memory with the habits of Win32, a scripted user and a virtual clock.
///
/// What the user does is queued, and happens when the queue is pumped: by Settle, or by a modal loop. A loop that
/// waits on an empty queue runs the next step given to Then; if there is none, the test fails and the loop is told to
/// quit, so nothing hangs. The user's positions are on the screen.
class OffScreenPort final : public WindowPort {
public:
    static constexpr YRect kScreen{0, 0, 1599, 1199};

    // The user.
    void MovePointer(YPoint position);
    void PressButton(YMouseButton button = YMouseButton::Left);
    void ReleaseButton(YMouseButton button = YMouseButton::Left);
    void Click(YPoint position, YMouseButton button = YMouseButton::Left);
    void DoubleClick(YPoint position, YMouseButton button = YMouseButton::Left);
    void Drag(YPoint from, YPoint to, YMouseButton button = YMouseButton::Left);
    void TurnWheel(int notches);
    /// Ctrl, Alt and Shift stay held from here to ReleaseKey.
    void PressKey(YKey key);
    void ReleaseKey(YKey key);
    /// Presses and releases a key. Backspace, Tab, Enter, Escape and Space bring their characters, as on Windows.
    void HitKey(YKey key);
    void Type(std::u16string_view text);
    /// Any other event, such as a request to close or dropped files.
    void QueueEvent(WindowHandle window, WindowEvent event);
    /// The system asks at once what size the window may take.
    YSize DragFrame(WindowHandle window, YSize wanted);
    /// Another program comes to the front.
    void SwitchAway();

    // The test.
    void Then(std::function<void()> step) { steps.push_back(std::move(step)); }
    bool HasSteps() const { return !steps.empty(); }
    /// Pumps until the queue is empty.
    void Settle();
    /// Lets time pass, settling at each timer that falls due.
    void Advance(int milliseconds);
    /// Lets time pass and handles nothing, as when the program is busy.
    void Wait(int milliseconds) { now += milliseconds; }
    /// Milliseconds that hiding a window keeps the program waiting, as Wine does without a window manager.
    int hidingTakes = 0;

    // What the user sees.
    /// Front to back.
    std::vector<WindowHandle> VisibleWindows();
    WindowHandle GetFocus() const { return focus; }
    WindowHandle GetCapture() const { return capture; }
    YString GetTitle(WindowHandle window);
    const YBitmap& GetPicture(WindowHandle window);
    /// The last cursor that was set; it may no longer exist.
    const YCursor* GetCursor() const { return cursor; }

    YRect workArea = kScreen;
    YString foreignTitle;  ///< Of the window that lies wherever ours do not.
    /// If set, it runs in place of the failure when a loop waits and no step is left.
    std::function<void()> whenWaiting;
    bool failCreation = false;
    MemoryClipboard clipboard;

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
    struct Window {
        WindowHandle handle;
        YString title;
        YRect bounds;  // Within the parent.
        WindowHandle parent = WindowHandle::None;
        bool visible = false;
        bool minimized = false;
        bool tracksLeave = false;
        YRect invalid;
        YBitmap picture;
        std::vector<bool> shape;
        YSize shapeSize;
    };

    struct RunningTimer {
        int period;
        std::int64_t due;
    };

    Window* Find(WindowHandle window);
    bool IsWithin(WindowHandle window, WindowHandle ancestor);
    WindowHandle WindowAt(YPoint point);
    WindowHandle MouseTarget();
    void MoveFocus(WindowHandle to);
    void SendButton(window_event::Button::Action action, YMouseButton button);
    void SendKey(YKey key, bool down);
    bool PumpPaint();
    bool PumpTimer();
    Pumped PumpWaiting();

    std::recursive_mutex lock;  // For what other threads may reach; never held while the receiver runs.
    std::list<Window> windows;  // Front to back.
    std::deque<std::pair<WindowHandle, window_event::Posted>> posted;
    std::deque<std::function<void()>> input;
    std::deque<std::function<void()>> steps;
    std::map<std::pair<WindowHandle, std::uintptr_t>, RunningTimer> timers;
    std::uintptr_t lastHandle = 0;
    WindowHandle focus = WindowHandle::None;
    WindowHandle capture = WindowHandle::None;
    YPoint pointer = kScreen.BottomRight();
    YModifiers modifiers;
    const YCursor* cursor = nullptr;
    std::atomic<std::int64_t> now = 1000;
    bool quit = false;
};

}  // namespace ondrima
