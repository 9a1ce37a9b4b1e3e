/*
 * Draws scaled or repeated bitmaps by treating the two directions as independent axes. Each axis
 * type cuts a Request down to the visible target pixels and then maps such a pixel to a source
 * position; the three kernels differ only in which type they pass to Stretch for each direction.
 * Stretch turns the positions into taps, mixes up to four source pixels per target pixel into a
 * small buffer, and hands that buffer to the row blender for the operation. SourceAt relies on
 * Clip having succeeded, as the ranges it uses are the clipped ones.
 */
#include "gui/graphics/raster/StretchTransfer.h"

#include <array>
#include <optional>

#include "gui/graphics/raster/Offsets.h"
#include "gui/graphics/raster/PixelOperators.h"
#include "gui/graphics/raster/RowBlending.h"

namespace ondrima {
namespace {

/// One axis of a rectangle, both ends included.
struct Range {
    int first;
    int last;
};

/// One axis of a transfer as it was asked for.
struct Request {
    Range destination;
    Range clip;
    Range source;
    int sourceLength;

    // Turning inverted ranges away here lets Clip count on a step that is not negative.
    bool IsEmpty() const { return destination.first > destination.last || source.first > source.last; }
};

/// An axis along which the source is scaled. Positions come from a product, so that no error piles up along a row.
struct ScaledAxis {
    Range visible;
    // Source position of visible.first, after all clipping.
    float start;
    float step;

    float SourceAt(int pixel) const { return start + static_cast<float>(pixel - visible.first) * step; }

    static std::optional<ScaledAxis> Clip(const Request& request) {
        if (request.IsEmpty()) return std::nullopt;
        auto [first, last] = request.destination;
        auto start = static_cast<float>(request.source.first);
        auto end = static_cast<float>(request.source.last);
        // Ends map onto ends: a destination of 0 to 9 from source 0 to 3 gets a step of 3/9, so
        // pixel 9 lands on source 3. A single destination pixel would divide by zero and takes
        // step 0, which shows the first source pixel.
        const float step = first == last ? 0 : (end - start) / static_cast<float>(Offset(first, last));
        const float pixelsPerStep = step == 0 ? 0 : 1 / step;

        // Moving the first pixel has to move the start with it, or the picture would shift: with a
        // step of 1/3, cutting 3 pixels off the left starts at source 1.
        if (first < request.clip.first) {
            start += static_cast<float>(Offset(first, request.clip.first)) * step;
            first = request.clip.first;
        }
        // Pixels before the source are skipped. The product is negative, so subtracting it moves
        // first forward: a start of -2 at step 0.5 skips 4 pixels.
        if (start < 0) {
            first = SaturatingDifference(first, SaturatingInt(start * pixelsPerStep));
            start = 0;
        }
        if (last > request.clip.last) {
            end -= static_cast<float>(Offset(request.clip.last, last)) * step;
            last = request.clip.last;
        }
        // Ends the range at the last source pixel: source 0 to 7 on destination 0 to 7, with only
        // 4 pixels there, leaves 0 to 3.
        if (end >= static_cast<float>(request.sourceLength)) {
            const float available = static_cast<float>(request.sourceLength - 1) - start;
            last = std::min(last, SaturatingSum(first, SaturatingInt(available * pixelsPerStep)));
        }
        if (last < first) return std::nullopt;
        return ScaledAxis{{first, last}, start, step};
    }
};

/// An axis along which the source repeats, counted from the unclipped destination.
struct RepeatedAxis {
    Range visible;
    Range source;
    int origin;

    float SourceAt(int pixel) const {
        // The period is the length of the source part after it was cut to the bitmap. With source
        // 2 to 4 and origin 10, pixel 15 is 5 along, phase 2, and reads source 4.
        return static_cast<float>(source.first + PhaseInPeriod(pixel, origin, source.last - source.first + 1));
    }

