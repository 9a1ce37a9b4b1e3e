#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "gui/graphics/YAlphaMask.h"
#include "gui/graphics/YFontDescriptor.h"

namespace ondrima {

/// A rendered character, in pixels.
struct YGlyph {
    YPoint advance;                    ///< How far the pen moves after it.
    YPoint offset;                     ///< From the pen, which is at the top of the line, to the mask's first pixel.
    std::unique_ptr<YAlphaMask> mask;  ///< None for a glyph without pixels.
};

/// In pixels; all 0 until a size has been set.
struct YFontMetrics {
    int ascent = 0;   ///< From the top of a line to the baseline.
    int descent = 0;  ///< From the baseline to the bottom of a line.
    int lineHeight = 0;
};

/// A face at one size, with its glyphs rendered on first use. Used by one thread at a time, even when it is const.
class YFont : public YFontDescriptor {
public:
    YFont();
    YFont(const YFont&) = delete;
    YFont& operator=(const YFont&) = delete;
    ~YFont() override;

    // Loading replaces the face, and leaves the font without a size. When it throws, the font has no face.
    void LoadFromFile(const YFontDescriptor& file);
    /// Keeps its own copy of the data.
    void LoadFromMemory(std::span<const std::uint8_t> data);
    /// Opens what FindSystemFont finds, and synthesises the styles that it lacks.
    void LoadSystemFont(const YString& family, YFontStyle wanted, bool anyStyle);
    void Close();

    /// Synthesises those of the styles that the font does not have yet.
    void SetTransform(YFontStyle wanted);
    /// In points at 72 dpi or, if either is negative, negated pixels. A width of 0 means the same as the height.
    /// Throws when the face does not have the size.
    void SetSize(double height, double width);

    int GetAscent() const { return metrics.ascent; }
    int GetDescent() const { return metrics.descent; }
    int GetLineHeight() const { return metrics.lineHeight; }

    /// Valid until the font is loaded, sized or transformed again. A glyph that fails to render is empty.
    const YGlyph& GetGlyph(char16_t code) const;
    /// The glyph's advance plus the letter spacing.
    int GetCharacterWidth(char16_t code) const { return SaturatingSum(GetGlyph(code).advance.x, letterSpacing); }
    void FreeGlyphs();

    /// The installed font of that family and style or, with `anyStyle`, failing that the family's first. Throws when
    /// there is none. Any thread.
    static const YFontDescriptor& FindSystemFont(const YString& family, YFontStyle wanted, bool anyStyle);
    /// Scans the system's fonts folder, once in a process. FindSystemFont does so by itself.
    static void ReScanSystemFonts();

    int letterSpacing = 0;  ///< Pixels added after every glyph.

protected:
    virtual YGlyph RenderGlyph(char16_t code) const;

    YFontMetrics metrics;

private:
    void Adopt(std::unique_ptr<FontFace> opened);

    std::unique_ptr<FontFace> face;
    mutable std::unordered_map<char16_t, YGlyph> glyphs;
};

}  // namespace ondrima
