#include "base/text/YMLTextSource.h"

#include "base/core/Characters.h"
#include "base/core/YException.h"
#include "base/streams/InvalidFile.h"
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
/// not take a copy of itself.
constexpr std::size_t kLongestPiece = 1 << 16;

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

bool YMLTextSource::Refill() {
    if (ended || !Rest().empty()) return !ended;
    chunk.Clear();
    position = 0;
    if (!lineGoesOn) codec = nextLinesCodec;
    hasLine = buffer && codec->ReadText(*buffer, chunk, {kLongestPiece, EndsAToken}, lineGoesOn);
    ended = !hasLine;
    return !ended;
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

    const YString name = TakeWhile([](auto rest) { return !IsWhiteSpace(rest[0]) && !IsSpecial(rest[0]); });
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
        text += TakeWhile([&](auto rest) { return !IsWhiteSpace(rest[0]) && rest[0] != delimiter; });
    } while (!Consume({&delimiter, 1}));
    return text;
}

YString YMLTextSource::ReadRaw(char16_t delimiter) {
    YString text;
    while (Refill()) {
        text += TakeWhile([&](auto rest) { return rest[0] != 0 && rest[0] != delimiter; });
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

YString YMLTextSource::ReadUntilSequence(std::u16string_view delimiter) {
    if (!Refill()) return {};
    YString text;
    do {
        const bool skipped = SkipBlanks();
        if (ended) ThrowNoDelimiter();
        const auto word = TakeWhile([&](auto rest) { return !IsWhiteSpace(rest[0]) && !rest.starts_with(delimiter); });
        if (skipped && !text.IsEmpty() && !word.empty()) text += u' ';
        text += word;
    } while (!Consume(delimiter));
    return text;
}

}  // namespace ondrima
