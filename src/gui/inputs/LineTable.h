#pragma once

#include <string_view>
#include <vector>

namespace ondrima {

class YFont;

/// Where the lines of a multi-line edit lie in its text. There is always at least one. Widths are pixels.
class LineTable {
public:
    struct Line {
        int start = 0;
        int length = 0;  ///< Without the blank or the line feed that ended it.

        int End() const { return start + length; }
        /// Whether a cursor can stand there: at one of its characters, or after the last.
        bool Holds(int index) const { return index >= start && index <= End(); }
        bool operator==(const Line&) const = default;
    };

    /// Breaks at line feeds, after the last blank that fits, and failing that inside a word.
    static LineTable Wrap(const YFont& font, std::u16string_view text, int width);
    /// Breaks at line feeds only.
    static LineTable Split(const YFont& font, std::u16string_view text);

    int Count() const { return static_cast<int>(lines.size()); }
    const Line& operator[](int index) const { return lines[index]; }
    /// The first line that holds the index, or else the last.
    int FindLine(int index) const;
    /// Of a table that was made by Split.
    int GetWidestWidth() const { return widestWidth; }

private:
    std::vector<Line> lines{Line{}};
    int widestWidth = 0;
};

/// The character of a line whose cell contains `x`: 0 to the left of the line, and its length to the right.
int FindCharacterAt(const YFont& font, std::u16string_view line, int x);

}  // namespace ondrima
