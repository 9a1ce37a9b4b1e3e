#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/core/MessageLoopCounter.h"
#include "base/core/YLock.h"
#include "gui/graphics/YBitmap.h"
#include "gui/window/WindowPort.h"

namespace ondrima {

class YControl;
class YDrawer;
enum class YModalValue : int;

/// Joins trees of controls to the window port: their native windows and pictures, the loops, and the rules by which
/// input reaches them. `window` is a top-level control and `control` any; for one without a native window, nothing
/// happens and the answer is false or empty. GUI thread only, where nothing else is said.
///
/// Posted events run when a message has been handled, but never amid one of these calls, even if it causes messages.
class YWindowSystem : public YObject {
public:
    struct Capabilities {
        bool reportsMouseLeave;  ///< So hovering needs no hit test at each move.
        bool movesWindowsLive;   ///< So dragging needs no outline.
    };

    struct Description {
        YString name;
        YString credit;
    };

    explicit YWindowSystem(std::unique_ptr<WindowPort> port);
    ~YWindowSystem() override;

    static constexpr Capabilities GetCapabilities() { return {.reportsMouseLeave = true, .movesWindowsLive = true}; }
    static Description GetDescription() { return {u"Win32 native window-system", u"The Ondrima developers"}; }
    /// For the clipboard, the clock and the host's own windows.
    WindowPort& GetPort() const { return *port; }

    // Native windows.

    /// Makes a hidden one, and adds `window` to the list of windows. Throws if there can be none.
    void CreateNativeWindow(YControl& window, const YString& title, bool taskbarButton, YPoint position, YSize size);
    /// Also takes `window` off the list.
    void DestroyNativeWindow(YControl& window);
    /// Those with a native window, in the order of opening.
    std::vector<YControl*> GetWindows() const;
    /// Any thread.
    WindowHandle GetNativeHandle(const YControl& window) const;

    /// Makes it a part of a host's window, or with `None` a window of its own again. If an earlier host
    /// has destroyed the native window with its own, there is a new one afterwards.
    void SetNativeParent(YControl& window, WindowHandle host);
    /// For a host that refuses to do it: fits the host's windows around one that is to have this size.
    void ResizeHostWindows(YControl& window, YSize size);
    /// To the window's caption.
    void SetTitle(YControl& window);
    /// The window keeps the pixels whose coverage is 100 or more.
    void SetWindowRegion(YControl& window, const YAlphaMask& mask);

    // These three change the control too.
    void SetPosition(YControl& window, YPoint position);
    void SetSize(YControl& window, YSize size);
    void SetPositionAndSize(YControl& window, const YRect& rect);
    /// On the screen.
    YRect GetWindowRect(const YControl& window);
    /// Of the monitor nearest to the point, or of the main one.
    YRect GetWorkArea(std::optional<YPoint> point = std::nullopt) { return port->GetWorkArea(point); }

    /// Any thread; from another one, it happens when the GUI thread gets to it.
    void Show(YControl& window);
    /// Clicks made until a moment after it began are then ignored, so that the one which closed a popup does not reach
    /// what lay under it. Hiding can take long, and clicks made meanwhile or since are the user's next ones.
    void Hide(YControl& window);
    /// Of a click made at that moment on the port's clock.
    bool AreClicksIgnored(std::int64_t madeAt) const { return madeAt < ignoreClicksMadeBefore; }
    bool IsVisible(const YControl& window);
    void Maximize(YControl& window);
    void Minimize(YControl& window);
    void Restore(YControl& window);
    bool IsMaximized(const YControl& window) const;
    bool IsMinimized(const YControl& window);

    // Input.

    void SetInputFlags(bool mouse, bool keyboard);
    /// Releases the capture too.
    void SetFocus(YControl& window);
    /// Null if the window in front is not one of ours.
    YControl* GetForegroundControl();
    void SetCapture(YControl& window, bool capture);
    /// Asks for one call of OnMouseLeave.
    void TrackMouseLeave(YControl& window);
    void SetCursor(const YCursor& cursor);
    /// On the screen.
    YPoint GetCursorPos() { return port->GetPointer(); }
    YPoint GetCursorPosInWindow(const YControl& window);
    /// `position` counts from the window's corner.
    void SetCursorPos(const YControl& window, YPoint position);
    /// Any thread.
    YModifiers GetModifierKeys() { return port->GetModifiers(); }
    /// Has the control's RepaintNow called with that period; below 1, no more.
    void SetTimer(YControl& control, int milliseconds);

    // Painting.

    /// Guards the paint state of all controls. It is taken after a window's GUI lock.
    YLock& GetPaintLock() { return paintLock; }
    /// Has that area of the control's window painted soon. It counts from the window's corner.
    void Invalidate(const YControl& control, const YRect& area);
    /// Has YControl::Invalidate called on the GUI thread, if the control still exists then. Any thread.
    void PostInvalidate(const YControl& control);
    /// Paints the control's window now.
    void Update(const YControl& control);
    /// Draws into the window's picture, unclipped.
    YDrawer* GetWindowDrawer(const YControl& window);
    /// Freshly painted, and opaque.
    YBitmap GetWindowImage(YControl& window);
    /// The outline of a drag on the screen. A second call erases it.
    void DrawFocusRect(YPoint position, YSize size);

    // Loops. Those that meet the thread's quit message end, and all but MessageLoop leave it for the loop outside.

    /// Handles what is waiting, within limits, and runs the posted events. Gives the number of messages.
    int ProcessMessages();
    /// Handles messages until EndModal, which leaves its result in the window. False if the window was destroyed.
    bool RunModal(YControl& window);
    /// The first result other than `None` stays. Any thread.
    void EndModal(YControl& window, YModalValue result);
    /// The main loop of a program of its own; in a plug-in, the host has it.
    void MessageLoop();
    void Quit() { port->PostQuit(); }
    /// Wakes the GUI thread to run the posted events. Any thread; never throws.
    void SendForceExecuteEvents();
    /// A message or a modal run is under way, and will return into this object. Any thread.
    bool IsDispatching() const { return dispatches.Count() > 0; }

private:
    struct NativeWindow;
    class Receiver;

    /// Shared, so that a window which is destroyed amid a call stays readable until that ends.
    std::shared_ptr<NativeWindow> Find(const YControl& window) const;
    std::shared_ptr<NativeWindow> Find(WindowHandle handle) const;
    bool Receive(WindowHandle handle, WindowEvent& event);
    /// Makes a call of the port, if the window has a native window.
    template <class Call>
    auto WithNative(const YControl& window, Call call);
    void ReplaceHandle(NativeWindow& native);
    void MoveNativeWindow(YControl& window, const YRect& rect);
    void PaintWindow(YControl& window, YBitmap& picture);
    /// False if the message was to quit.
    bool WaitForMessage();

    std::unique_ptr<WindowPort> port;
    const platform::ThreadId guiThread;
    /// While it counts, whoever entered it runs the posted events.
    MessageLoopCounter loops;
    MessageLoopCounter dispatches;

    /// Guards the list against other threads' reading.
    mutable YLock windowsLock;
    std::vector<std::shared_ptr<NativeWindow>> windows;

    YLock paintLock;

    bool takesMouse = true;
    bool takesKeyboard = true;
    /// On the port's clock.
    std::int64_t ignoreClicksMadeBefore = 0;
};

}  // namespace ondrima
