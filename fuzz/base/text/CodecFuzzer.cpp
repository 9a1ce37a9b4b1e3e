// The first byte picks a codec, which must decode any bytes, as a block and line by line alike.

#include <cstdlib>
#include <iterator>

#include "base/streams/YMemoryStream.h"
#include "base/streams/YReadBuffer.h"
#include "base/text/CodePages.h"
#include "base/text/YEncoding.h"

namespace ondrima {
namespace {

const YEncoding::Codec& PickCodec(std::size_t number) {
    constexpr std::u16string_view kOthers[] = {u"utf8", u"utf16", u""};
    number %= std::size(kOthers) + kCodePageCount;
    return YEncoding::FindCodec(number < std::size(kOthers) ? kOthers[number]
                                                            : kCodePages[number - std::size(kOthers)].names[0]);
}

YString JoinedLines(const YEncoding::Codec& codec, std::span<const std::uint8_t> bytes) {
    YMemoryStream stream(bytes);
    YReadBuffer buffer(stream);
    YString joined;
    for (YString line; codec.ReadText(buffer, line);) joined += line;
    return joined;
}

YString WithoutLineEnds(YString text) {
    text.ReplaceChar(u'\r', {});
    text.ReplaceChar(u'\n', {});
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const YEncoding::Codec& codec = PickCodec(data[0]);
    const std::span bytes(data + 1, size - 1);

    // Decode stops at a zero, where the lines go on.
    const YString text = codec.Decode(bytes);
    if (!JoinedLines(codec, bytes).StartsWith(WithoutLineEnds(text))) std::abort();

    // UTF-8 drops halves of surrogate pairs, but the first pass leaves nothing for a second one to change.
    const YString once = codec.Decode(codec.Encode(text, true));
    if (codec.Decode(codec.Encode(once, false)) != once) std::abort();
    return 0;
}

}  // namespace ondrima
