#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "base/core/YException.h"

namespace ondrima {

// What one document may cost, in about the bytes that reading it builds, far beyond anything that this program
// writes. An element costs what its node in the tree holds, an attribute its entry in the element's list, and each
// character that is read, kept or not, two bytes: markup, comments, white space and line ends too. Beyond the first few
// of one element, an attribute costs three times as much, for the room that the list keeps as it grows and the sorting
// of it. A token longer than a piece of a line holds as much again while it grows, and the room it had before: until it
// is read whole, each of its characters past the piece costs three times as much, and then what it holds, its
// characters, as any other text does.
inline constexpr std::int64_t kXmlElementCost = 160;
inline constexpr std::int64_t kXmlAttributeCost = 64;
inline constexpr int kXmlCheapAttributes = 16;  ///< In one element.
inline constexpr std::int64_t kXmlCharacterCost = 2;
/// The characters of a line that the reader holds at least before it cuts it, in pieces of at most twice as many.
inline constexpr std::size_t kXmlPieceLength = 1 << 16;

/// What a token of `length` characters costs beyond its characters while it grows.
constexpr std::int64_t XmlGrowthCost(std::size_t length) {
    return length > kXmlPieceLength ? 2 * kXmlCharacterCost * static_cast<std::int64_t>(length - kXmlPieceLength) : 0;
}

/// What a document holds, which chooses what it may cost.
enum class XmlKind {
    /// A state, a preset, a reply of the exchange or any other. The largest state, every slot with a curve of 8000
    /// points, has some 72,000 elements, 360,000 attributes and 5.3 million characters, and costs 45 MB.
    Document,
    /// A presets file, which holds a musician's whole collection, or one of theirs that is imported. A preset with a
    /// curve of 30 points costs 1.3 kB as this program writes it, compressed, and 11.2 kB as older versions wrote it;
    /// so this holds some 200,000 of the one or 24,000 of the other.
    PresetsFile,
};
inline constexpr std::int64_t kMaxXmlCost = std::int64_t{80} << 20;
inline constexpr std::int64_t kMaxPresetsFileCost = std::int64_t{256} << 20;
constexpr std::int64_t MaxXmlCost(XmlKind kind) {
    return kind == XmlKind::PresetsFile ? kMaxPresetsFileCost : kMaxXmlCost;
}
/// No document within its budget has more bytes, but for carriage returns: three to each character that it counts.
constexpr std::int64_t MaxXmlBytes(XmlKind kind) {
    return 3 * MaxXmlCost(kind) / kXmlCharacterCost;
}
inline constexpr std::int64_t kMaxXmlBytes = MaxXmlBytes(XmlKind::Document);

/// A document refused for its cost, as damaged: "Invalid file contents. The document is too large."
class XmlTooLarge : public YException {
public:
    using YException::YException;
};

/// A document that is not written, for reading it back would cost more than the budget of its kind.
class XmlTooLargeToWrite : public YException {
public:
    using YException::YException;
};

/// "The document would be too large to be read back, so it was not saved."
[[noreturn]] void ThrowTooLargeToWrite();

/// Runs `write`, and puts its refusal of a document that would not read back into the user's words: a `Refusal` with
/// `message`, translated, which says what was not saved and what to do.
template <class Refusal = YException, class Write>
void RefusingWith(const char16_t* message, Write&& write) {
    try {
        std::forward<Write>(write)();
    } catch (const XmlTooLargeToWrite&) {
        throw Refusal(Translate(message));
    }
}

/// What a document of the kind may cost: MaxXmlCost, unless a ScopedXmlCostLimit has made it smaller.
std::int64_t XmlCostLimit(XmlKind kind);
/// The bytes that go with it, as MaxXmlBytes.
inline std::int64_t XmlBytesLimit(XmlKind kind) {
    return 3 * XmlCostLimit(kind) / kXmlCharacterCost;
}

/// For tests, which show at a small size what holds at the full one: while it lives, documents of its kind may cost
/// at most `limit`, on every thread.
class ScopedXmlCostLimit {
public:
    ScopedXmlCostLimit(XmlKind kind, std::int64_t limit);
    ~ScopedXmlCostLimit();
    ScopedXmlCostLimit(const ScopedXmlCostLimit&) = delete;
    ScopedXmlCostLimit& operator=(const ScopedXmlCostLimit&) = delete;

private:
    XmlKind kind;
    std::int64_t previous;
};

/// Counts the cost of one document as it is read, and refuses it as damaged once it is past the budget.
class XmlBudget {
public:
    explicit XmlBudget(XmlKind kind = XmlKind::Document) : limit(XmlCostLimit(kind)) {}

    void CountElement() { Count(kXmlElementCost); }
    /// `index` counts the attributes of its element from 0.
    void CountAttribute(std::size_t index = 0) {
        Count(index < kXmlCheapAttributes ? kXmlAttributeCost : 3 * kXmlAttributeCost);
    }
    void CountCharacters(std::size_t count) { Count(static_cast<std::int64_t>(count) * kXmlCharacterCost); }
    /// For a token that grew, once it holds no more than its characters: gives back what its growth was counted.
    void Refund(std::int64_t growthCost) { spent -= growthCost; }
    /// For the bytes of a document as they pass on their way to the parser, a piece at a time: counts at most what
    /// the parser will count of what the writer makes, telling UTF-16 by its byte-order mark as the reader does: each
    /// character of ASCII or unit of UTF-16 but carriage returns, each < before a name, and each =" . So a document
    /// far past the budget is refused before any of it is built.
    void CountBytes(std::span<const std::uint8_t> bytes);

    /// Refuses a document of more than XmlBytesLimit before it is read.
    static void CheckSize(std::int64_t bytes, XmlKind kind = XmlKind::Document) {
        if (bytes > XmlBytesLimit(kind)) ThrowOverBudget();
    }

private:
    void CountUnit(char16_t unit);
    /// Bytes that are not UTF-16.
    void CountNarrow(std::span<const std::uint8_t> bytes);
    void Count(std::int64_t cost) {
        if ((spent += cost) > limit) ThrowOverBudget();
    }
    [[noreturn]] static void ThrowOverBudget();

    std::int64_t limit;
    std::int64_t spent = 0;
    std::int64_t bytesSeen = 0;
    bool utf16 = false;            // The document began with the byte-order mark of UTF-16.
    std::uint8_t firstByte = 0;    // Of the document, while only one has been seen.
    std::uint16_t pendingLow = 0;  // In UTF-16, the low byte of a unit whose high byte is still to come, plus 0x100.
    char16_t previous = 0;         // The last unit seen.
};

}  // namespace ondrima
