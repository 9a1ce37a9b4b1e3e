#pragma once

#include <cstdint>

#include "base/core/YOnKeyboardShortcut.h"
#include "gui/graphics/raster/Geometry.h"
#include "gui/window/Input.h"

namespace ondrima {

class YControl;

/// Something that the mouse, the keyboard or the focus did, on its way through the controls of a window.
struct YSystemEvent {
    // clang-format off
    enum class Type {
        LeftButtonDown, RightButtonDown, MiddleButtonDown,
        LeftButtonUp, RightButtonUp, MiddleButtonUp,
        LeftDoubleClick, RightDoubleClick, MiddleDoubleClick,  ///< If nobody consumes it, a ButtonDown follows.
        MouseMove, MouseWheel, MouseEnter, MouseLeave,
        KeyDown, KeyUp, Character,
        FocusGained, FocusLost,  ///< Of a control, within its window.
        WindowFocus, CollapsedChanged, Hidden, MenuResult,
    };
    // clang-format on

    Type type = Type::MouseMove;
    YPoint position{};  ///< Of the pointer, in window coordinates; key events have it too.
    YModifiers modifiers{};
    YKey key = YKey::None;     ///< KeyDown, KeyUp.
    char16_t character = 0;    ///< Character.
    int wheel = 0;             ///< MouseWheel: kWheelNotch for each notch away from the user.
    bool focusGained = false;  ///< WindowFocus.
    /// WindowFocus, when lost: the window of ours that takes it, if any. MenuResult: the menu.
    YControl* other = nullptr;
    std::int64_t result = 0;  ///< MenuResult.

    constexpr bool IsButtonDown() const { return type <= Type::MiddleButtonDown; }
    constexpr bool IsButtonUp() const { return type >= Type::LeftButtonUp && type <= Type::MiddleButtonUp; }
    constexpr bool IsDoubleClick() const { return type >= Type::LeftDoubleClick && type <= Type::MiddleDoubleClick; }
    constexpr bool IsMouse() const { return type <= Type::MouseLeave; }
    constexpr bool IsKeyboard() const { return type >= Type::KeyDown && type <= Type::Character; }
    constexpr bool IsKeyDown(YKey wanted) const { return type == Type::KeyDown && key == wanted; }
    constexpr bool IsKeyUp(YKey wanted) const { return type == Type::KeyUp && key == wanted; }

    /// Of a press, a release or a double click.
    constexpr YMouseButton Button() const { return static_cast<YMouseButton>(static_cast<int>(type) % 3); }
};

/// Whole notches; a smaller turn counts as one.
constexpr int GetWheelSteps(const YSystemEvent& event) {
    const int notches = event.wheel / kWheelNotch;
    return notches != 0 ? notches : (event.wheel > 0) - (event.wheel < 0);
}

/// The form in which keyboard shortcuts keep modifiers.
constexpr std::uint8_t ModifierBits(YModifiers held) {
    return static_cast<std::uint8_t>(held.left | held.middle << 1 | held.right << 2 | held.ctrl << 4 | held.alt << 5 |
                                     held.shift << 6);
}

///     OnKeyboardShortcut.Connect(MakeShortcut(KeyOf(u'C'), {.ctrl = true}), this, &Editor::Copy);
constexpr YKeyboardShortcut MakeShortcut(YKey key, YModifiers modifiers = {}) {
    return {.key = static_cast<int>(key), .modifiers = ModifierBits(modifiers)};
}

}  // namespace ondrima
