/*
 * Finds the value of an identifier through a hash table with one slot per name. The constructor
 * tries prefix lengths until the names spread well, then builds the chains with the chosen one.
 * Find hashes the same prefix of its text and compares it only with the names in that slot.
 */
#include "base/core/EnumNameTable.h"

#include <algorithm>
#include <limits>

#include "base/core/Characters.h"
#include "base/core/StringCompare.h"

namespace ondrima {
namespace {

using Names = std::span<const std::u16string_view>;
using Chains = std::vector<std::vector<int>>;

// The case of A to Z does not affect the hash, so "Knobs" and "KNOBS" meet in one slot. The rising
// weight makes the order of the units count. `slotCount` must not be 0.
std::size_t SlotOf(std::u16string_view text, std::size_t prefixLength, std::size_t slotCount) {
    std::uint32_t hash = 1;
    std::uint32_t weight = 5;
    for (const char16_t unit : text.substr(0, prefixLength)) hash ^= HashByte(unit) * weight++;
    return hash % slotCount;
}

Chains BuildChains(Names names, std::size_t prefixLength) {
    Chains chains(names.size());
    // Values enter each chain in ascending order, so of two equal names Find returns the lower
    // value.
    for (int value = 0; value < std::ssize(names); ++value)
        chains[SlotOf(names[value], prefixLength, names.size())].push_back(value);
    return chains;
}

/// A short prefix that spreads the names well.
std::size_t ChoosePrefixLength(Names names) {
    std::size_t longestName = 0;
    for (const std::u16string_view name : names) longestName = std::max(longestName, name.size());

    std::size_t bestLength = 1;
    std::size_t bestScore = std::numeric_limits<std::size_t>::max();
    for (std::size_t length = 1; length <= longestName; ++length) {
        std::size_t collisions = 0;
        std::size_t longestChain = 0;
        for (const std::vector<int>& chain : BuildChains(names, length)) {
            collisions += chain.empty() ? 0 : chain.size() - 1;
            longestChain = std::max(longestChain, chain.size());
        }
        const std::size_t crowding = collisions * longestChain;
        // A candidate competes with its full length but is recorded with a quarter of it. If
        // length 1 has 3 collisions and a longest chain of 3, its score is 9, and length 2 needs a
        // crowding below 7 to replace it.
        if (length + crowding >= bestScore) continue;
        if (longestChain <= 2) return length;
        bestLength = length;
        bestScore = length / 4 + crowding;
    }
    return bestLength;
}

}  // namespace

// `chains` is built from the member `prefixLength`, which must therefore stay declared before it.
EnumNameTable::EnumNameTable(Names identifiers)
    : names(identifiers.begin(), identifiers.end()),
      prefixLength(ChoosePrefixLength(identifiers)),
      chains(BuildChains(identifiers, prefixLength)) {}

std::optional<int> EnumNameTable::Find(std::u16string_view text) const {
    // Without names there are no slots, and the hash would be divided by zero.
    if (text.empty() || names.empty()) return std::nullopt;
    for (const int value : chains[SlotOf(text, prefixLength, chains.size())])
        if (EqualsNoCase(names[value], text)) return value;
    return std::nullopt;
}

}  // namespace ondrima
