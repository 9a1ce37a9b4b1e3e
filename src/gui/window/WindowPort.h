#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "gui/window/WindowEvent.h"

namespace ondrima {

class Clipboard;
class YAlphaMask;
class YCursor;

/// The operating system's windows, as handles, rectangles, pixels and text. It knows nothing of controls.
///
/// A port belongs to the thread that made it; only Post, Invalidate, GetModifiers and Now may be called from others.
/// Changes of size, focus and capture call the receiver at once, from inside the call that makes them. Everything else
/// waits in a queue, in the order posted, input, paint, timer, for Pump or for the host's own message loop.
/// Calls about a window that does not exist do nothing.
class WindowPort {
public:
    /// Gives true if it used the event; the system then leaves a key or dropped files alone. It must not throw.
    using Receiver = std::function<bool(WindowHandle, WindowEvent&)>;

    enum class ShowState { Hidden, Normal, Minimized, Restored };

    enum class Pumped {
        Nothing,  ///< The queue was empty.
        Routine,  ///< A paint, a timer or a wake-up: what a window can go on producing for ever.
        Other,
        Quit,  ///< The thread was told to end. Whoever is not its outermost loop must call PostQuit again.
    };

    virtual ~WindowPort() = default;

    void SetReceiver(Receiver newReceiver) { receiver = std::move(newReceiver); }

    /// A hidden, frameless window above all others. It reports nothing before this returns. Throws if it cannot be
    /// made.
    virtual WindowHandle Create(const YString& title, const YRect& bounds, bool taskbarButton) = 0;
    virtual void Destroy(WindowHandle window) = 0;
    /// Changes the parent and nothing else.
    virtual void SetParent(WindowHandle window, WindowHandle parent) = 0;
    /// Makes the window a part of a host's window, or with `None` a window of its own again.
    virtual void Embed(WindowHandle window, WindowHandle host) = 0;
    /// For hosts that refuse to do it: fits the host's windows around an embedded one that is to have this size.
    virtual void ResizeHostWindows(WindowHandle window, YSize size) = 0;

    virtual void SetTitle(WindowHandle window, const YString& title) = 0;
    /// The position counts from the parent's corner, or the screen's if there is none.
    virtual void SetBounds(WindowHandle window, std::optional<YPoint> position, std::optional<YSize> size) = 0;
    /// Always on the screen.
    virtual YRect GetBounds(WindowHandle window) = 0;
    /// The window keeps only the pixels whose coverage reaches the threshold.
    virtual void SetShape(WindowHandle window, const YAlphaMask& mask, int threshold) = 0;
    /// Showing a window that has no parent gives it the focus.
    virtual void Show(WindowHandle window, ShowState state) = 0;
    virtual bool IsVisible(WindowHandle window) = 0;
    virtual bool IsMinimized(WindowHandle window) = 0;
    virtual void AcceptDroppedFiles(WindowHandle window, bool accept) = 0;

    virtual void Invalidate(WindowHandle window, const YRect& area) = 0;
    /// Paints what is invalid without waiting for the queue.
    virtual void PaintNow(WindowHandle window) = 0;
    /// Inverts a dotted outline on the screen, so that a second call erases it.
    virtual void InvertOutline(const YRect& outline) = 0;

    /// Brings the window, or the host's window that holds it, to the front, and gives it the keyboard.
    virtual void SetFocus(WindowHandle window) = 0;
    virtual WindowHandle GetForeground() = 0;
    /// `None` releases the capture.
    virtual void SetCapture(WindowHandle window) = 0;
    virtual void TrackMouseLeave(WindowHandle window) = 0;
    /// On the screen.
    virtual YPoint GetPointer() = 0;
    virtual void SetPointer(YPoint position) = 0;
    /// Held now, which may be ahead of the input still waiting in the queue; events bring their own.
    virtual YModifiers GetModifiers() = 0;
    /// A cursor without an image is the system's arrow.
    virtual void SetCursor(const YCursor& cursor) = 0;
    /// Of whichever program's window is at this point of the screen.
    virtual YString GetTitleAt(YPoint point) = 0;
    /// Of the monitor nearest to the point, or of the main one.
    virtual YRect GetWorkArea(std::optional<YPoint> point) = 0;

    /// A message to `None` arrives too, even when no window is open and the loop is the host's.
    virtual void Post(WindowHandle window, window_event::Posted message) = 0;
    virtual void PostQuit() = 0;
    /// Takes one message from the thread's queue and delivers it, whoever's window it is for.
    virtual Pumped Pump(bool wait) = 0;
    /// A period below 1 stops the timer.
    virtual void SetTimer(WindowHandle window, std::uintptr_t id, int milliseconds) = 0;
    /// Milliseconds on a clock that neither wraps nor goes back.
    virtual std::int64_t Now() = 0;

    virtual Clipboard& GetClipboard() = 0;

protected:
    bool Deliver(WindowHandle window, WindowEvent& event) { return receiver && receiver(window, event); }
    bool Deliver(WindowHandle window, WindowEvent&& event) { return Deliver(window, event); }

private:
    Receiver receiver;
};

/// The operating system's port. Throws in the native build, which has only the tests' off-screen port.
std::unique_ptr<WindowPort> CreateSystemWindowPort();

}  // namespace ondrima
