#pragma once

#include "gui/graphics/YFont.h"

namespace ondrima {

/// A font whose layouts can be worked out by hand. Every character is `advance` wide; those above the space are a solid
/// block from the top of the line to the baseline, one pixel narrower than that.
class FixedAdvanceFont : public YFont {
public:
    explicit FixedAdvanceFont(int advance = 6, int ascent = 8, int descent = 2) { Reshape(advance, ascent, descent); }

    void Reshape(int newAdvance, int ascent, int descent) {
        FreeGlyphs();
        advance = newAdvance;
        metrics = {ascent, descent, ascent + descent};
    }

private:
    YGlyph RenderGlyph(char16_t code) const override {
        YGlyph glyph{.advance = {advance, 0}};
        if (code <= u' ') return glyph;
        glyph.mask = std::make_unique<YAlphaMask>(YSize{advance - 1, GetAscent()});
        for (int y = 0; y < glyph.mask->GetHeight(); ++y)
            for (int x = 0; x < glyph.mask->GetWidth(); ++x) glyph.mask->SetCoverage(x, y, 255);
        glyph.mask->BuildRuns();
        return glyph;
    }

    int advance = 0;
};

}  // namespace ondrima
