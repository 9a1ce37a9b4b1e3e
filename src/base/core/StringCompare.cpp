#include "base/core/StringCompare.h"

#include "base/core/Characters.h"

namespace ondrima {
namespace {

char16_t UnitAt(std::u16string_view text, std::size_t index) {
    return index < text.size() ? text[index] : 0;
}

template <class Fold>
int CompareFolded(std::u16string_view a, std::u16string_view b, int count, Fold fold) {
    for (int index = 0; index < count; ++index) {
        const char16_t first = UnitAt(a, index);
        const char16_t second = UnitAt(b, index);
        if (first != second && fold(first) != fold(second)) return fold(first) - fold(second);
        if (first == 0) break;
    }
    return 0;
}

}  // namespace

int CompareNoCase(std::u16string_view a, std::u16string_view b, int count) {
    return CompareFolded(a, b, count, [](char16_t unit) { return ToLowerAscii(BaseCharacter(unit)); });
}

int CompareCase(std::u16string_view a, std::u16string_view b, int count) {
    return CompareFolded(a, b, count, BaseCharacter);
}

std::uint32_t HashNoCase(std::u16string_view text) {
    const auto share = [&](std::size_t index) { return HashByte(text[index]) << index; };
    // A long path costs no more than a short name.
    if (text.size() >= 20) return share(0) ^ share(4);
    if (text.size() >= 16) return share(0);

    std::uint32_t hash = 0;
    for (std::size_t index = 0; index < text.size(); ++index) hash ^= share(index);
    return hash;
}

}  // namespace ondrima
