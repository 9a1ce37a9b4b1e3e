/*
 * Scores the likeness of two names by their words. Both texts go through WordsOf, which splits at
 * spaces and lets SplitWords tidy the result; CompareWordLists then settles for the best score or
 * falls back to ScoreRuns.
 */
#include "base/core/WordMatch.h"

#include <algorithm>

#include "base/core/Characters.h"
#include "base/core/Numbers.h"
#include "base/core/YCharFilter.h"

namespace ondrima {
namespace {

YString LettersAndDigits(const YString& word) {
    YString kept;
    for (const char16_t unit : word)
        if (YCharFilter::AlphaStrictFilter.IsAllowed(unit)) kept += unit;
    return kept;
}

/// How many words agree from the start of both.
int RunLength(std::span<const YString> a, std::span<const YString> b) {
    return static_cast<int>(std::mismatch(a.begin(), a.end(), b.begin(), b.end(), EqualsNoCase).first - a.begin());
}

int ScoreRuns(std::span<const YString> a, std::span<const YString> b) {
    std::int64_t score = 0;
    for (std::size_t inA = 0; inA < a.size(); ++inA) {
        for (std::size_t inB = 0; inB < b.size();) {
            const int run = RunLength(a.subspan(inA), b.subspan(inB));
            score += std::int64_t{run} * run;
            // Steps over the whole run, so its later words count again only from a later start in
            // `a`. "Red Fox" against "red fox" scores 4 from the first word and 1 from the second,
            // 5 in all.
            inB += std::max(run, 1);
        }
    }
    return SaturatingInt(score);
}

}  // namespace

int CompareWords(const YString& a, const YString& b) {
    return CompareWordLists(WordsOf(a), WordsOf(b));
}

int CompareWordLists(const YStringList& wordsA, const YStringList& wordsB) {
    // The words are plain ASCII by now, so there are no accents left to ignore.
    const auto shared = std::ranges::count_if(wordsA, [&](const YString& word) { return wordsB.Contains(word); });
    // If either list is empty the minimum is 0, which gives kBestWordMatch.
    return shared >= std::min(wordsA.Count(), wordsB.Count()) ? kBestWordMatch : ScoreRuns(wordsA, wordsB);
}

YStringList WordsOf(const YString& text) {
    YStringList words = text.Split(u' ');
    SplitWords(words);
    return words;
}

void SplitWords(YStringList& words) {
    YStringList kept;
    for (const YString& original : words) {
        YString word = LettersAndDigits(original);
        // Must precede the digit test, which an empty word would pass.
        if (word.IsEmpty()) continue;
        // A number at the very start has nothing to join and stays a word of its own.
        if (!kept.IsEmpty() && std::ranges::all_of(word, IsDigit))
            kept.Last() += u' ' + word;
        else
            kept.Add(std::move(word));
    }
    words = std::move(kept);
}

}  // namespace ondrima
