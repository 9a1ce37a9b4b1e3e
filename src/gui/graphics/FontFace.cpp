#include "gui/graphics/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftbitmap.h>

#include <algorithm>
#include <vector>

#include "base/core/Guarded.h"
#include "base/streams/InvalidFile.h"
#include "base/streams/YStdFileStream.h"

namespace ondrima {
namespace {

constexpr int kUnitsPerPixel = 64;  // FreeType's 26.6 numbers.
constexpr FT_Fixed kOne = 0x10000;  // And its 16.16 ones.
constexpr FT_Fixed kQuarter = kOne / 4;

// The auto-hinter aligns the glyphs to the pixels vertically only. Its full mode moves their stems sideways too and
// gives each a width of its own that squeezes the letters of small text together, so that a space of two pixels
// hardly parts two words any more.
constexpr FT_Int32 kRenderFlags = FT_LOAD_RENDER | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_LIGHT;

int ToPixels(FT_Pos units) {
    return SaturatingInt(std::int64_t{units / kUnitsPerPixel});
}

int ToNearestPixels(FT_Pos units) {
    return SaturatingInt((std::int64_t{units} + kUnitsPerPixel / 2) / kUnitsPerPixel);
}

// A space of two pixels, the nearest to the design at 80 % of the default size, leaves a single clear column between
// some words of semibold text there.
constexpr int kLeastBlankWidth = 3;

YString FromNarrowOrNull(const char* text) {
    return text ? YString::FromNarrow(text) : YString();
}

[[noreturn]] void ThrowUnusableFont(FT_Error error) {
    ThrowInvalidFile(error == FT_Err_Unknown_File_Format ? u"Unknown font file format." : u"Invalid font file format.");
}

/// FreeType's way to read a file. It would open a path by itself, but only one that can be spelled in 8 bits.
unsigned long ReadFontFile(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    if (count == 0) return offset > stream->size;  // A seek, for which 0 means success.
    return Guarded("FontFace::ReadFontFile", 0, [&] {
        YStream& file = *static_cast<YStream*>(stream->descriptor.pointer);
        file.Seek(offset, SeekOrigin::Start);
        return file.Read(buffer, SaturatingInt(static_cast<std::int64_t>(count)));
    });
}

/// A glyph's pixels at one byte each, whatever their depth in the font.
class GreyBitmap {
public:
    GreyBitmap(FT_Library library, const FT_Bitmap& source) : library(library) {
        FT_Bitmap_Init(&bitmap);
        converted = FT_Bitmap_Convert(library, &source, &bitmap, 1) == 0;
    }
    GreyBitmap(const GreyBitmap&) = delete;
    GreyBitmap& operator=(const GreyBitmap&) = delete;
    ~GreyBitmap() { FT_Bitmap_Done(library, &bitmap); }

    /// Null when there are no pixels.
    std::unique_ptr<YAlphaMask> ToMask() const {
        const YSize size{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
        if (!converted || size.IsEmpty()) return nullptr;
        const int fullLevel = std::max(bitmap.num_grays - 1, 1);
        auto mask = std::make_unique<YAlphaMask>(size);
        for (int y = 0; y < size.height; ++y) {
            const std::ptrdiff_t rowIndex =
                bitmap.pitch < 0 ? y - (size.height - 1) : y;  // Negative: bottom row first.
            const unsigned char* row = bitmap.buffer + rowIndex * bitmap.pitch;
            for (int x = 0; x < size.width; ++x) mask->SetCoverage(x, y, row[x] * 255 / fullLevel);
        }
        mask->BuildRuns();
        return mask;
    }

private:
    FT_Library library;
    FT_Bitmap bitmap;
    bool converted;
};

}  // namespace

struct FontFace::State {
    State() {
        if (const FT_Error error = FT_Init_FreeType(&library)) ThrowUnusableFont(error);
    }
    ~State() { FT_Done_FreeType(library); }  // This closes the face too.

