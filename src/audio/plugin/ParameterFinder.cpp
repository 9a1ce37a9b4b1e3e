#include "audio/plugin/ParameterFinder.h"

#include <algorithm>

#include "audio/plugin/AutomationOwner.h"
#include "base/core/WordMatch.h"

namespace ondrima {
namespace {

/// Far beyond any identifier. Guessing takes more than linear time, which a damaged document must not exploit.
constexpr int kLongestGuessedName = 256;

YString OldSpellingOf(YString identifier) {
    identifier.ReplaceNoCase(u"- Shape - Shape", u"Shape");
    identifier.ReplaceNoCase(u" - ", u" ");
    return identifier;
}

/// The start of the last capitalised word that begins at or before `index`, or 0.
int StartOfCapitalisedWord(const YString& name, int index) {
    while (index > 0 && !(name[index - 1] <= u' ' && name[index] >= u'A' && name[index] <= u'Z')) --index;
    return index;
}

/// "Low Gain (Band 2)" gives "Low Band 2 Gain".
YString WithQualifiersMoved(YString name) {
    for (;;) {
        const int open = name.IndexOf(u'(');
        const int close = open < 0 ? -1 : name.IndexOf(u')', open);
        if (close < 0) return name;
        const YString qualifier = name.SubString(open + 1, close - open - 1);
        const int gap = std::max(open - 1, 0);  // The space before the parenthesis goes too.
        const int place = StartOfCapitalisedWord(name, gap);
        name.Delete(gap, close - gap + 1);
        name.Insert(place, qualifier + u' ');
    }
}

std::optional<int> FindInFirstBandToo(const NameHashTable<int>& table, const YString& name) {
    const int* index = table.Find(name);
    if (!index) index = table.Find(u"Band 1 " + name);
    return index ? std::optional(*index) : std::nullopt;
}

}  // namespace

void ParameterFinder::ReadIdentifiers() {
    if (!identifiers.empty()) return;
    for (int index = 0; index < plugin.GetValueCount(); ++index)
        byIdentifier.AddIfNew(identifiers.emplace_back(plugin.GetParameterID(index)), index);
}

// Only a name that is not an identifier needs them, which a document of this version seldom has.
void ParameterFinder::ReadOldSpellings() {
    if (byOldSpelling.Count() > 0) return;
    for (int index = 0; index < std::ssize(identifiers); ++index)
        byOldSpelling.AddIfNew(OldSpellingOf(identifiers[index]), index);
}

std::optional<int> ParameterFinder::FindParameterByID(const YString& name) {
    if (name.IsEmpty()) return 0;
    ReadIdentifiers();
    return FindInFirstBandToo(byIdentifier, name);
}

int ParameterFinder::FindParameterByName(YString& name) {
    if (const std::optional<int> exact = FindParameterByID(name)) return *exact;
    const YString rewritten = WithQualifiersMoved(name.SubString(0, kLongestGuessedName));
    ReadOldSpellings();
    const std::optional<int> respelt = FindInFirstBandToo(byOldSpelling, rewritten);
    const int index = respelt ? *respelt : FindNearest(rewritten);
    name = plugin.GetParameterID(index);
    return index;
}

// Parameter 0 is not scored: it is what remains when nothing is alike.
int ParameterFinder::FindNearest(const YString& name) {
    if (identifierWords.empty())
        for (const YString& identifier : identifiers) identifierWords.push_back(WordsOf(identifier));
    const YStringList words = WordsOf(name);
    int best = 0, bestScore = 0;
    for (int index = 1; index < std::ssize(identifiers); ++index) {
        const int score = CompareWordLists(words, identifierWords[index]);
        if (score <= bestScore) continue;
        best = index;
        bestScore = score;
    }
    return best;
}

}  // namespace ondrima
