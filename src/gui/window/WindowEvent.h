#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "base/core/YString.h"
#include "gui/graphics/raster/Geometry.h"
#include "gui/window/Input.h"

namespace ondrima {

class YBitmap;

/// A native window, ours or another program's. On Windows it is the HWND.
enum class WindowHandle : std::uintptr_t { None = 0 };

/// What the window port reports. Positions count from the window's top left corner, and can lie outside the window
/// while it has the capture. Fields marked "answer" are for the receiver to fill in.
namespace window_event {

/// A second click in quick succession arrives as `DoubleClick` in place of `Down`.
struct Button {
    enum class Action { Down, Up, DoubleClick };
    Action action;
    YMouseButton button;
    YPoint position;
    YModifiers modifiers;
    std::int64_t madeAt;  ///< When the user made it, on the clock of WindowPort::Now.
};

struct MouseMove {
    YPoint position;
    YModifiers modifiers;
};

struct Wheel {
    int delta;
    YPoint position;
    YModifiers modifiers;
    std::int64_t madeAt;  ///< As for Button.
};

/// Sent once for each call of WindowPort::TrackMouseLeave.
struct MouseLeave {};

struct CaptureLost {};

/// The modifiers are those of the moment the key went, which may lie well before the port reports it.
struct Key {
    bool down;
    YKey key;
    YModifiers modifiers;
};

/// With the modifiers of the key that made it.
struct Character {
    char16_t unit;
    YModifiers modifiers;
};

struct FocusGained {};

struct FocusLost {
    WindowHandle receiver;
};

/// Not sent for minimising.
struct Resized {
    YSize size;
};

/// The system is resizing the window for the user.
struct Sizing {
    YSize size;  ///< Also the answer: the size that the window may take.
};

/// The system maximised the window, over the whole screen. SetBounds after Show(Normal) takes that back.
struct Maximized {};

struct CloseRequested {};

struct Paint {
    YRect area;
    const YBitmap* picture = nullptr;  ///< Answer: the whole window in true colour. The port shows `area` of it.
};

struct Timer {
    std::uintptr_t id;
};

struct FilesDropped {
    std::vector<YString> paths;
};

/// A message from WindowPort::Post. Any program can forge one, so `id` is something to look up, never a pointer.
struct Posted {
    enum class Kind { EndModal, WakeUp, Invalidate, Show, Hide };
    Kind kind;
    std::uintptr_t id = 0;
};

}  // namespace window_event

using WindowEvent =
    std::variant<window_event::Button, window_event::MouseMove, window_event::Wheel, window_event::MouseLeave,
                 window_event::CaptureLost, window_event::Key, window_event::Character, window_event::FocusGained,
                 window_event::FocusLost, window_event::Resized, window_event::Sizing, window_event::Maximized,
                 window_event::CloseRequested, window_event::Paint, window_event::Timer, window_event::FilesDropped,
                 window_event::Posted>;

}  // namespace ondrima
