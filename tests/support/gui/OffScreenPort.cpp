/*
 * Keeps windows, focus, capture, pointer, timers and a virtual clock in memory, and turns changes
 * to them into window events. Pump and Settle draw on PumpWaiting, which does one piece of waiting
 * work per call and reaches the window's receiver through Deliver. A receiver may call back into
 * the port, move the focus or destroy windows. For that reason state is changed before an event
 * goes out, and handles are looked up again after it.
 */
#include "support/gui/OffScreenPort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "base/core/YException.h"
#include "gui/graphics/YAlphaMask.h"

namespace ondrima {

using namespace window_event;

namespace {

constexpr WindowHandle kNone = WindowHandle::None;

// The entry leaves the queue before the caller uses it, so a step or input that pumps again from
// within meets the next entry, not itself.
template <class Queue>
auto PopFront(Queue& queue) {
    auto front = std::move(queue.front());
    queue.pop_front();
    return front;
}

}  // namespace

// The pointer survives raising and creating windows, as list nodes do not move, but not the
// window's own Destroy. An unknown handle gives null.
OffScreenPort::Window* OffScreenPort::Find(WindowHandle window) {
    const auto found = std::ranges::find(windows, window, &Window::handle);
    return found == windows.end() ? nullptr : &*found;
}

// Climbs from the window through its parents; a window is within itself. The climb ends with false
// where a handle is not found, so nothing is within None.
bool OffScreenPort::IsWithin(WindowHandle window, WindowHandle ancestor) {
    const Window* found = Find(window);
    return found && (window == ancestor || IsWithin(found->parent, ancestor));
}

WindowHandle OffScreenPort::WindowAt(YPoint point) {
    const auto covers = [&](const Window& window) {
        const YRect bounds = GetBounds(window.handle);
        if (!window.visible || window.minimized || !bounds.Contains(point)) return false;
        const YPoint inside = point - bounds.TopLeft();
        // An empty shape means the whole rectangle. Otherwise the flags lie row after row: with a
        // mask 10 wide, the point (3, 2) is flag 23. Points beyond the mask miss the window, and
        // the search goes on behind it.
        return window.shape.empty() || (YRect::FromSize(window.shapeSize).Contains(inside) &&
                                        window.shape[inside.y * window.shapeSize.width + inside.x]);
    };
    WindowHandle deepest = kNone;
    for (;;) {
        // Goes one level deeper each round, beginning with the top-level windows. The list runs
        // front to back, so the first match is the one the user sees. A child is reached only
        // through a parent that covers the point too.
        const auto child = std::ranges::find_if(windows, [&](Window& w) { return w.parent == deepest && covers(w); });
        if (child == windows.end()) return deepest;
        deepest = child->handle;
    }
}

// While a window holds the capture it gets the mouse, even when the pointer is elsewhere.
WindowHandle OffScreenPort::MouseTarget() {
    return capture != kNone ? capture : WindowAt(pointer);
}

// The new window is in front, but hidden and without a parent. Handles count up and are not used
// again, so an old handle cannot come to mean a new window.
WindowHandle OffScreenPort::Create(const YString& title, const YRect& bounds, bool) {
    if (failCreation) throw YException("Could not create a window. ");
    std::lock_guard guard(lock);
    return windows.emplace_front(Window{WindowHandle{++lastHandle}, title, bounds}).handle;
}

void OffScreenPort::Destroy(WindowHandle window) {
    if (!Find(window)) return;
    for (;;) {
        // Children go first. The search starts afresh each time, because the nested call has
        // changed the list.
        const auto child = std::ranges::find(windows, window, &Window::parent);
        if (child == windows.end()) break;
        Destroy(child->handle);
    }
    // Focus and capture just lapse: no event tells of it, and no other window inherits the focus.
    if (focus == window) focus = kNone;
    if (capture == window) capture = kNone;
    // PumpTimer delivers without looking the window up, so its timers must go with it.
    std::erase_if(timers, [&](const auto& timer) { return timer.first.first == window; });
    std::lock_guard guard(lock);
    windows.remove_if([&](const Window& w) { return w.handle == window; });
}

// A parent from inside the window itself is refused: the circle would make the climbs in IsWithin
// and GetBounds endless. An unknown parent makes the window top-level.
void OffScreenPort::SetParent(WindowHandle window, WindowHandle parent) {
    if (Find(window) && !IsWithin(parent, window)) Find(window)->parent = Find(parent) ? parent : kNone;
}

void OffScreenPort::Embed(WindowHandle window, WindowHandle host) {
    SetParent(window, host);
}

void OffScreenPort::ResizeHostWindows(WindowHandle window, YSize size) {
    // A size of 300 by 200 makes the parent 301 by 201. Without a parent nothing happens.
    if (Find(window)) SetBounds(Find(window)->parent, {}, YSize{size.width + 1, size.height + 1});
}

void OffScreenPort::SetTitle(WindowHandle window, const YString& title) {
    if (Find(window)) Find(window)->title = title;
}

YString OffScreenPort::GetTitle(WindowHandle window) {
    return Find(window) ? Find(window)->title : YString();
}

// What is not given stays as it is. Sizes are clamped before they are compared, so asking for a
// width of 40000 twice gives 32767 and one Resized. A mere move neither repaints nor sends an
// event.
void OffScreenPort::SetBounds(WindowHandle window, std::optional<YPoint> position, std::optional<YSize> size) {
    Window* found = Find(window);
    if (!found) return;
    const YSize oldSize = found->bounds.Size();
    const YSize wanted = size.value_or(oldSize);
    const YSize newSize{std::clamp(wanted.width, 0, 32767), std::clamp(wanted.height, 0, 32767)};
    {
        std::lock_guard guard(lock);
        found->bounds = YRect::FromSize(position.value_or(found->bounds.TopLeft()), newSize);
    }
    if (newSize == oldSize) return;
    Invalidate(window, YRect::FromSize(newSize));
    Deliver(window, Resized{newSize});
}

// Adds up the corners of all parents: a child at (10, 20) in a top-level window at (100, 50) is at
// (110, 70) on the screen.
YRect OffScreenPort::GetBounds(WindowHandle window) {
    const Window* found = Find(window);
    return found ? found->bounds.Moved(GetBounds(found->parent).TopLeft()) : YRect{};
}

void OffScreenPort::SetShape(WindowHandle window, const YAlphaMask& mask, int threshold) {
    Window* found = Find(window);
    if (!found) return;
    found->shapeSize = mask.GetSize();
    found->shape.clear();
    // The order of the flags must match the index in WindowAt. Coverage equal to the threshold
    // counts as part of the window.
    for (int y = 0; y < mask.GetHeight(); ++y)
        for (int x = 0; x < mask.GetWidth(); ++x) found->shape.push_back(mask.GetCoverage(x, y) >= threshold);
}

void OffScreenPort::Show(WindowHandle window, ShowState state) {
    Window* found = Find(window);
    if (!found) return;
    // Taken before the flags change, since only a window that was not showing is repainted and
    // focused below; showing it again does neither.
    const bool wasShowing = found->visible && !found->minimized;
    // Only the clock moves on; timers that fall due meanwhile wait for the next pump.
    if (state == ShowState::Hidden) Wait(hidingTakes);
    found->visible = state != ShowState::Hidden;
    if (found->visible) found->minimized = state == ShowState::Minimized;

    if (!found->visible || found->minimized) {
        // The focus falls to the parent, or to the next window.
        const std::vector<WindowHandle> others = VisibleWindows();
        // The flags are already set, so the window cannot be its own heir. A child leaves the
        // focus to its parent, a top-level window to the front one of the others, or to none.
        const WindowHandle heir = found->parent != kNone || others.empty() ? found->parent : others.front();
        if (IsWithin(focus, window)) MoveFocus(heir);
    } else if (!wasShowing) {
        // What lies inside appears along with it, so that is marked for painting as well.
        for (const Window& each : windows)
            if (IsWithin(each.handle, window)) Invalidate(each.handle, YRect::FromSize(each.bounds.Size()));
        if (found->parent == kNone) MoveFocus(window);
    }
}

// One hidden ancestor hides the window. Being minimized does not count here; callers ask for that
// separately.
bool OffScreenPort::IsVisible(WindowHandle window) {
    const Window* found = Find(window);
    return found && found->visible && (found->parent == kNone || IsVisible(found->parent));
}

bool OffScreenPort::IsMinimized(WindowHandle window) {
    return Find(window) && Find(window)->minimized;
}

std::vector<WindowHandle> OffScreenPort::VisibleWindows() {
    std::vector<WindowHandle> visible;
    for (const Window& window : windows)
        if (IsVisible(window.handle) && !window.minimized) visible.push_back(window.handle);
    return visible;
}

// Dropped files come through QueueEvent, whatever the window accepts, and there is no screen between the windows.
void OffScreenPort::AcceptDroppedFiles(WindowHandle, bool) {}
void OffScreenPort::InvertOutline(const YRect&) {}

// Keeps one rectangle around all that is invalid: corners at opposite ends make the whole window
// invalid.
void OffScreenPort::Invalidate(WindowHandle window, const YRect& area) {
    std::lock_guard guard(lock);
    if (Window* found = Find(window))
        found->invalid = found->invalid.Union(area.Intersection(YRect::FromSize(found->bounds.Size())));
}

void OffScreenPort::PaintNow(WindowHandle window) {
    // The invalid area is kept, and painted once the window shows.
    if (!IsVisible(window) || IsMinimized(window)) return;
    YRect area;
    {
        std::lock_guard guard(lock);
        // Emptied before the event, so that what the receiver invalidates while it paints stays
        // for the next round.
        area = std::exchange(Find(window)->invalid, {});
    }
    if (area.IsEmpty()) return;
    WindowEvent event = Paint{area};
    Deliver(window, event);

    // The receiver leaves its bitmap in the event; null means that there is nothing to copy.
    const YBitmap* source = std::get<Paint>(event).picture;
    Window* found = Find(window);
    if (!source || !found) return;
    found->picture.Create(found->bounds.Size());
    // The receiver may have resized the window, so the area must fit both bitmaps as they are now.
    area = area.Intersection(source->GetBounds()).Intersection(found->picture.GetBounds());
    if (area.IsEmpty()) return;
    for (int y = area.top; y <= area.bottom; ++y)
        std::copy_n(&source->Pixels()[y * source->GetWidth() + area.left], area.Width(),
                    &found->picture.At(area.left, y));
}

const YBitmap& OffScreenPort::GetPicture(WindowHandle window) {
    if (!Find(window)) throw YException("There is no such window.");
    return Find(window)->picture;
}

// Raises the window even if it has the focus already. Its parents keep their places in the list.
void OffScreenPort::MoveFocus(WindowHandle to) {
    {
        std::lock_guard guard(lock);
        const auto raised = std::ranges::find(windows, to, &Window::handle);
        if (raised != windows.end()) windows.splice(windows.begin(), windows, raised);
    }
    const WindowHandle from = std::exchange(focus, to);
    if (from == to) return;
    if (Find(from)) Deliver(from, FocusLost{to});
    // The receiver of FocusLost may have moved the focus on. The nested call has then reported
    // that, and this window never got it.
    if (focus == to && Find(to)) Deliver(to, FocusGained{});
}

void OffScreenPort::SetFocus(WindowHandle window) {
    if (Find(window)) MoveFocus(window);
}

// Goes by the focus, not by the list: without a focus there is no foreground window, whatever is
// visible.
WindowHandle OffScreenPort::GetForeground() {
    WindowHandle top = focus;
    while (Find(top) && Find(top)->parent != kNone) top = Find(top)->parent;
    return top;
}

void OffScreenPort::SetCapture(WindowHandle window) {
    // None releases the capture, but an unknown handle leaves it where it is.
    if (window != kNone && !Find(window)) return;
    const WindowHandle holder = std::exchange(capture, window);
    if (holder != window && Find(holder)) Deliver(holder, CaptureLost{});
}

void OffScreenPort::TrackMouseLeave(WindowHandle window) {
    if (Find(window)) Find(window)->tracksLeave = true;
}

YPoint OffScreenPort::GetPointer() {
    return pointer;
}

// The pointer is there at once, and its move is reported before whatever the user does next.
void OffScreenPort::SetPointer(YPoint position) {
    if (std::exchange(pointer, position) == position) return;
    MovePointer(position);
    // MovePointer has queued the move last; this brings it to the front, so A, B, move becomes
    // move, A, B.
    std::rotate(input.begin(), input.end() - 1, input.end());
}

YModifiers OffScreenPort::GetModifiers() {
    std::lock_guard guard(lock);
    return modifiers;
}

void OffScreenPort::SetCursor(const YCursor& newCursor) {
    cursor = &newCursor;
}

YString OffScreenPort::GetTitleAt(YPoint point) {
    const WindowHandle window = WindowAt(point);
    return window == kNone ? foreignTitle : GetTitle(window);
}

YRect OffScreenPort::GetWorkArea(std::optional<YPoint>) {
    return workArea;
}

void OffScreenPort::Post(WindowHandle window, Posted message) {
    // The handle is checked only on delivery, as the window may go in the meantime.
    std::lock_guard guard(lock);
    posted.emplace_back(window, message);
}

void OffScreenPort::PostQuit() {
    // A flag, not an entry: several calls before the next pump end one loop only.
    quit = true;
}

WindowPort::Pumped OffScreenPort::Pump(bool wait) {
    const Pumped pumped = PumpWaiting();
    if (pumped != Pumped::Nothing || !wait) return pumped;
    // Queued anew at each wait, so it serves any number of them.
    if (steps.empty() && whenWaiting) Then(whenWaiting);
    if (steps.empty()) {
        ADD_FAILURE() << "A loop waits for the user, and the test has no step left. In front is \""
                      << GetTitle(GetForeground()).ToNarrow() << "\".";
        return Pumped::Quit;
    }
    try {
        PopFront(steps)();
    } catch (const std::exception& failure) {
        // The loop that waits runs inside an event handler, whose catch-all would hide this.
        ADD_FAILURE() << "A step of the test throws: " << failure.what();
    }
    return Pumped::Other;  // The step itself may have ended the loop that waits.
}

WindowPort::Pumped OffScreenPort::PumpWaiting() {
    // The order is posted messages, quit, input, painting, timers. A timer thus fires only when
    // nothing else waits.
    if (std::unique_lock guard(lock); !posted.empty()) {
        const auto [window, message] = PopFront(posted);
        // Released first, so that other threads can post while the receiver runs.
        guard.unlock();
        // A message for no window is delivered too; one for a destroyed window is dropped, yet
        // counts as work done.
        if (window == kNone || Find(window)) Deliver(window, message);
        return message.kind == Posted::Kind::WakeUp ? Pumped::Routine : Pumped::Other;
    }
    if (std::exchange(quit, false)) return Pumped::Quit;
    if (!input.empty()) {
        PopFront(input)();
        return Pumped::Other;
    }
    return PumpPaint() || PumpTimer() ? Pumped::Routine : Pumped::Nothing;
}

bool OffScreenPort::PumpPaint() {
    for (const WindowHandle window : VisibleWindows()) {
        // The lock ends with this statement, before PaintNow delivers.
        if (std::lock_guard guard(lock); Find(window)->invalid.IsEmpty()) continue;
        PaintNow(window);
        return true;
    }
    return false;
}

bool OffScreenPort::PumpTimer() {
    for (auto& [key, timer] : timers) {
        if (timer.due > now) continue;
        // Set before delivery, so the receiver may change or stop its timer. Missed periods are
        // not made up: with period 10 and due 1010, a pump at 1045 fires once, and next at 1055.
        timer.due = now + timer.period;
        const auto [window, id] = key;
        Deliver(window, Timer{id});
        // The loop must end here, as the receiver may have altered the map.
        return true;
    }
    return false;
}

// Runs no steps, since it goes past Pump, and swallows a quit that waits. The limit turns work
// that keeps renewing itself into a failure.
void OffScreenPort::Settle() {
    constexpr int kEndless = 100'000;
    for (int count = 0; count < kEndless; ++count)
        if (PumpWaiting() == Pumped::Nothing) return;
    ADD_FAILURE() << "The queue never empties.";
}

void OffScreenPort::Advance(int milliseconds) {
    const std::int64_t end = now + milliseconds;
    Settle();
    while (now < end) {
        std::int64_t next = end;
        // Stops at each due time: from 1000, with a timer of 30, Advance(100) settles at 1030,
        // 1060, 1090 and 1100.
        for (const auto& [key, timer] : timers) next = std::min(next, timer.due);
        now = next;
        Settle();
    }
}

void OffScreenPort::SetTimer(WindowHandle window, std::uintptr_t id, int milliseconds) {
    // Less than 1 stops the timer, which also keeps periods of zero from firing endlessly. Setting
    // a running timer starts its period again.
    if (milliseconds < 1)
        timers.erase({window, id});
    else if (Find(window))
        timers[{window, id}] = {milliseconds, now + milliseconds};
}

std::int64_t OffScreenPort::Now() {
    return now;
}

Clipboard& OffScreenPort::GetClipboard() {
    return clipboard;
}

}  // namespace ondrima
