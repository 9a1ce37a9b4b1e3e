#include "base/text/XmlBudget.h"

#include <atomic>
#include <string_view>

namespace ondrima {
namespace {

/// What may follow a < that begins a start tag: the first character of its name.
bool BeginsAName(char16_t unit) {
    return unit > u' ' && std::u16string_view(u"<>\"/!=?").find(unit) == std::u16string_view::npos;
}

/// A smaller limit that a test has set, or 0.
std::atomic<std::int64_t>& LimitOf(XmlKind kind) {
    static std::atomic<std::int64_t> limits[2] = {0, 0};
    return limits[kind == XmlKind::PresetsFile];
}

}  // namespace

void XmlBudget::CountBytes(std::span<const std::uint8_t> bytes) {
    for (; bytesSeen < 2 && !bytes.empty(); bytes = bytes.subspan(1)) {
        if (++bytesSeen == 1) {
            firstByte = bytes.front();
            continue;
        }
        utf16 = firstByte == 0xFF && bytes.front() == 0xFE;
        if (utf16) continue;
        CountUnit(firstByte);
        CountUnit(bytes.front());
    }
    if (!utf16) return CountNarrow(bytes);
    for (const std::uint8_t byte : bytes) {
        if (pendingLow == 0) {
            pendingLow = 0x100 | byte;
        } else {
            CountUnit(static_cast<char16_t>(byte << 8 | (pendingLow & 0xFF)));
            pendingLow = 0;
        }
    }
}

// As CountUnit, a byte a unit, but with one count for each slice, which keeps the loop short: the cost only grows, so
// a document is past the budget at the end of a slice if it was anywhere within it, and a long block is refused within
// a slice of where it went past.
void XmlBudget::CountNarrow(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kSlice = 1 << 16;
    while (!bytes.empty()) {
        const std::span<const std::uint8_t> slice = bytes.first(std::min(bytes.size(), kSlice));
        bytes = bytes.subspan(slice.size());
        std::int64_t characters = 0, markup = 0;
        char16_t last = previous;
        for (const std::uint8_t byte : slice) {
            characters += byte < 0x80 && byte != '\r';
            if (last == u'<' || last == u'=') [[unlikely]] {
                if (last == u'<' && BeginsAName(byte)) markup += kXmlElementCost;
                if (last == u'=' && byte == '"') markup += kXmlAttributeCost;
            }
            last = byte;
        }
        previous = last;
        Count(characters * kXmlCharacterCost + markup);
    }
}

void XmlBudget::CountUnit(char16_t unit) {
    // A byte past ASCII may be part of a character of several, and a carriage return is left out of the line.
    if (unit != u'\r' && (utf16 || unit < 0x80)) CountCharacters(1);
    if (previous == u'<' && BeginsAName(unit)) CountElement();
    // The writer puts every value in quotes.
    if (previous == u'=' && unit == u'"') CountAttribute();
    previous = unit;
}

void ThrowTooLargeToWrite() {
    throw XmlTooLargeToWrite(Translate("The document would be too large to be read back, so it was not saved."));
}

std::int64_t XmlCostLimit(XmlKind kind) {
    const std::int64_t limit = LimitOf(kind).load(std::memory_order_relaxed);
    return limit > 0 ? limit : MaxXmlCost(kind);
}

ScopedXmlCostLimit::ScopedXmlCostLimit(XmlKind limitKind, std::int64_t limit)
    : kind(limitKind), previous(LimitOf(limitKind).exchange(limit)) {}

ScopedXmlCostLimit::~ScopedXmlCostLimit() {
    LimitOf(kind).store(previous);
}

void XmlBudget::ThrowOverBudget() {
    throw XmlTooLarge(Translate("Invalid file contents. ") + Translate("The document is too large."),
                      YErrorCode::Stream);
}

}  // namespace ondrima
