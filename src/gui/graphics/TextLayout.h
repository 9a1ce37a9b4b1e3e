#pragma once

// Measuring and placing plain text in one font; all sizes are pixels. A line feed ends a line. Spaces and tabs are
// blanks; the other codes below 32 take no room. A line may break after any of these.

#include <cstdint>
#include <functional>
#include <string_view>

#include "gui/graphics/raster/Geometry.h"

namespace ondrima {

class YFont;
struct YGlyph;

/// One horizontal and one vertical alignment, and SingleLine, joined with |. GUI descriptions store these numbers.
enum class YTextFlags : std::uint8_t {
    Left = 0,
    Center = 1,
    Right = 2,
    Justify = 3,  ///< Spreads the lines that were wrapped over the whole width.
    Top = 0,
    Bottom = 4,
    VCenter = 8,      ///< Holds over Bottom.
    SingleLine = 16,  ///< The text up to its first line feed, however wide.
};

constexpr YTextFlags operator|(YTextFlags a, YTextFlags b) {
    return static_cast<YTextFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr YTextFlags operator&(YTextFlags a, YTextFlags b) {
    return static_cast<YTextFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr YTextFlags operator~(YTextFlags flags) {
    return static_cast<YTextFlags>(~static_cast<int>(flags) & 0xFF);
}
/// Whether `flags` has all the bits of `flag`.
constexpr bool Has(YTextFlags flags, YTextFlags flag) {
    return (flags & flag) == flag;
}

constexpr bool IsTextBlank(char16_t code) {
    return code == u' ' || code == u'\t';
}
/// Whether the character is measured and drawn.
constexpr bool TakesRoom(char16_t code) {
    return code > u' ' || IsTextBlank(code);
}

/// A measured line.
struct TextLine {
    int length = 0;  ///< The characters that it takes from the text, with the one at which it breaks.
    int drawn = 0;   ///< The first this many of them are drawn.
    int width = 0;
    int height = 0;
    int blanks = 0;      ///< Those that widen when the line is justified.
    bool ended = false;  ///< By a line feed or the end of the text, not by the width.
};

/// Where the characters of a line go horizontally. Rich text places its lines with it too.
class LinePen {
public:
    /// For a line between `left` and left + available - 1.
    LinePen(const TextLine& line, YTextFlags flags, int left, int available);

    /// Where the next character starts.
    int X() const { return x; }
    /// Moves past a character and returns the width of its cell, which justification widens for a blank.
    int Advance(int width, bool isBlank);

private:
    int x = 0;
    int extraPerCharacter = 0;
    int slackForBlanks = 0;
    int blanksLeft = 0;
};

/// A text laid out in a rectangle. It borrows the font and the text.
class AlignedTextLayout {
public:
    AlignedTextLayout(const YFont& font, const YRect& rect, std::u16string_view text, YTextFlags flags);

    /// The widest line and the height of all lines, also those below the rectangle.
    YSize GetSize() const { return size; }
    int GetLineCount() const { return lineCount; }
    const TextLine& GetFirstLine() const { return firstLine; }

    /// Calls `draw` for every glyph that has pixels, with the position of its mask. Lines that start below the
    /// rectangle are left out; nothing else is cut.
    void ForEachGlyph(const std::function<void(const YGlyph&, YPoint)>& draw) const;

private:
    int FirstLineTop() const;

    const YFont& font;
    YRect rect;
    std::u16string_view text;
    YTextFlags flags;
    TextLine firstLine;
    YSize size;
    int lineCount = 0;
};

/// The size of a text whose lines break only at its line feeds.
YSize MeasureText(const YFont& font, std::u16string_view text);

/// The widths of all the characters added up, those of control characters too.
int GetTextWidth(const YFont& font, std::u16string_view text);

/// How many characters the first line takes when the text is wrapped to `limit`.
int GetWrappedLineLength(const YFont& font, std::u16string_view text, int limit, int* width = nullptr);

/// How many characters before the first line feed fit into `limit`, without regard to words.
int GetTextLineWidth(const YFont& font, std::u16string_view text, int limit, int* width = nullptr);

}  // namespace ondrima
