#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace ondrima {

// The loose comparisons of texts. (The operators of YString are exact.) A zero unit ends a text here. Any thread.

inline constexpr int kWholeText = std::numeric_limits<int>::max();

/// Orders the first `count` units ignoring case (A to Z) and accents: the order of all names. The result is the
/// difference of the first unequal pair, or 0.
int CompareNoCase(std::u16string_view a, std::u16string_view b, int count = kWholeText);

/// The same with case kept. Accents are still ignored.
int CompareCase(std::u16string_view a, std::u16string_view b, int count = kWholeText);

/// Whether two names are the same, ignoring case and accents.
inline bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
    return CompareNoCase(a, b) == 0;
}

inline bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix) {
    return CompareNoCase(text, prefix, static_cast<int>(prefix.size())) == 0;
}

/// Spreads names over buckets. It ignores case but not accents.
std::uint32_t HashNoCase(std::u16string_view text);

/// CompareNoCase for std::map and the standard algorithms.
struct LessNoCase {
    using is_transparent = void;
    bool operator()(std::u16string_view a, std::u16string_view b) const { return CompareNoCase(a, b) < 0; }
};

}  // namespace ondrima
