#pragma once

#include <cstdint>
#include <span>

namespace ondrima {

// What one document may hold, far beyond anything that this program writes: its largest state, every slot with a
// curve of 8000 points, has some 72,000 elements of at most nine attributes each. The tree costs about 150 bytes an
// element, so a document of a few compressed kilobytes that would make millions of them is refused at less than
// 100 MB of its elements.
inline constexpr std::int64_t kMaxXmlElements = 500'000;
inline constexpr std::int64_t kMaxXmlAttributes = 2'000'000;

/// Counts the elements and attributes of one document as it is read, and refuses it as damaged once it holds more
/// than either budget.
class XmlBudget {
public:
    void CountElement() {
        if (++elements > kMaxXmlElements) ThrowOverBudget();
    }
    void CountAttribute() {
        if (++attributes > kMaxXmlAttributes) ThrowOverBudget();
    }

    /// For bytes of a document that pass on their way to the parser, a piece at a time: counts at least the elements
    /// and attributes that it will find in them, in UTF-8, UTF-16 or a code page: every < that begins no end tag,
    /// comment or declaration, and every =. So a document past the budget is refused before any of it is built.
    void CountBytes(std::span<const std::uint8_t> bytes);

private:
    [[noreturn]] static void ThrowOverBudget();

    std::int64_t elements = 0;
    std::int64_t attributes = 0;
    bool afterOpening = false;  // The bytes counted so far end with a <.
};

}  // namespace ondrima
