/*
 * Turns a host's key into a character, a key code or both, consulting the virtual-key number only
 * when the host gives no character.
 */
#include "hosts/HostKeys.h"

#include <string_view>
#include <utility>

namespace ondrima {
namespace {

constexpr std::pair<int, YKey> kVirtualKeyTable[] = {
    {1, YKey::Backspace}, {2, YKey::Tab},     {4, YKey::Enter},   {6, YKey::Escape},    {7, YKey::Space},
    {8, YKey::PageDown},  {9, YKey::End},     {10, YKey::Home},   {11, YKey::Left},     {12, YKey::Up},
    {13, YKey::Right},    {14, YKey::Down},   {15, YKey::PageUp}, {16, YKey::PageDown}, {18, YKey::Print},
    {19, YKey::Enter},    {21, YKey::Insert}, {22, YKey::Delete}, {23, YKey::Help},
};

// Indexed by the digit itself, so the sign for 0 comes first: shift with u'2' gives u'@'.
constexpr std::u16string_view kShiftedDigits = u")!@#$%^&*(";

YKey FindKeyCode(int virtualKey) {
    for (const auto& [number, code] : kVirtualKeyTable)
        if (number == virtualKey) return code;
    return YKey::None;
}

}  // namespace

HostKey TranslateHostKey(char16_t character, int virtualKey, bool shift) {
    if (character == 0) {
        const YKey code = FindKeyCode(virtualKey);
        // Space counts as text, so number 7 yields a character without a code; a number that the
        // table lacks yields neither.
        return code == YKey::Space ? HostKey{.character = u' '} : HostKey{.code = code};
    }
    // Both cases share the capital's key code: u'a' with shift becomes u'A', without it stays
    // u'a'.
    if (character >= u'a' && character <= u'z') {
        const auto capital = static_cast<char16_t>(character - u'a' + u'A');
        return {shift ? capital : character, KeyOf(capital)};
    }
    if (character >= u'A' && character <= u'Z') return {character, KeyOf(character)};
    if (character >= u'0' && character <= u'9')
        return shift ? HostKey{.character = kShiftedDigits[character - u'0']} : HostKey{character, KeyOf(character)};
    return {.character = character};
}

}  // namespace ondrima
