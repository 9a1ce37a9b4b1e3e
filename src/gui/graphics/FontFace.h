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
    /// The width of a glyph without pixels, such as a space: its width in the design rounded up. The letters beside it
    /// are rounded each to the nearest pixel, and a space that lost half a pixel as well, at the end of a word that
    /// did, would leave small text with words that seem to run on.
    std::optional<int> BlankWidth(char16_t code);

    struct State;

    std::unique_ptr<State> state;
};

}  // namespace ondrima
