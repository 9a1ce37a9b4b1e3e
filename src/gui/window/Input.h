#pragma once

#include <cstdint>

namespace ondrima {

enum class YMouseButton { Left, Right, Middle };

/// The mouse buttons and modifier keys that are held down.
struct YModifiers {
    bool left = false;
    bool middle = false;
    bool right = false;
    bool ctrl = false;
    bool alt = false;
    bool shift = false;

    constexpr bool AnyButton() const { return left || middle || right; }
    constexpr bool AnyKey() const { return ctrl || alt || shift; }
    constexpr bool& Button(YMouseButton button) {
        return button == YMouseButton::Left ? left : button == YMouseButton::Right ? right : middle;
    }
    constexpr bool operator==(const YModifiers&) const = default;
};

/// A key, by Windows' virtual-key number. Letters and digits are their upper-case characters: see KeyOf.
enum class YKey : std::int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Ctrl = 17,
    Alt = 18,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Print = 42,
    Insert = 45,
    Delete = 46,
    Help = 47,
    Numpad0 = 96,
    Numpad9 = 105,
    Multiply = 106,
    Add = 107,
    Subtract = 109,
    Divide = 111,
    F1 = 112,
    F2 = 113,
    F4 = 115,
    F5 = 116,
};

/// The key of an upper-case letter or a digit.
constexpr YKey KeyOf(char16_t character) {
    return static_cast<YKey>(character);
}

/// The wheel's delta for one notch away from the user.
constexpr int kWheelNotch = 120;

}  // namespace ondrima
