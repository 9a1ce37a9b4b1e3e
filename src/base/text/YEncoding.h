#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "base/core/YString.h"

namespace ondrima {

class YReadBuffer;
class YStream;
class YWriteBuffer;

namespace YEncoding {

/// Turns text into the bytes of one encoding and back. Codecs are constant and last as long as the library, so any
/// thread may use them at any time.
class Codec {
public:
    virtual YString GetName() const = 0;

    /// The text up to the first zero character.
    virtual YString Decode(std::span<const std::uint8_t> bytes) const = 0;
    /// With `terminate`, a zero character follows the text.
    virtual std::vector<std::uint8_t> Encode(const YString& text, bool terminate) const = 0;

    /// Reads and checks the byte-order mark, if the encoding has one.
    virtual void ReadHeader(YStream&) const {}
    virtual void WriteHeader(YStream&) const {}

    /// Where a reader that needs no whole line lets ReadText end a long one early, so that it holds a bounded piece.
    struct LineCut {
        std::size_t longest = std::numeric_limits<std::size_t>::max();  ///< The characters before a cut, at least.
        bool (*after)(char16_t unit) = nullptr;                         ///< Whether a cut may follow this character.
        /// From here on, a cut may follow any character, but never the first half of a surrogate pair.
        std::size_t most = std::numeric_limits<std::size_t>::max();
    };

    /// Replaces `line` with the characters up to the next line feed or zero, leaving out carriage returns. False if
    /// the stream ended before any character or line end.
    bool ReadText(YReadBuffer& source, YString& line) const {
        bool cutShort = false;
        return ReadText(source, line, {}, cutShort);
    }
    /// The same, but a line that has reached `cut.longest` characters ends after the first that `cut.after` accepts,
    /// or, at `cut.most` characters, after any; never inside a character's bytes, nor after a carriage return, which
    /// is left out. `cutShort` tells whether it ended so, and so whether the line goes on.
    virtual bool ReadText(YReadBuffer& source, YString& line, const LineCut& cut, bool& cutShort) const = 0;
    virtual void WriteText(YWriteBuffer& destination, const YString& text) const;
    /// WriteText, then a line feed.
    void WriteLine(YWriteBuffer& destination, const YString& text) const;

protected:
    ~Codec() = default;
};

/// The codec for "utf8" or "utf-8", "utf16" or "utf-16", or a name of one of the code pages, in any case. Only the
/// empty name gives the ASCII codec. Throws for any other name.
const Codec& FindCodec(const YString& name);

}  // namespace YEncoding
}  // namespace ondrima
