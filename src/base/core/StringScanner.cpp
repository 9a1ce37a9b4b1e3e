/*
 * Cuts a text into pieces along a pattern of literals and numbered placeholders, and converts the
 * pieces to numbers on request. The constructor does all the matching and stops at the first
 * literal that differs or when pattern or text runs out. The Read calls then take the pieces by
 * number from 0 up, and one that finds no piece left keeps its target unchanged, so a caller can
 * set defaults beforehand.
 */
#include "base/core/StringScanner.h"

#include <algorithm>

#include "base/core/Characters.h"
#include "base/core/NumberText.h"

namespace ondrima {
namespace {

/// Cuts off and returns the units before the first for which `ends` holds.
template <class Predicate>
std::u16string_view TakeUntil(std::u16string_view& text, Predicate ends) {
    const std::u16string_view taken(text.begin(), std::ranges::find_if(text, ends));
    text.remove_prefix(taken.size());
    return taken;
}

/// Steps over the pattern's next literal and its match in the text; false if the two differ.
bool MatchLiteral(FormatReader& pattern, std::u16string_view& text) {
    const char16_t literal = pattern.ReadLiteral();
    // One white space unit takes the whole run in the text, so the rest of the pattern's run must
    // be skipped or it would find nothing to match. At least one unit is required in the text.
    if (IsWhiteSpace(literal)) {
        while (!pattern.AtEnd() && IsWhiteSpace(pattern.Peek())) pattern.ReadLiteral();
        return !TakeUntil(text, [](char16_t unit) { return !IsWhiteSpace(unit); }).empty();
    }
    if (!text.starts_with(literal)) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

StringScanner::StringScanner(const YString& pattern, const YString& text) {
    FormatReader reader(pattern);
    // "{0}:{1}" against "12" stops after the first piece, and the second target stays as it was.
    for (std::u16string_view rest = text; !reader.AtEnd() && !rest.empty();) {
        if (reader.AtPlaceholder())
            CutPiece(reader, rest);
        else if (!MatchLiteral(reader, rest))
            break;
    }
}

void StringScanner::CutPiece(FormatReader& pattern, std::u16string_view& text) {
    const std::optional<int> argument = pattern.ReadArgumentNumber();
    Piece ignored;
    Piece& piece = argument ? pieces[*argument] : ignored;
    pattern.ReadOptions(piece.options);
    if (argument) ++specificationCount;

    // The unit behind the placeholder ends the piece and stays in the text for MatchLiteral:
    // "{0}:{1}" cuts "12" from "12:34" and leaves ":34". If it does not occur, the piece takes all
    // the rest.
    const char16_t delimiter = pattern.Peek();
    piece.text = TakeUntil(
        text, [&](char16_t unit) { return IsWhiteSpace(delimiter) ? IsWhiteSpace(unit) : unit == delimiter; });
}

const StringScanner::Piece* StringScanner::NextPiece() {
    // The count grows with repeated numbers too, so the limit keeps the index inside the array.
    return nextPiece < std::min(specificationCount, kMaxFormatArguments) ? &pieces[nextPiece++] : nullptr;
}

template <class Integer>
StringScanner& StringScanner::ReadSmallInteger(Integer& target) {
    if (const Piece* piece = NextPiece()) {
        int used = 0;
        // The cast keeps the low bits: 300 read as a uint8 gives 44.
        target = static_cast<Integer>(piece->ToInteger(&used));
        // A piece that does not start with a number ends the reading. With piece 2, both counters
        // become 2, and later calls get no piece.
        if (used == 0) specificationCount = --nextPiece;
    }
    return *this;
}

// Unlike the narrower integers, a piece without digits does not stop the calls that follow.
StringScanner& StringScanner::ReadInt64(std::int64_t& target) {
    if (const Piece* piece = NextPiece()) target = piece->ToInteger();
    return *this;
}

StringScanner& StringScanner::ReadDouble(double& target) {
    if (const Piece* piece = NextPiece()) target = TextToDouble(piece->text);
    return *this;
}

StringScanner& StringScanner::ReadInt(std::int32_t& target) {
    return ReadSmallInteger(target);
}

StringScanner& StringScanner::ReadUInt16(std::uint16_t& target) {
    return ReadSmallInteger(target);
}

StringScanner& StringScanner::ReadUInt8(std::uint8_t& target) {
    return ReadSmallInteger(target);
}

}  // namespace ondrima
