/*
 * Parses the status line and fields of an HTTP reply from a stream, and leaves the body unread.
 * Read pulls lines from HeaderLines until an empty one ends the header. An empty line and the end
 * of the stream must stay distinct, as the first means success and the second a broken reply.
 */
#include "base/net/HttpReplyHeader.h"

#include <optional>
#include <string>

#include "base/core/YException.h"
#include "base/streams/YStream.h"

namespace ondrima {
namespace {

/// Reads a byte at a time, so that the body stays in the stream.
class HeaderLines {
public:
    explicit HeaderLines(YStream& source) : stream(source) {}

    /// Nothing if the stream ends before the line's first character.
    std::optional<YString> Next() {
        std::string line;
        for (char byte; stream.Read(&byte, 1) == 1;) {
            // The count runs over all lines and includes their ends: byte 65,536 still passes, the
            // next one throws.
            if (++size > HttpReplyHeader::kMaxSize) ThrowHttpError(kReplyTooLargeMessage);
            if (byte == '\n' || byte == 0) return YString::FromUTF8(line);
            if (byte != '\r') line += byte;
        }
        // A last line without a line end is still handed out; the call after it gives nothing.
        return line.empty() ? std::nullopt : std::optional(YString::FromUTF8(line));
    }

private:
    YStream& stream;
    int size = 0;
};

int ParseStatus(const std::optional<YString>& line) {
    if (!line) ThrowHttpError(u"Invalid HTTP reply header.");
    const int space = line->IndexOf(u' ');
    if (space < 0) ThrowHttpError(u"Invalid HTTP reply header line.");
    // In "HTTP/1.1 404 Not Found" the first space is at 8, so the three characters from 9 on give
    // 404.
    return static_cast<int>(line->SubString(space + 1, 3).ToInteger());
}

YAttribute ParseField(const YString& line) {
    const int colon = line.IndexOf(u':');
    if (colon < 0) ThrowHttpError(u"YHTTPStream invalid HTTP reply header line.");
    // Only the first colon divides, so a value such as "12:30" stays whole.
    return {line.SubString(0, colon).Trimmed(), line.SubString(colon + 1).Trimmed()};
}

}  // namespace

HttpReplyHeader HttpReplyHeader::Read(YStream& stream) {
    HeaderLines lines(stream);
    HttpReplyHeader header;
    header.status = ParseStatus(lines.Next());
    while (const std::optional<YString> line = lines.Next()) {
        if (line->IsEmpty()) return header;
        const YAttribute& field = header.fields.emplace_back(ParseField(*line));
        // If the field is repeated, the last one sets the length, whereas GetField gives the
        // first.
        if (EqualsNoCase(field.name, u"Content-length")) header.contentLength = field.value.ToInteger();
    }
    ThrowHttpError(u"YHTTPStream reading HTTP reply header.");
}

YString HttpReplyHeader::GetField(const YString& name) const {
    for (const YAttribute& field : fields)
        if (EqualsNoCase(field.name, name)) return field.value;
    ThrowHttpError(u"Requested HTTP header not found.");
}

void ThrowHttpError(const YString& message) {
    throw YException(Translate(message), YErrorCode::HttpReply);
}

}  // namespace ondrima
