// The scripted user of the off-screen port, and its clipboard.

#include <algorithm>

#include "base/core/YException.h"
#include "support/gui/OffScreenPort.h"

namespace ondrima {

using namespace window_event;

// Nothing happens until the queue is pumped, so the target is the window under the pointer at that
// time, not at the call.
void OffScreenPort::MovePointer(YPoint position) {
    input.push_back([this, position] {
        pointer = position;
        const WindowHandle target = MouseTarget();
        const auto left = std::ranges::find_if(windows, [&](Window& w) { return w.tracksLeave && w.handle != target; });
        if (left != windows.end()) {
            // Cleared before the event, as a request to track holds for one leave; the receiver
            // may ask again at once.
            left->tracksLeave = false;
            Deliver(left->handle, MouseLeave{});
        }
        // Looked up after MouseLeave, whose receiver may have destroyed it. With the window at
        // (100, 50), the pointer at (110, 70) is reported as (10, 20).
        if (Find(target)) Deliver(target, MouseMove{pointer - GetBounds(target).TopLeft(), modifiers});
    });
}

void OffScreenPort::SendButton(Button::Action action, YMouseButton button) {
    // The time is that of queueing, so an event keeps it even if the program is busy before the
    // pump.
    input.push_back([this, action, button, madeAt = Now()] {
        {
            std::lock_guard guard(lock);
            // A double click counts as held, like a press, until its own release.
            modifiers.Button(button) = action != Button::Action::Up;
        }
        const WindowHandle target = MouseTarget();
        // A press activates the top-level window under it, unless the focus is inside that already.
        if (action != Button::Action::Up && capture == WindowHandle::None) {
            // Beside all windows this stays None. Nothing is within None, so such a press takes
            // the focus away.
            WindowHandle top = target;
            while (Find(top) && Find(top)->parent != WindowHandle::None) top = Find(top)->parent;
            if (!IsWithin(focus, top)) MoveFocus(top);
        }
        // The change of focus may have destroyed the target, or moved it, so handle and position
        // are looked up now.
        if (Find(target))
            Deliver(target, Button{action, button, pointer - GetBounds(target).TopLeft(), modifiers, madeAt});
    });
}

void OffScreenPort::PressButton(YMouseButton button) {
    SendButton(Button::Action::Down, button);
}

void OffScreenPort::ReleaseButton(YMouseButton button) {
    SendButton(Button::Action::Up, button);
}

// Three separate entries: posted messages are handled between them, but painting and timers wait
// until the input is used up.
void OffScreenPort::Click(YPoint position, YMouseButton button) {
    MovePointer(position);
    PressButton(button);
    ReleaseButton(button);
}

// The receiver sees Down, Up, DoubleClick, Up: the second press comes as DoubleClick in place of
// Down.
void OffScreenPort::DoubleClick(YPoint position, YMouseButton button) {
    Click(position, button);
    SendButton(Button::Action::DoubleClick, button);
    ReleaseButton(button);
}

// The pointer jumps from start to end in a single move, with the button held.
void OffScreenPort::Drag(YPoint from, YPoint to, YMouseButton button) {
    MovePointer(from);
    PressButton(button);
    MovePointer(to);
    ReleaseButton(button);
}

void OffScreenPort::TurnWheel(int notches) {
    input.push_back([this, notches, madeAt = Now()] {
        // The wheel goes to the window under the pointer or to the capture, not to the focus, and
        // activates nothing.
        const WindowHandle target = MouseTarget();
        if (Find(target))
            Deliver(target, Wheel{notches * kWheelNotch, pointer - GetBounds(target).TopLeft(), modifiers, madeAt});
    });
}

void OffScreenPort::SendKey(YKey key, bool down) {
    input.push_back([this, key, down] {
        {
            std::lock_guard guard(lock);
            // Changed before delivery, so the press of Ctrl already reports it as held, and its
            // release as free.
            if (key == YKey::Ctrl) modifiers.ctrl = down;
            if (key == YKey::Alt) modifiers.alt = down;
            if (key == YKey::Shift) modifiers.shift = down;
        }
        if (Find(focus)) Deliver(focus, Key{down, key, modifiers});
    });
}

void OffScreenPort::PressKey(YKey key) {
    SendKey(key, true);
}

void OffScreenPort::ReleaseKey(YKey key) {
    SendKey(key, false);
}

void OffScreenPort::HitKey(YKey key) {
    // The character goes to the window that took the key, even if the key moves the focus.
    const auto target = std::make_shared<WindowHandle>();
    input.push_back([this, target] { *target = focus; });
    PressKey(key);
    // The values of these keys serve as their characters. If Tab moves the focus, the old window
    // gets the character and the new one the release.
    if (key == YKey::Backspace || key == YKey::Tab || key == YKey::Enter || key == YKey::Escape || key == YKey::Space) {
        input.push_back([this, target, key] {
            if (Find(*target)) Deliver(*target, Character{static_cast<char16_t>(key), modifiers});
        });
    }
    ReleaseKey(key);
}

void OffScreenPort::Type(std::u16string_view text) {
    for (const char16_t unit : text) {
        // The limit comes first, as isalnum takes no values beyond a byte. "a!" gives key A down,
        // the character a, key A up, then only the character "!". Capitals use the same key,
        // without Shift.
        const bool hasKey = unit < 128 && (std::isalnum(unit) || unit == u' ');
        if (hasKey) PressKey(KeyOf(std::toupper(unit)));
        input.push_back([this, unit] {
            if (Find(focus)) Deliver(focus, Character{unit, modifiers});
        });
        if (hasKey) ReleaseKey(KeyOf(std::toupper(unit)));
    }
}

void OffScreenPort::QueueEvent(WindowHandle window, WindowEvent event) {
    // Mutable, as a receiver may write its answer into the event; here that answer is lost.
    input.push_back([this, window, event]() mutable {
        if (Find(window)) Deliver(window, event);
    });
}

// Not queued: the receiver may change the size within the event, and the result comes back. The
// window itself is not resized.
YSize OffScreenPort::DragFrame(WindowHandle window, YSize wanted) {
    WindowEvent event = Sizing{wanted};
    Deliver(window, event);
    return std::get<Sizing>(event).size;
}

void OffScreenPort::SwitchAway() {
    input.push_back([this] {
        // The capture goes first, so CaptureLost comes before FocusLost.
        SetCapture(WindowHandle::None);
        MoveFocus(WindowHandle::None);
    });
}

ClipboardFormat MemoryClipboard::RegisterClipboardFormatName(const YString& name) {
    auto known = std::ranges::find(names, name);
    // Names are only ever appended, so a number stays valid: the first name is 0xC000, the second
    // 0xC001, and a known name gets its old number.
    if (known == names.end()) known = names.insert(known, name);
    return ClipboardFormat(0xC000 + (known - names.begin()));
}

void MemoryClipboard::PutClipboardBlock(ClipboardFormat format, std::span<const std::uint8_t> block) {
    // An empty block leaves the former contents in place.
    if (block.empty()) return;
    if (busy) throw YException("Error opening system clipboard. ");
    // Holds one format at a time; a new block replaces the old one, whatever its format.
    heldFormat = format;
    held.assign(block.begin(), block.end());
}

std::vector<std::uint8_t> MemoryClipboard::GetClipboardBlock(ClipboardFormat format, std::size_t most) {
    if (busy) throw YException("Error accessing clipboard. ");
    if (format != heldFormat) throw YException("There is no data in the clipboard. ");
    // Cuts off without an error: of 100 bytes held, a limit of 64 gives the first 64.
    return {held.begin(), held.begin() + std::min(held.size(), most)};
}

}  // namespace ondrima
