#pragma once

#include <span>
#include <vector>

#include "gui/richtext/YSTMLContext.h"
#include "gui/richtext/YSTMLRun.h"

namespace ondrima {

/// The runs of a paragraph as one row of measured characters, to be broken into lines. It borrows the runs and the
/// style's fonts. Sizes are pixels.
class YSTMLTextFlow {
public:
    /// A character of a text, or a whole object.
    struct Character {
        bool IsObject() const { return font == nullptr; }
        bool AllowsBreak() const { return !IsObject() && code <= u' '; }
        bool IsBlank() const { return IsTextBlank(code); }
        bool IsLineFeed() const { return code == u'\n'; }
        bool IsVisible() const { return IsObject() || TakesRoom(code); }

        const YSTMLRun* run;
        const YFont* font;  ///< Null for an object.
        char16_t code;      ///< 0 for an object.
        YSize size;
    };

    struct Line : TextLine {
        int start = 0;   ///< The index of its first character.
        int ascent = 0;  ///< From its top to the baseline that its fonts share.
    };

    YSTMLTextFlow(const YSTMLContext& context, std::span<const YSTMLRun> runs);

    /// A character that is wider than `width` ends the text.
    std::vector<Line> Wrap(int width) const;
    /// Everything up to the first line feed.
    Line GetSingleLine() const;
    int GetWidestWord() const;

    std::span<const Character> GetDrawn(const Line& line) const {
        return std::span(characters).subspan(line.start, line.drawn);
    }

private:
    Line WrapLine(int start, int width) const;

    std::vector<Character> characters;
};

}  // namespace ondrima
