/*
 * Pairs tests on a single UTF-16 unit with the keyboard groups offered for them. The wider tests
 * build on the narrower ones, so a change to FitsInteger also reaches FitsFloat and FitsName.
 * Being constinit, the filters are ready before any dynamic initialisation runs.
 */
#include "base/core/YCharFilter.h"

#include "base/core/Characters.h"

namespace ondrima::YCharFilter {
namespace {

bool IsAnything(char16_t) {
    return true;
}
bool IsLetterOrDigit(char16_t unit) {
    return IsLetter(unit) || IsDigit(unit);
}
bool IsHexDigit(char16_t unit) {
    return DigitValue(unit, 16).has_value();
}
// Sees one character without its position, so every unit of "5-3" passes.
bool FitsInteger(char16_t unit) {
    return IsDigit(unit) || unit == u'-';
}
bool FitsFloat(char16_t unit) {
    return FitsInteger(unit) || unit == u'.';
}
bool FitsName(char16_t unit) {
    return IsLetter(unit) || FitsFloat(unit) || unit == u' ';
}

}  // namespace

constinit const Interface AllFilter(IsAnything, kLetterKeys | kDigitKeys | kPunctuationKeys | kOtherKeys);
constinit const Interface LettersFilter(IsLetter, kLetterKeys);
constinit const Interface AlphaFilter(FitsName, kLetterKeys | kDigitKeys | kPunctuationKeys);
constinit const Interface AlphaStrictFilter(IsLetterOrDigit, kLetterKeys | kDigitKeys);
constinit const Interface IntegerHexaFilter(IsHexDigit, kDigitKeys | kHexLetterKeys);
constinit const Interface IntegerFilter(FitsInteger, kDigitKeys);
constinit const Interface FloatFilter(FitsFloat, kDigitKeys | kPunctuationKeys);

}  // namespace ondrima::YCharFilter
