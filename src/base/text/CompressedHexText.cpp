#include "base/text/CompressedHexText.h"

#include <algorithm>

#include "base/core/NumberText.h"
#include "base/core/YException.h"
#include "base/streams/YHexaStream.h"
#include "base/streams/YMemoryStream.h"
#include "base/streams/YZLibStream.h"
#include "base/text/YXmlItem.h"

namespace ondrima {
namespace {

YString Compress(YStream& source) {
    YMemoryStream digits;
    YHexaStream encoder(digits);
    YZLibStream compressor(encoder, ZLibMode::Compress);
    source.Rewind();
    CopyStream(source, compressor);
    compressor.Finish();
    return YString::FromNarrow(digits.Chars());
}

/// The text as bytes for the digit filter. Narrowing would fold 'Á' into the digit 'A' and cut U+0141 down to it; no
/// unit beyond ASCII may pass for a digit.
std::string DigitBytes(const YString& text) {
    constexpr char kNoDigit = '\x80';
    std::string bytes(text.Length(), 0);
    std::ranges::transform(text.View(), bytes.begin(),
                           [](char16_t unit) { return unit < 0x80 ? char(unit) : kNoDigit; });
    return bytes;
}

/// The chain of filters that reads compressed text.
struct Decompressor {
    explicit Decompressor(const YString& source) : text(DigitBytes(source)) {}

    const std::string text;
    // The terminator is read too: it pairs with the last digit of a text of odd length, which makes that invalid.
    YMemoryStream digits{text.c_str(), static_cast<int>(text.size()) + 1};
    YHexaStream decoder{digits};
    YZLibStream bytes{decoder, ZLibMode::Decompress};
};

void DecodePairs(const YString& text, int pairCount, YStream& target) {
    for (int pair = 0; pair < pairCount; ++pair) {
        const int high = HexDigitValue(text[2 * pair]);
        const int low = HexDigitValue(text[2 * pair + 1]);
        target.WriteNumber<std::uint8_t>(static_cast<std::uint8_t>(high * 16 + low));
    }
}

}  // namespace

void StoreCompressedHexText(YXmlItem& element, YStream& source, bool compress) {
    element.SetText(compress ? Compress(source) : EncodeHex(source, true));
}

void LoadCompressedHexText(const YXmlItem& element, YStream& target, bool compressed) {
    const YString& text = element.GetText();
    const std::int64_t start = target.GetPosition();
    if (compressed) {
        Decompressor decompressor(text);
        CopyStream(decompressor.bytes, target);
    } else {
        DecodePairs(text, text.Length() / 2, target);
    }
    target.Seek(start, SeekOrigin::Start);
}

void StoreCompressedHexBytes(YXmlItem& element, const void* bytes, int count, bool compress) {
    YMemoryStream source(bytes, count);
    StoreCompressedHexText(element, source, compress);
}

void LoadCompressedHexBytes(const YXmlItem& element, void* buffer, int count, bool compressed) {
    const YString& text = element.GetText();
    if (compressed) {
        if (Decompressor(text).bytes.Read(buffer, count) < count)
            throw YException(u"The value does not have the correct format.");
    } else {
        YMemoryStream target;
        target.Attach(buffer, count);
        DecodePairs(text, std::min(count, text.Length() / 2), target);
    }
}

}  // namespace ondrima
