#include "base/core/StringCompare.h"

#include <algorithm>

#include "base/core/Characters.h"

namespace ondrima {
namespace {

char16_t UnitAt(std::u16string_view text, std::size_t index) {
    return index < text.size() ? text[index] : 0;
}

template <class Fold>
int CompareFolded(std::u16string_view a, std::u16string_view b, int count, Fold fold) {
    // Names that are compared often share a long start, such as the group of a parameter: the units that are the same
    // are passed over first, without a fold and without a look past either end.
    const std::size_t shorter = std::min(a.size(), b.size());
    const int same = count <= 0 ? 0 : static_cast<int>(std::min(shorter, static_cast<std::size_t>(count)));
    int start = 0;
    for (const char16_t *left = a.data(), *right = b.data(); start < same; ++start)
        if (left[start] != right[start] || left[start] == 0) break;

    for (int index = start; index < count; ++index) {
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
