#pragma once

#include <string_view>

#include "base/core/YString.h"

namespace ondrima {

class XmlBudget;
class YReadBuffer;
namespace YEncoding {
class Codec;
}

/// The characters of a markup text, with the token readers that YMLParser needs. It serves one parse.
///
/// Codes 0 to 32 are white space, the six characters < > " / ! = are special, and all others are name characters.
/// A stream is read line by line: a line's end counts as white space, and as nothing inside raw text. A long line is
/// read in pieces, each ended where the text reads the same whether it goes on there or not, or, if a token goes on
/// that long, inside it, and the readers join what it holds of each piece.
class YMLTextSource {
public:
    enum class WhiteSpace {
        Collapse,  ///< Each run, leading and trailing ones too, becomes one space.
        Raw,
    };

    /// Reads one fixed text.
    explicit YMLTextSource(YString text);
    /// Reads a stream. Both arguments are borrowed.
    YMLTextSource(YReadBuffer& source, const YEncoding::Codec& firstCodec);

    /// Counts the characters of each line or piece read from the stream into the budget as it is read, line ends too.
    void CountInto(XmlBudget& documentBudget);

    /// Decodes the lines after the current one in another encoding. A fixed text ignores this.
    void SetEncoding(const YString& name);

    /// Whether a reader has run into the end of the input.
    bool HasEnded() const { return ended; }

    /// For a token that was read, once it is what the reader keeps: gives back the room that it took as it grew, and
    /// counts it at what it holds from then on. Every token is to be settled before the next is read.
    void Settle(YString& token);

    /// The name after any white space; empty at the end. A special character in its place is returned but not consumed.
    YString ReadName();

    /// Consumes and returns a special character that follows any white space; 0 at a name character or the end.
    char16_t SkipWhiteSpace();

    /// Consumes and returns the character after any white space; 0 at the end.
    char16_t NextChar();

    /// The text up to the delimiter, which is consumed, or up to the end of the input.
    YString ReadToken(char16_t delimiter, WhiteSpace whiteSpace = WhiteSpace::Collapse);

    // These two throw when the input ends before the delimiter, unless it had already ended at the call.

    YString ReadUntilDelimiter(char16_t delimiter, WhiteSpace whiteSpace);
    enum class Words { Kept, Dropped };
    /// The words before the delimiter, joined by single spaces, or nothing if they are dropped. A delimiter is found
    /// only inside one word.
    YString ReadUntilSequence(std::u16string_view delimiter, Words words = Words::Kept);

private:
    /// What is left of the chunk.
    std::u16string_view Rest() const;
    /// Consumes characters of the chunk for as long as `belongs` holds for what is left of it, and returns them.
    template <class Predicate>
    std::u16string_view TakeWhile(Predicate belongs);
    bool Consume(std::u16string_view expected);
    /// Reads the next line if the chunk is used up; false at the end of the input.
    bool Refill();
    /// Replaces `piece` with the next line or piece of one, and counts it.
    bool ReadPiece(YString& piece);
    /// Of a piece cut inside a token, appends the next to what is left of the chunk; false if there is none.
    bool ReadOn();
    /// Appends a part of a token that the parser builds, and counts what a long one holds while it grows.
    void Join(YString& token, std::u16string_view part);
    /// Moves to the next character that is not white space, or to the end; true if it passed any, or a line's end.
    bool SkipBlanks();
    YString ReadCollapsed(char16_t delimiter);
    YString ReadRaw(char16_t delimiter);

    YReadBuffer* buffer = nullptr;
    const YEncoding::Codec* codec = nullptr;
    const YEncoding::Codec* nextLinesCodec = nullptr;
    YString chunk;  // The fixed text, or the current line or piece of one.
    std::size_t position = 0;
    bool hasLine = false;
    bool lineGoesOn = false;  // The chunk is a piece of a line that goes on in the next.
    bool cutInside = false;   // It was cut where a token may go on.
    XmlBudget* budget = nullptr;
    std::int64_t growthCounted = 0;  // Of the tokens read since the last was settled.
    bool ended = false;
};

/// Throws "Invalid file contents. " followed by the reason, with the code of a stream failure.
[[noreturn]] void ThrowInvalidMarkup(const char* reason);

}  // namespace ondrima
