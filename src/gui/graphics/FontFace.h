#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "gui/graphics/YFont.h"

namespace ondrima {

/// An open FreeType face. Each has a FreeType library of its own, so that editors on different threads share nothing,
/// and nothing needs to be started or stopped with the module.
class FontFace {
public:
    /// Both throw when FreeType cannot open the font.
    explicit FontFace(const YString& path);
    explicit FontFace(std::span<const std::uint8_t> data);
    ~FontFace();

    YString GetFamilyName() const;
    YString GetStyleName() const;
    YFontStyle GetStyle() const;

    /// As YFont::SetSize; nothing if the face does not have the size.
    std::optional<YFontMetrics> SetSize(double height, double width);
    /// Widens the glyphs by a quarter for bold, and slants them by a quarter for italic.
    void Synthesize(YFontStyle style);
    YGlyph Render(char16_t code, int ascent);

private:
    /// The width of a glyph without pixels, such as a space: its width in the design to the nearest pixel, as the
    /// letters beside it are rounded, but at least a few pixels, or none for a glyph that has no width in the design. A
    /// space narrower than that, at the end of a word whose last letter's width was rounded down too, would leave small
    /// text with words that seem to run on.
    std::optional<int> BlankWidth(char16_t code);

    struct State;

    std::unique_ptr<State> state;
};

}  // namespace ondrima
