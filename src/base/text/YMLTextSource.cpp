#include "base/text/YMLTextSource.h"

#include <algorithm>
#include <utility>

#include "base/core/Characters.h"
#include "base/core/YException.h"
#include "base/streams/InvalidFile.h"
#include "base/text/XmlBudget.h"
#include "base/text/YEncoding.h"

namespace ondrima {
namespace {

bool IsSpecial(char16_t unit) {
    return std::u16string_view(u"<>\"/!=").find(unit) != std::u16string_view::npos;
}

/// No name, entity or delimiter holds one, so the text reads the same if a line is cut just after it.
bool EndsAToken(char16_t unit) {
    return IsWhiteSpace(unit) || unit == u'>';
}

/// The characters of a line that a source holds at least before it cuts it, so that a document on one long line does
/// not take a copy of itself; and those at which it cuts it inside a token, so that none grows before it is counted.
constexpr std::size_t kLongestPiece = kXmlPieceLength;
constexpr std::size_t kMostInPiece = 2 * kLongestPiece;

bool IsNameCharacter(char16_t unit) {
    return !IsWhiteSpace(unit) && !IsSpecial(unit);
}

[[noreturn]] void ThrowNoDelimiter() {
    ThrowInvalidMarkup("No ending delimiter found.");
}

}  // namespace

void ThrowInvalidMarkup(const char* reason) {
    ThrowInvalidFile(reason);
}

YMLTextSource::YMLTextSource(YString text) : chunk(std::move(text)) {}

YMLTextSource::YMLTextSource(YReadBuffer& source, const YEncoding::Codec& firstCodec)
    : buffer(&source), codec(&firstCodec), nextLinesCodec(&firstCodec) {}

void YMLTextSource::SetEncoding(const YString& name) {
    if (buffer) nextLinesCodec = &YEncoding::FindCodec(name);
}

std::u16string_view YMLTextSource::Rest() const {
    return chunk.View().substr(position);
}

template <class Predicate>
std::u16string_view YMLTextSource::TakeWhile(Predicate belongs) {
    const std::u16string_view text = Rest();
    std::u16string_view rest = text;
    while (!rest.empty() && belongs(rest)) rest.remove_prefix(1);
    const std::size_t length = text.size() - rest.size();
    position += length;
    return text.substr(0, length);
}

bool YMLTextSource::Consume(std::u16string_view expected) {
    if (!Rest().starts_with(expected)) return false;
    position += expected.size();
    return true;
}

void YMLTextSource::CountInto(XmlBudget& documentBudget) {
    budget = &documentBudget;
}

bool YMLTextSource::Refill() {
    if (ended || !Rest().empty()) return !ended;
    chunk.Clear();
    position = 0;
    return ReadPiece(chunk);
}

bool YMLTextSource::ReadPiece(YString& piece) {
    if (!lineGoesOn) codec = nextLinesCodec;
    hasLine = buffer && codec->ReadText(*buffer, piece, {kLongestPiece, EndsAToken, kMostInPiece}, lineGoesOn);
    ended = !hasLine;
    cutInside = lineGoesOn && !piece.IsEmpty() && !EndsAToken(piece.View().back());
    // A line's end is a character too.
    if (budget && hasLine) budget->CountCharacters(piece.View().size() + !lineGoesOn);
    return !ended;
}

void YMLTextSource::Join(YString& token, std::u16string_view part) {
    // A token longer than a piece is held whole, and may hold as much again while it grows.
    const std::size_t before = token.View().size();
    const std::int64_t growth = XmlGrowthCost(before + part.size()) - XmlGrowthCost(before);
    if (budget && growth > 0) {
        budget->CountCharacters(growth / kXmlCharacterCost);
        growthCounted += growth;
    }
    token += part;
}

void YMLTextSource::Settle(YString& token) {
    if (token.Length() > static_cast<int>(kLongestPiece)) token.ShrinkToFit();
    if (budget) budget->Refund(std::exchange(growthCounted, 0));
}

bool YMLTextSource::ReadOn() {
    if (!cutInside || ended) return false;
    YString piece;
    if (!ReadPiece(piece)) return false;
    chunk = YString(Rest()) + piece;
    position = 0;
    return true;
}

bool YMLTextSource::SkipBlanks() {
    bool skipped = false;
    do {
        skipped |= !TakeWhile([](auto rest) { return IsWhiteSpace(rest[0]); }).empty();
        if (!Rest().empty()) break;
        skipped |= hasLine && !lineGoesOn;
    } while (Refill());
    return skipped;
}

YString YMLTextSource::ReadName() {
    SkipBlanks();
    if (ended) return {};
    if (IsSpecial(Rest()[0])) return Rest().substr(0, 1);

    YString name;
    do Join(name, TakeWhile([](auto rest) { return IsNameCharacter(rest[0]); }));
    while (Rest().empty() && cutInside && Refill());
    if (!Rest().empty() && IsWhiteSpace(Rest()[0])) ++position;
    return name;
}

char16_t YMLTextSource::SkipWhiteSpace() {
    SkipBlanks();
    return !ended && IsSpecial(Rest()[0]) ? NextChar() : 0;
}

char16_t YMLTextSource::NextChar() {
    SkipBlanks();
    return ended ? 0 : chunk.View()[position++];
}

YString YMLTextSource::ReadToken(char16_t delimiter, WhiteSpace whiteSpace) {
    return whiteSpace == WhiteSpace::Raw ? ReadRaw(delimiter) : ReadCollapsed(delimiter);
}

YString YMLTextSource::ReadCollapsed(char16_t delimiter) {
    YString text;
    do {
        const bool skipped = SkipBlanks();
        if (ended) break;
        if (skipped) text += u' ';
        Join(text, TakeWhile([&](auto rest) { return !IsWhiteSpace(rest[0]) && rest[0] != delimiter; }));
    } while (!Consume({&delimiter, 1}));
    return text;
}

YString YMLTextSource::ReadRaw(char16_t delimiter) {
    YString text;
    while (Refill()) {
        Join(text, TakeWhile([&](auto rest) { return rest[0] != 0 && rest[0] != delimiter; }));
        if (Consume({&delimiter, 1})) break;
        position = chunk.View().size();  // A zero inside a fixed text ends it.
    }
    return text;
}

YString YMLTextSource::ReadUntilDelimiter(char16_t delimiter, WhiteSpace whiteSpace) {
    if (!Refill()) return {};
    YString text = ReadToken(delimiter, whiteSpace);
    if (ended) ThrowNoDelimiter();
    return text;
}

YString YMLTextSource::ReadUntilSequence(std::u16string_view delimiter, Words words) {
    if (!Refill()) return {};
    YString text;
    // The start of the delimiter at the end of a piece cut inside a token may go on in the next.
    const auto mayBeDelimiter = [&](std::u16string_view rest) {
        return rest.starts_with(delimiter) || (cutInside && delimiter.starts_with(rest));
    };
    do {
        const bool skipped = SkipBlanks();
        if (ended) ThrowNoDelimiter();
        const auto word = TakeWhile([&](auto rest) { return !IsWhiteSpace(rest[0]) && !mayBeDelimiter(rest); });
        if (words == Words::Kept) {
            if (skipped && !text.IsEmpty() && !word.empty()) text += u' ';
            Join(text, word);
        }
        if (!Rest().starts_with(delimiter) && mayBeDelimiter(Rest()) && !ReadOn()) ThrowNoDelimiter();
    } while (!Consume(delimiter));
    return text;
}

}  // namespace ondrima
