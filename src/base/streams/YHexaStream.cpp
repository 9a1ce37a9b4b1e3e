#include "base/streams/YHexaStream.h"

#include <algorithm>
#include <array>
#include <limits>

#include "base/core/NumberText.h"
#include "base/streams/YMemoryStream.h"

namespace ondrima {
namespace {

constexpr int kPieceBytes = 128;
using PieceDigits = std::array<std::uint8_t, 2 * kPieceBytes>;

}  // namespace

void YHexaStream::Write(const void* bytes, int count) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    const auto* next = static_cast<const std::uint8_t*>(bytes);
    PieceDigits digits;
    for (; count > 0; count -= kPieceBytes) {
        const int piece = std::min(count, kPieceBytes);
        for (int i = 0; i < piece; ++i, ++next) {
            digits[2 * i] = kDigits[*next >> 4];
            digits[2 * i + 1] = kDigits[*next & 0xF];
        }
        inner.Write(digits.data(), 2 * piece);
    }
}

int YHexaStream::Read(void* buffer, int count) {
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    PieceDigits digits;
    int total = 0;
    while (total < count) {
        const int wanted = std::min(count - total, kPieceBytes);
        const int received = inner.Read(digits.data(), 2 * wanted) / 2;
        for (int i = 0; i < received; ++i)
            bytes[total++] =
                static_cast<std::uint8_t>(HexDigitValue(digits[2 * i]) * 16 + HexDigitValue(digits[2 * i + 1]));
        if (received < wanted) break;
    }
    return total;
}

void YHexaStream::Seek(std::int64_t offset, SeekOrigin origin) {
    constexpr std::int64_t kFarthest = std::numeric_limits<std::int64_t>::max() / 2;
    inner.Seek(2 * std::clamp(offset, -kFarthest, kFarthest), origin);
}

std::int64_t YHexaStream::GetPosition() {
    return inner.GetPosition() / 2;
}

std::int64_t YHexaStream::GetSize() {
    return inner.GetSize() / 2;
}

YString EncodeHex(YStream& stream, bool rewind) {
    if (rewind) stream.Rewind();
    YMemoryStream digits;
    YHexaStream encoder(digits);
    std::array<std::uint8_t, kPieceBytes> piece;
    // Until nothing comes, since a stream that passes on what it receives may give less than asked before its end.
    for (int count; (count = stream.Read(piece.data(), kPieceBytes)) > 0;) encoder.Write(piece.data(), count);
    return YString::FromNarrow(digits.Chars());
}

}  // namespace ondrima