    void Open(const FT_Open_Args& source) {
        if (const FT_Error error = FT_Open_Face(library, &source, 0, &face)) ThrowUnusableFont(error);
    }

    // The face goes on reading from one of these.
    std::vector<std::uint8_t> data;
    YStdFileStream file;
    FT_StreamRec fileReader{};

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

FontFace::FontFace(const YString& path) : state(std::make_unique<State>()) {
    try {
        state->file.Open(path, FileMode::Read);
        state->fileReader.size = SaturatingInt(state->file.GetSize());
    } catch (const YException&) {
        ThrowUnusableFont(FT_Err_Cannot_Open_Resource);
    }
    state->fileReader.descriptor.pointer = static_cast<YStream*>(&state->file);
    state->fileReader.read = ReadFontFile;
    state->Open({.flags = FT_OPEN_STREAM, .stream = &state->fileReader});
}

FontFace::FontFace(std::span<const std::uint8_t> data) : state(std::make_unique<State>()) {
    state->data.assign(data.begin(), data.end());
    state->Open(
        {.flags = FT_OPEN_MEMORY, .memory_base = state->data.data(), .memory_size = static_cast<FT_Long>(data.size())});
}

FontFace::~FontFace() = default;

YString FontFace::GetFamilyName() const {
    return FromNarrowOrNull(state->face->family_name);
}

YString FontFace::GetStyleName() const {
    return FromNarrowOrNull(state->face->style_name);
}

YFontStyle FontFace::GetStyle() const {
    const FT_Long flags = state->face->style_flags;
    return {.bold = (flags & FT_STYLE_FLAG_BOLD) != 0, .italic = (flags & FT_STYLE_FLAG_ITALIC) != 0};
}

std::optional<YFontMetrics> FontFace::SetSize(double height, double width) {
    const FT_Face face = state->face;
    const FT_Error error = height >= 0 && width >= 0 ? FT_Set_Char_Size(face, SaturatingInt(width * kUnitsPerPixel),
                                                                        SaturatingInt(height * kUnitsPerPixel), 0, 0)
                                                     : FT_Set_Pixel_Sizes(face, SaturatingInt<FT_UInt>(-width),
                                                                          SaturatingInt<FT_UInt>(-height));
    if (error || face->size->metrics.height <= 0) return std::nullopt;

    const FT_Size_Metrics& metrics = face->size->metrics;
    const int ascent = ToPixels(metrics.ascender);
    const int descent = -ToPixels(metrics.descender);
    return YFontMetrics{ascent, descent, std::max(SaturatingSum(ascent, descent), ToPixels(metrics.height))};
}

void FontFace::Synthesize(YFontStyle style) {
    FT_Matrix matrix{.xx = style.bold ? kOne + kQuarter : kOne, .xy = style.italic ? kQuarter : 0, .yx = 0, .yy = kOne};
    FT_Set_Transform(state->face, &matrix, nullptr);
}

YGlyph FontFace::Render(char16_t code, int ascent) {
    if (FT_Load_Char(state->face, code, kRenderFlags)) return {};
    const FT_GlyphSlotRec& slot = *state->face->glyph;
    YGlyph glyph{.advance = {ToPixels(slot.advance.x), ToPixels(slot.advance.y)},
                 .offset = {slot.bitmap_left, SaturatingDifference(ascent, slot.bitmap_top)},
                 .mask = GreyBitmap(state->library, slot.bitmap).ToMask()};
    if (!glyph.mask) glyph.advance.x = BlankWidth(code).value_or(glyph.advance.x);
    return glyph;
}

std::optional<int> FontFace::BlankWidth(char16_t code) {
    if (FT_Load_Char(state->face, code, FT_LOAD_NO_HINTING)) return std::nullopt;
    const FT_Pos units = state->face->glyph->advance.x;
    return units > 0 ? std::max(kLeastBlankWidth, ToNearestPixels(units)) : 0;
}

}  // namespace ondrima
