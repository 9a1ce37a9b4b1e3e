// One texture over a whole editor, in each of the ways that a style can paint it. A full repaint has 8 ms, and lays
// about three such backgrounds on top of each other.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/styles/ImageSet.h"

namespace ondrima {
namespace {

constexpr YColor kOpaque = YColor::FromRgb(230, 225, 210);
constexpr YColor kTranslucent = kOpaque.WithAlpha(180);

ImageSet ColorRectangle(YColor color, int gradient, int cornerSize) {
    ImageSet set;
    set.color = set.rectangleColor = color;
    set.gradient = gradient;
    set.cornerSize = cornerSize;
    return set;
}

ImageSet NinePartLayer(YBitmapFill fill) {
    Image layer;
    layer.layout = {{8, 8}, fill, fill, fill};
    layer.bitmap.Create({48, 48});
    std::ranges::fill(layer.bitmap.Pixels(), kTranslucent);
    ImageSet set;
    set.images.push_back(layer);
    return set;
}

void Texture(benchmark::State& state, const ImageSet& set) {
    YBitmap editor({550, 400});
    YDrawerToYBitmap drawer(editor);
    for (auto _ : state) {
        DrawImageSet(set, drawer, editor.GetBounds(), 255);
        benchmark::ClobberMemory();
    }
}

BENCHMARK_CAPTURE(Texture, Flat, ColorRectangle(kOpaque, 0, 0));
BENCHMARK_CAPTURE(Texture, Translucent, ColorRectangle(kTranslucent, 0, 0));
BENCHMARK_CAPTURE(Texture, Gradient, ColorRectangle(kTranslucent, 16, 0));
BENCHMARK_CAPTURE(Texture, Rounded, ColorRectangle(kTranslucent, 0, 6));
BENCHMARK_CAPTURE(Texture, Tiled, NinePartLayer(YBitmapFill::Pattern));
BENCHMARK_CAPTURE(Texture, Stretched, NinePartLayer(YBitmapFill::Stretch));

}  // namespace
}  // namespace ondrima
