#include "gui/graphics/raster/RowBlending.h"

#include <emmintrin.h>

#include "gui/graphics/raster/PixelOperators.h"

namespace ondrima {
namespace {

// Opaque fills and Alphablend are most of a skin, so they go four pixels at a time, to the plain operators' bytes.
// A weighted sum of two channels is at most 255 x 255 and so fits a 16-bit lane.

constexpr std::size_t kQuad = 4;

/// Four pixels, each channel in a 16-bit lane of its own.
struct Quad {
    __m128i blueRed;
    __m128i greenAlpha;
};

Quad Spread(__m128i pixels) {
    return {_mm_and_si128(pixels, _mm_set1_epi16(0x00FF)), _mm_srli_epi16(pixels, 8)};
}

Quad Load(const YColor* pixels) {
    return Spread(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels)));
}

/// Mixes `incoming` into four pixels at the effective alphas `a`, which fill both lanes of each pixel.
void MixQuad(YColor* pixels, const Quad& incoming, __m128i a) {
    const auto weightedSum = [](__m128i d, __m128i dWeight, __m128i s, __m128i sWeight) {
        return _mm_add_epi16(_mm_mullo_epi16(d, dWeight), _mm_mullo_epi16(s, sWeight));
    };
    const Quad own = Load(pixels);
    const __m128i blueRed = weightedSum(own.blueRed, _mm_sub_epi16(_mm_set1_epi16(255), a), incoming.blueRed, a);

    // The weights 256 and 0 carry the pixel's own alpha through.
    const __m128i aForGreen = _mm_and_si128(a, _mm_set1_epi32(0xFFFF));
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi32(256 << 16 | 255), aForGreen);
    const __m128i greenAlpha = weightedSum(own.greenAlpha, rest, incoming.greenAlpha, aForGreen);

    const __m128i highBytes = _mm_andnot_si128(_mm_set1_epi16(0x00FF), greenAlpha);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), _mm_or_si128(_mm_srli_epi16(blueRed, 8), highBytes));
}

// These three draw the row's whole quads and return how many pixels that was.

std::size_t StoreQuads(std::span<YColor> row, YColor color) {
    const __m128i quad = _mm_set1_epi32(std::bit_cast<int>(color));
    std::size_t done = 0;
    for (; done + kQuad <= row.size(); done += kQuad) _mm_storeu_si128(reinterpret_cast<__m128i*>(&row[done]), quad);
    return done;
}

std::size_t AlphablendQuads(std::span<YColor> row, YColor color) {
    const Quad incoming = Spread(_mm_set1_epi32(std::bit_cast<int>(color)));
    const __m128i a = _mm_set1_epi16(color.a);
    std::size_t done = 0;
    for (; done + kQuad <= row.size(); done += kQuad) MixQuad(row.data() + done, incoming, a);
    return done;
}

std::size_t AlphablendQuads(std::span<YColor> row, const YColor* source, int alpha) {
    constexpr int kAlphaLanes = _MM_SHUFFLE(3, 3, 1, 1);
    const __m128i factor = _mm_set1_epi16(static_cast<short>(alpha));
    std::size_t done = 0;
    for (; done + kQuad <= row.size(); done += kQuad) {
        const Quad incoming = Load(source + done);
        const __m128i alphas = _mm_shufflehi_epi16(_mm_shufflelo_epi16(incoming.greenAlpha, kAlphaLanes), kAlphaLanes);
        const __m128i a = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(alphas, factor), factor), 8);
        MixQuad(row.data() + done, incoming, a);
    }
    return done;
}

template <YColorOp op>
void BlendColorRow(std::span<YColor> row, YColor color) {
    if constexpr (op == YColorOp::Copy) row = row.subspan(StoreQuads(row, color));
    if constexpr (op == YColorOp::Alphablend) row = row.subspan(AlphablendQuads(row, color));
    for (YColor& pixel : row) BlendPixel<op>(pixel, color, kFullCoverage);
}

template <YColorOp op>
void BlendSourceRow(std::span<YColor> row, const YColor* source, int alpha) {
    std::size_t i = 0;
    if constexpr (op == YColorOp::Alphablend) i = AlphablendQuads(row, source, alpha);
    for (; i < row.size(); ++i) BlendSourcePixel<op>(row[i], source[i], alpha);
}

}  // namespace

SourceRowBlender SourceRowBlenderFor(YColorOp op) {
    SourceRowBlender blender = nullptr;
    WithOperator(op, [&]<YColorOp chosen>() { blender = BlendSourceRow<chosen>; });
    return blender;
}

Brush::Brush(const PixelView& target, YColor color, YColorOp op) : target(target), color(color) {
    WithOperator(op, [&]<YColorOp chosen>() { blendRow = BlendColorRow<chosen>; });
}

void Brush::Fill(const YRect& rect) const {
    const YRect area = rect.Intersection(target.clip);
    if (!blendRow || area.IsEmpty()) return;
    for (int y = area.top; y <= area.bottom; ++y) blendRow(target.Row(area.left, y, area.Width()), color);
}

}  // namespace ondrima
