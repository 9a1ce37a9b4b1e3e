#pragma once

#include <limits>

#include "base/core/YStringList.h"

namespace ondrima {

/// The score of two texts of which one has all its words in the other.
inline constexpr int kBestWordMatch = std::numeric_limits<int>::max();

/// How alike two names are. Short of kBestWordMatch, which heeds case, every run of words that they share (in any
/// case) scores the square of its length.
int CompareWords(const YString& a, const YString& b);
/// The same of texts that WordsOf has split, so that one name is compared with many without splitting each again.
int CompareWordLists(const YStringList& a, const YStringList& b);

/// The words of a text as CompareWords sees them.
YStringList WordsOf(const YString& text);

/// Keeps only letters and digits, drops empty words, and joins a number to the word before it ("Band 2").
void SplitWords(YStringList& words);

}  // namespace ondrima
