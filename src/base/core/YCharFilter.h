#pragma once

#include <cstdint>

namespace ondrima {

/// Which characters a text field accepts, and which keys the on-screen keyboard offers for it. Any thread.
namespace YCharFilter {

/// The bits of a keyboard mask.
enum KeyGroup : std::uint8_t {
    kLetterKeys = 1,
    kDigitKeys = 2,
    kPunctuationKeys = 4,  ///< Space, minus and point.
    kHexLetterKeys = 8,
    kOtherKeys = 16,
};

/// The filters below are its only instances; refer to them by reference or pointer.
class Interface {
public:
    constexpr Interface(bool (*admits)(char16_t), std::uint8_t keyboardMask)
        : admits(admits), keyboardMask(keyboardMask) {}
    Interface(const Interface&) = delete;

    bool IsAllowed(char16_t unit) const { return admits(unit); }
    std::uint8_t GetKeyboardMask() const { return keyboardMask; }

private:
    bool (*admits)(char16_t);
    std::uint8_t keyboardMask;
};

extern const Interface AllFilter;
extern const Interface LettersFilter;      ///< A to Z in both cases.
extern const Interface AlphaFilter;        ///< Letters, digits, ' ', '-' and '.'.
extern const Interface AlphaStrictFilter;  ///< Letters and digits.
extern const Interface IntegerHexaFilter;  ///< Digits, and A to F in both cases.
extern const Interface IntegerFilter;      ///< Digits and '-'.
extern const Interface FloatFilter;        ///< Digits, '-' and '.'.

}  // namespace YCharFilter

}  // namespace ondrima
