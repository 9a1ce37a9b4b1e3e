#include "gui/richtext/YSTMLTextFlow.h"

#include "gui/graphics/YFont.h"
#include "gui/richtext/YSTMLObject.h"

namespace ondrima {
namespace {

using Character = YSTMLTextFlow::Character;
using Line = YSTMLTextFlow::Line;

void MakeRoomFor(Line& line, const Character& character) {
    line.height = std::max(line.height, character.size.height);
    if (character.font) line.ascent = std::max(line.ascent, character.font->GetAscent());
}

void Append(Line& line, const Character& character) {
    MakeRoomFor(line, character);
    line.width = SaturatingSum(line.width, character.size.width);
    line.blanks += character.IsBlank();
    line.drawn = ++line.length;
}

/// The line as it would be if it broke at `separator`, which it takes but does not draw.
Line BrokenAt(Line line, const Character& separator) {
    MakeRoomFor(line, separator);
    ++line.length;
    line.blanks += separator.IsBlank() - 1;  // One less, even if the separator is no blank.
    line.ended = separator.IsLineFeed();
    return line;
}

}  // namespace

YSTMLTextFlow::YSTMLTextFlow(const YSTMLContext& context, std::span<const YSTMLRun> runs) {
    for (const YSTMLRun& run : runs) {
        if (run.object) characters.push_back({&run, nullptr, 0, run.object->GetNaturalSize(context)});
        if (run.text.IsEmpty()) continue;

        const YFont& font =
            context.drawer.GetStdFont(run.style.font == YStdFont::Own ? context.defaultFont : run.style.font);
        for (const char16_t code : run.text) {
            const int width = TakesRoom(code) ? font.GetCharacterWidth(code) : 0;
            characters.push_back({&run, &font, code, {width, font.GetLineHeight()}});
        }
    }
}

std::vector<Line> YSTMLTextFlow::Wrap(int width) const {
    std::vector<Line> lines;
    for (Line line = WrapLine(0, width); line.length > 0; line = WrapLine(line.start + line.length, width))
        lines.push_back(line);
    if (!lines.empty()) lines.back().ended = true;
    return lines;
}

Line YSTMLTextFlow::WrapLine(int start, int width) const {
    Line line;
    line.start = start;
    std::optional<Line> lastBreak;
    for (const Character& character : std::span(characters).subspan(start)) {
        if (character.AllowsBreak()) lastBreak = BrokenAt(line, character);
        if (character.IsLineFeed()) return *lastBreak;
        if (character.IsVisible() && SaturatingSum(line.width, character.size.width) > width) {
            if (!character.IsObject()) MakeRoomFor(line, character);  // Its font counts although it does not fit.
            return lastBreak.value_or(line);
        }
        Append(line, character);
    }
    return line;
}

Line YSTMLTextFlow::GetSingleLine() const {
    Line line;
    line.ended = true;
    for (const Character& character : characters) {
        const bool isLast = &character == &characters.back();
        if (character.IsLineFeed() || (isLast && character.AllowsBreak())) {
            MakeRoomFor(line, character);
            break;
        }
        Append(line, character);
    }
    return line;
}

int YSTMLTextFlow::GetWidestWord() const {
    int widest = 0;
    int word = 0;
    for (const Character& character : characters) {
        word = character.AllowsBreak() ? 0 : SaturatingSum(word, character.size.width);
        widest = std::max(widest, word);
    }
    return widest;
}

}  // namespace ondrima
