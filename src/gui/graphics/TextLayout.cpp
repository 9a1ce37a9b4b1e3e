/*
 * Measures plain text line by line and places its glyphs in a rectangle. The constructor of
 * AlignedTextLayout measures the lines once for the total size and the line count, but keeps only
 * the first. ForEachGlyph measures the later ones again with the same width, so both passes must
 * break the text alike. A LinePen made for each line turns its measurements into horizontal
 * positions. Sums saturate, so huge texts and unlimited widths do not overflow.
 */
#include "gui/graphics/TextLayout.h"

#include <algorithm>
#include <limits>

#include "gui/graphics/YFont.h"

namespace ondrima {
namespace {

constexpr int kNoLimit = std::numeric_limits<int>::max();

// True for the line feed too, which lets MeasureWrapped treat the end of a paragraph like any
// other break.
bool AllowsBreak(char16_t code) {
    return code <= u' ';
}

/// The characters before the first line feed that fit into `limit`.
TextLine MeasureUnbroken(const YFont& font, std::u16string_view text, int limit) {
    // Only an empty text has no height. A line that is empty because a line feed comes first is as
    // high as the others.
    TextLine line{.height = text.empty() ? 0 : font.GetLineHeight()};
    for (const char16_t code : text) {
        if (code == u'\n') break;
        const int width = TakesRoom(code) ? SaturatingSum(line.width, font.GetCharacterWidth(code)) : line.width;
        if (width > limit && TakesRoom(code)) break;
        line.width = width;
        line.blanks += IsTextBlank(code);
        ++line.length;
    }
    line.drawn = line.length;
    // The length is compared first, so that text[line.length] is not read past the end.
    line.ended = line.length == std::ssize(text) || text[line.length] == u'\n';
    return line;
}

/// The first line of `text` when it is wrapped. A word that fills the line by itself is split.
TextLine MeasureWrapped(const YFont& font, std::u16string_view text, int limit) {
    // With characters 10 wide and a limit of 45, "ab cde" first gives the four characters "ab c".
    // The search then goes back from 'd' to the blank at 2, so the line takes 3 characters, draws
    // 2 and is 20 wide. The next line starts at 'c'.
    TextLine line = MeasureUnbroken(font, text, limit);
    if (line.length == std::ssize(text)) return line;

    // The character that did not fit may itself be the break.
    int breakAt = line.length;
    while (breakAt >= 0 && !AllowsBreak(text[breakAt])) --breakAt;
    // Without a break the line ends where the room does. Its length is 0 if not even the first
    // character fits, and callers that loop must stop then.
    if (breakAt < 0) return line;

    // Measured again because the width up to the break was not kept. This part holds no line feed,
    // so it is measured to its end.
    const TextLine kept = MeasureUnbroken(font, text.substr(0, breakAt), kNoLimit);
    line.length = breakAt + 1;
    line.drawn = breakAt;
    line.width = kept.width;
    line.blanks = kept.blanks + IsTextBlank(text[breakAt]) - 1;  // One less, even if the break is no blank.
    return line;
}

/// A final blank is measured, but not drawn.
TextLine MeasureSingle(const YFont& font, std::u16string_view text) {
    TextLine line = MeasureUnbroken(font, text, kNoLimit);
    // The width still includes the blank, while both length and drawn leave it out. In "ab " they
    // become 2, and the width covers three characters.
    if (!text.empty() && line.length == std::ssize(text) && AllowsBreak(text.back())) line.drawn = --line.length;
    return line;
}

}  // namespace

LinePen::LinePen(const TextLine& line, YTextFlags flags, int left, int available) : x(left) {
    // Negative for a single line that is wider than the room. Centred or right-aligned text then
    // starts to the left of `left`.
    const int slack = SaturatingDifference(available, line.width);
    // Justify has both horizontal bits, so it also serves as the mask that removes the vertical
    // flags and SingleLine.
    switch (flags & YTextFlags::Justify) {
        case YTextFlags::Center: x = SaturatingSum(left, SaturatingSum(slack, 1) >> 1); break;
        case YTextFlags::Right: x = SaturatingSum(left, slack); break;
        case YTextFlags::Justify:
            if (line.ended || Has(flags, YTextFlags::SingleLine)) break;
            // The break counts as a character here, so a line stops one share short of the right edge.
            extraPerCharacter = line.length > 1 ? slack / (line.length - 1) : 0;
            // What the division left over goes to the blanks. A slack of 12 with a length of 6
            // gives 2 to each character, and 12 - 5 * 2 = 2 remain.
            slackForBlanks = slack - (line.length - 1) * extraPerCharacter;
            blanksLeft = line.blanks;
            break;
        default: break;
    }
}

int LinePen::Advance(int width, bool isBlank) {
    if (isBlank && blanksLeft > 0) {
        // Dividing anew at each blank uses up the remainder exactly: 7 pixels over 3 blanks become
        // 2, 2 and 3.
        const int share = slackForBlanks / blanksLeft--;
        slackForBlanks -= share;
        width = SaturatingSum(width, share);
    }
    x = SaturatingInt(std::int64_t{x} + width + extraPerCharacter);
    return width;
}

AlignedTextLayout::AlignedTextLayout(const YFont& font, const YRect& rect, std::u16string_view text, YTextFlags flags)
    : font(font), rect(rect), text(text), flags(flags) {
    if (Has(flags, YTextFlags::SingleLine)) {
        firstLine = MeasureSingle(font, text);
        size = {firstLine.width, firstLine.height};
        lineCount = 1;
        return;
    }
    // From here `text` is the parameter, not the member of the same name. The loop uses it up,
    // while the member keeps the whole text for ForEachGlyph. An empty text gives no lines, and a
    // final line feed does not open another one.
    firstLine = MeasureWrapped(font, text, rect.Width());
    // A character that is wider than the rectangle ends the text.
    for (TextLine line = firstLine; line.length > 0; line = MeasureWrapped(font, text, rect.Width())) {
        size = {std::max(size.width, line.width), SaturatingSum(size.height, line.height)};
        ++lineCount;
        text.remove_prefix(line.length);
    }
}

int AlignedTextLayout::FirstLineTop() const {
    // Never negative, so a text that is too high starts at the top and runs out below, whatever
    // its alignment.
    const int slack = std::max(SaturatingDifference(rect.Height(), size.height), 0);
    if (Has(flags, YTextFlags::VCenter)) return SaturatingSum(rect.top, slack / 2);
    return Has(flags, YTextFlags::Bottom) ? SaturatingSum(rect.top, slack) : rect.top;
}

void AlignedTextLayout::ForEachGlyph(const std::function<void(const YGlyph&, YPoint)>& draw) const {
    std::u16string_view rest = text;
    int top = FirstLineTop();
    for (int index = 0; index < lineCount; ++index) {
        // The first line must come from the constructor, because a single line was not measured by
        // wrapping.
        const TextLine line = index == 0 ? firstLine : MeasureWrapped(font, rest, rect.Width());
        LinePen pen(line, flags, rect.left, rect.Width());
        int y = top;
        for (const char16_t code : rest.substr(0, line.drawn)) {
            if (!TakesRoom(code)) continue;
            const YGlyph& glyph = font.GetGlyph(code);
            if (glyph.mask) draw(glyph, YPoint{pen.X(), y} + glyph.offset);
            pen.Advance(font.GetCharacterWidth(code), IsTextBlank(code));
            y = SaturatingSum(y, glyph.advance.y);
        }
        // Removes the break as well, which `drawn` leaves out.
        rest.remove_prefix(line.length);
        top = SaturatingSum(top, line.height);
        if (top > rect.bottom) return;
    }
}

YSize MeasureText(const YFont& font, std::u16string_view text) {
    return AlignedTextLayout(font, YRect::FromSize({kNoLimit, kNoLimit}), text, YTextFlags::Left).GetSize();
}

int GetTextWidth(const YFont& font, std::u16string_view text) {
    int width = 0;
    for (const char16_t code : text) width = SaturatingSum(width, font.GetCharacterWidth(code));
    return width;
}

int GetWrappedLineLength(const YFont& font, std::u16string_view text, int limit, int* width) {
    const TextLine line = MeasureWrapped(font, text, limit);
    if (width) *width = line.width;
    return line.length;
}

int GetTextLineWidth(const YFont& font, std::u16string_view text, int limit, int* width) {
    const TextLine line = MeasureUnbroken(font, text, limit);
    if (width) *width = line.width;
    return line.length;
}

}  // namespace ondrima
