/*
 * Holds one opened face and turns characters into glyphs on demand. Loading goes through Close and
 * then Adopt, which takes over the name and style; SetSize must follow before the metrics mean
 * anything. Glyphs land in a cache that is emptied on each change of face, style or size.
 */
#include "gui/graphics/YFont.h"

#include "base/core/YException.h"
#include "gui/graphics/FontFace.h"
#include "gui/graphics/FontList.h"

namespace ondrima {

YFont::YFont() = default;
YFont::~YFont() = default;

void YFont::LoadFromFile(const YFontDescriptor& file) {
    Close();
    Adopt(std::make_unique<FontFace>(file.path));
}

void YFont::LoadFromMemory(std::span<const std::uint8_t> data) {
    Close();
    Adopt(std::make_unique<FontFace>(data));
}

void YFont::LoadSystemFont(const YString& family, YFontStyle wanted, bool anyStyle) {
    LoadFromFile(FindSystemFont(family, wanted, anyStyle));
    SetTransform(wanted);
}

void YFont::Adopt(std::unique_ptr<FontFace> opened) {
    face = std::move(opened);
    SetFromFace(*face);
}

void YFont::Close() {
    FreeGlyphs();
    face.reset();
    metrics = {};
}

// Only what is missing goes to the face: a bold font asked for bold and italic gets italic alone,
// and its style then says both, so a repeated request synthesises nothing twice.
void YFont::SetTransform(YFontStyle wanted) {
    FreeGlyphs();
    const YFontStyle missing{.bold = wanted.bold && !style.bold, .italic = wanted.italic && !style.italic};
    if (!face || missing == YFontStyle{}) return;
    face->Synthesize(missing);
    style = {.bold = style.bold || wanted.bold, .italic = style.italic || wanted.italic};
}

void YFont::SetSize(double height, double width) {
    FreeGlyphs();
    const std::optional<YFontMetrics> accepted = face ? face->SetSize(height, width) : std::nullopt;
    if (!accepted) throw YException(u"Unable to accept required font size.");
    metrics = *accepted;
}

// References stay good while further glyphs are added, because an unordered_map never moves its
// elements on rehashing.
const YGlyph& YFont::GetGlyph(char16_t code) const {
    if (const auto cached = glyphs.find(code); cached != glyphs.end()) return cached->second;
    return glyphs.emplace(code, RenderGlyph(code)).first->second;
}

YGlyph YFont::RenderGlyph(char16_t code) const {
    return face ? face->Render(code, metrics.ascent) : YGlyph{};
}

void YFont::FreeGlyphs() {
    glyphs.clear();
}

const YFontDescriptor& YFont::FindSystemFont(const YString& family, YFontStyle wanted, bool anyStyle) {
    return FontList::Installed().Find(family, wanted, anyStyle);
}

void YFont::ReScanSystemFonts() {
    FontList::Installed();
}

}  // namespace ondrima
