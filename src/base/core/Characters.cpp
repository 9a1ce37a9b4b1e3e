/*
 * Strips the accent from a single UTF-16 unit by a binary search in a constant table of pairs.
 */
#include "base/core/Characters.h"

#include <algorithm>
#include <iterator>

namespace ondrima {
namespace {

struct BasePair {
    char16_t character;
    char16_t base;
};

// The entries must ascend by `character`, or the binary search misses some of them.
constexpr BasePair kBaseCharacterTable[] = {
#include "base/core/BaseCharacterTable.inc"
};

}  // namespace

char16_t BaseCharacter(char16_t unit) {
    if (unit < kBaseCharacterTable[0].character) return unit;
    const BasePair* found = std::ranges::lower_bound(kBaseCharacterTable, unit, {}, &BasePair::character);
    return found != std::end(kBaseCharacterTable) && found->character == unit ? found->base : unit;
}

}  // namespace ondrima
