/*
 * Finds the room a text needs by laying it out in a box of unbounded height. The width for a given
 * height has no direct formula, so it is searched for by halving, between the widest word and the
 * text's full width.
 */
#include "gui/controls/TextMeasures.h"

#include <limits>
#include <numeric>

#include "gui/graphics/YFont.h"

namespace ondrima {
namespace {

constexpr int kUnbounded = std::numeric_limits<int>::max();

int MeasureWidestWord(const YFont& font, std::u16string_view text) {
    int widest = 0;
    int word = 0;
    for (const char16_t code : text) {
        word = code > u' ' ? SaturatingSum(word, font.GetCharacterWidth(code)) : 0;
        widest = std::max(widest, word);
    }
    return widest;
}

}  // namespace

YSize MeasureTextInWidth(const YFont& font, std::u16string_view text, int width, YTextFlags flags) {
    return AlignedTextLayout(font, YRect::FromSize({width, kUnbounded}), text, flags).GetSize();
}

int MeasureMinimalTextWidth(const YFont& font, std::u16string_view text, YTextFlags flags) {
    if (Has(flags, YTextFlags::SingleLine)) return MeasureTextInWidth(font, text, kUnbounded, flags).width;
    return MeasureWidestWord(font, text);
}

int MeasureTextWidthForHeight(const YFont& font, std::u16string_view text, int height, YTextFlags flags) {
    int fitting = MeasureText(font, text).width;
    if (Has(flags, YTextFlags::SingleLine)) return fitting;

    int tooNarrow = MeasureWidestWord(font, text);
    // `fitting` starts untested and is returned if no tried width keeps to `height`. Each try
    // moves one bound, so between 40 and 200 the first is 120; a text of one word skips the loop.
    while (fitting - tooNarrow > 1) {
        const int tried = std::midpoint(tooNarrow, fitting);
        const YSize size = MeasureTextInWidth(font, text, tried, YTextFlags::Left);
        if (size.height <= height)
            fitting = std::min(size.width, tried);  // A line that overhangs must not stall the search.
        else
            tooNarrow = tried;
    }
    return fitting;
}

}  // namespace ondrima
