/*
 * Works out where the lines of a text begin and how long they are, and finds the line of an index
 * or the character at a pixel position. Wrap and Split fill a table of offsets into the text,
 * which is not copied. The offsets therefore hold only as long as the text stays the same.
 */
#include "gui/inputs/LineTable.h"

#include <algorithm>

#include "base/core/Characters.h"
#include "gui/graphics/TextLayout.h"
#include "gui/graphics/YFont.h"

namespace ondrima {

LineTable LineTable::Wrap(const YFont& font, std::u16string_view text, int width) {
    LineTable table;
    table.lines.clear();
    const int size = static_cast<int>(text.size());
    for (int start = 0; start < size;) {
        // At least one character is taken, as a width too small for any would otherwise loop
        // forever.
        const int taken = std::max(GetWrappedLineLength(font, text.substr(start), width), 1);
        const int next = start + taken;
        // Wrapping "ab cd" after its blank gives {0, 2} and {3, 2}. A blank at the very end of the
        // text stays in its line.
        const bool endsInBreak = next < size ? IsWhiteSpace(text[next - 1]) : text.back() == u'\n';
        table.lines.push_back({start, taken - endsInBreak});
        start = next;
    }
    if (text.empty() || text.back() == u'\n') table.lines.push_back({size, 0});
    return table;
}

LineTable LineTable::Split(const YFont& font, std::u16string_view text) {
    LineTable table;
    table.lines.clear();
    for (std::size_t start = 0; start <= text.size();) {
        const std::u16string_view line = text.substr(start, text.find(u'\n', start) - start);
        table.lines.push_back({static_cast<int>(start), static_cast<int>(line.size())});
        table.widestWidth = std::max(table.widestWidth, GetTextWidth(font, line));
        start += line.size() + 1;
    }
    return table;
}

int LineTable::FindLine(int index) const {
    // The search stops before the last line, so that line is the result when no earlier one holds
    // the index.
    const auto found = std::find_if(lines.begin(), lines.end() - 1, [&](Line line) { return line.Holds(index); });
    return static_cast<int>(found - lines.begin());
}

int FindCharacterAt(const YFont& font, std::u16string_view line, int x) {
    int index = 0;
    for (; index < std::ssize(line); ++index) {
        x = SaturatingDifference(x, font.GetCharacterWidth(line[index]));
        if (x < 0) break;
    }
    return index;
}

}  // namespace ondrima
