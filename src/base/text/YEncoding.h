#pragma once

#include <cstdint>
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

    /// Replaces `line` with the characters up to the next line feed or zero, leaving out carriage returns. False if
    /// the stream ended before any character or line end.
    virtual bool ReadText(YReadBuffer& source, YString& line) const = 0;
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