    static std::optional<RepeatedAxis> Clip(const Request& request) {
        const Range visible{std::max(request.destination.first, request.clip.first),
                            std::min(request.destination.last, request.clip.last)};
        const Range source{std::max(request.source.first, 0), std::min(request.source.last, request.sourceLength - 1)};
        if (visible.last < visible.first || source.last < source.first) return std::nullopt;
        return RepeatedAxis{visible, source, request.destination.first};
    }
};

/// The first of the two pixels that a position lies between, and the weight of the second.
struct Tap {
    int index;
    std::uint8_t weight;
};

Tap TapAt(float position, int length) {
    // Stopping at length - 2 leaves a second pixel to read even at the end: position 3 of 4 gives
    // index 2 with weight 255. A length of 1 gives index 0.
    const int index = std::clamp(SaturatingInt(position), 0, std::max(length - 2, 0));
    return {index, static_cast<std::uint8_t>(SaturatingInt((position - static_cast<float>(index)) * 255))};
}

inline YColor Sample(const ConstPixelView& source, Tap x, Tap y) {
    const auto across = [&](int row) {
        const YColor* pixels = &source.At(x.index, row);
        return source.width > 1 ? MixColors(pixels[0], pixels[1], x.weight) : pixels[0];
    };
    // A source one row high has no row below, so its own pixel stands in.
    const YColor lower = source.height > 1 ? across(y.index + 1) : source.At(x.index, y.index);
    return MixColors(across(y.index), lower, y.weight);
}

/// Works in bands of columns, so that the taps of a band are found once for all its rows and nothing is allocated.
template <typename XAxis, typename YAxis>
void Stretch(const PixelView& target, const YRect& destination, ConstPixelView source, const YRect& from, int alpha,
             YColorOp op) {
    const YRect& clip = target.clip;
    const auto columns = XAxis::Clip(
        {{destination.left, destination.right}, {clip.left, clip.right}, {from.left, from.right}, source.width});
    const auto rows = YAxis::Clip(
        {{destination.top, destination.bottom}, {clip.top, clip.bottom}, {from.top, from.bottom}, source.height});
    const SourceRowBlender blendRow = SourceRowBlenderFor(op);
    // The check for an empty source is needed besides the axes: a scaled axis with step 0 can pass
    // Clip at length 0, and TapAt would still give index 0.
    if (!columns || !rows || !blendRow || source.Bounds().IsEmpty()) return;

    constexpr int kBandWidth = 256;
    std::array<Tap, kBandWidth> taps;
    std::array<YColor, kBandWidth> samples;
    for (int left = columns->visible.first; left <= columns->visible.last; left += kBandWidth) {
        // The last band may be narrower: 600 columns go as 256, 256 and 88.
        const int count = std::min(kBandWidth, columns->visible.last - left + 1);
        for (int i = 0; i < count; ++i) taps[i] = TapAt(columns->SourceAt(left + i), source.width);
        for (int y = rows->visible.first; y <= rows->visible.last; ++y) {
            const Tap rowTap = TapAt(rows->SourceAt(y), source.height);
            for (int i = 0; i < count; ++i) samples[i] = Sample(source, taps[i], rowTap);
            // Both visible ranges were cut to the clip, so the row needs no further clipping.
            blendRow(target.Row(left, y, count), samples.data(), alpha);
        }
    }
}

}  // namespace

YColor BitmapSampleBilinear(ConstPixelView source, float x, float y) {
    return Sample(source, TapAt(x, source.width), TapAt(y, source.height));
}

void StretchBltKernel(const PixelView& target, const YRect& destination, ConstPixelView source, const YRect& from,
                      std::uint8_t alpha, YColorOp op) {
    Stretch<ScaledAxis, ScaledAxis>(target, destination, source, from, alpha, op);
}

void StretchBltHKernel(const PixelView& target, const YRect& destination, ConstPixelView source, const YRect& from,
                       std::uint8_t alpha, YColorOp op) {
    Stretch<ScaledAxis, RepeatedAxis>(target, destination, source, from, alpha, op);
}

void StretchBltVKernel(const PixelView& target, const YRect& destination, ConstPixelView source, const YRect& from,
                       std::uint8_t alpha, YColorOp op) {
    Stretch<RepeatedAxis, ScaledAxis>(target, destination, source, from, alpha, op);
}

}  // namespace ondrima
