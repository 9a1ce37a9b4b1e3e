// The kernels that a window's repaint spends its time in. Alphablend should take at most twice as long as pixman's
// OVER.

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <memory>
#include <random>
#include <vector>

#include "gui/graphics/raster/BlockTransfer.h"
#include "gui/graphics/raster/Rectangles.h"
#include "gui/graphics/raster/StretchTransfer.h"

namespace ondrima {
namespace {

// Times single raster kernels on an area of 800 by 500 pixels, with pixman's OVER beside the
// blended transfer and the blended fill. Each benchmark builds its images before the clock starts
// and hands its painting to one shared loop. The target is not restored between rounds, so each
// painting lands on the result of the last.
constexpr int kWidth = 800;
constexpr int kHeight = 500;
constexpr YRect kWhole = YRect::FromSize({kWidth, kHeight});

using PixmanImage = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

/// A window's worth of translucent pixels.
class Noise {
public:
    Noise() : pixels(kWidth * kHeight) {
        // The generator keeps its default seed, so every instance starts with the same pixels and
        // runs can be compared.
        std::mt19937 random;
        for (YColor& pixel : pixels) pixel = YColor::FromArgb(random());
    }

    PixelView View() { return {pixels.data(), kWidth, kHeight}; }
    PixmanImage ForPixman() {
        auto* words = reinterpret_cast<std::uint32_t*>(pixels.data());
        // The image borrows the pixels instead of copying them, so this object must outlive it.
        // The stride is in bytes: 800 * 4 = 3200.
        return {pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, words, kWidth * 4), pixman_image_unref};
    }

private:
    std::vector<YColor> pixels;
};

template <typename Paint>
void Measure(benchmark::State& state, Paint paint) {
    for (auto _ : state) {
        paint();
        benchmark::ClobberMemory();
    }
    // Counts 400000 pixels a round, which gives a rate per pixel.
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void MeasurePixmanOver(benchmark::State& state, const PixmanImage& source) {
    Noise pixels;
    // Declared after the pixels, so that it is released before them.
    const PixmanImage target = pixels.ForPixman();
    Measure(state, [&] {
        pixman_image_composite32(PIXMAN_OP_OVER, source.get(), nullptr, target.get(), 0, 0, 0, 0, 0, 0, kWidth,
                                 kHeight);
    });
}

void AlphablendTransfer(benchmark::State& state) {
    Noise target, source;
    Measure(state, [&] { BitBltKernel(target.View(), kWhole, source.View(), {}, 255, YColorOp::Alphablend); });
}
BENCHMARK(AlphablendTransfer);

/// The fill under a curve, at its tallest.
void GradientColumns(benchmark::State& state) {
    Noise target;
    Measure(state, [&] {
        // The edges of a rectangle are inclusive, so x to x is a column one pixel wide, and a
        // round makes 800 separate calls.
        for (int x = 0; x < kWidth; ++x) {
            FillRectangleGradientKernel(target.View(), {x, 0, x, kHeight - 1}, YColor::FromArgb(0x64204080),
                                        YColor::FromArgb(0x64000000), GradientDirection::Vertical,
                                        YColorOp::Alphablend);
        }
    });
}
BENCHMARK(GradientColumns);

void PixmanOverTransfer(benchmark::State& state) {
    Noise source;
    MeasurePixmanOver(state, source.ForPixman());
}
BENCHMARK(PixmanOverTransfer);

void AlphablendFill(benchmark::State& state) {
    Noise target;
    Measure(state, [&] { FillRectangleKernel(target.View(), kWhole, {32, 64, 96, 128}, YColorOp::Alphablend); });
}
BENCHMARK(AlphablendFill);

void PixmanOverFill(benchmark::State& state) {
    // Pixman takes 16-bit channels already multiplied by alpha: 0x3000 / 0x8000 = 0.375 = 96 /
    // 256, so this matches the 96, 64 and 32 at half alpha of AlphablendFill.
    const pixman_color_t color{0x3000, 0x2000, 0x1000, 0x8000};
    MeasurePixmanOver(state, {pixman_image_create_solid_fill(&color), pixman_image_unref});
}
BENCHMARK(PixmanOverFill);

void OpaqueFill(benchmark::State& state) {
    Noise target;
    Measure(state, [&] { FillRectangleKernel(target.View(), kWhole, {32, 64, 96, 255}, YColorOp::Alphablend); });
}
BENCHMARK(OpaqueFill);

void AlphablendStretch(benchmark::State& state) {
    Noise target, source;
    Measure(state, [&] {
        // Enlarges 64 by 64 pixels 12.5 times across and about 7.8 times down.
        StretchBltKernel(target.View(), kWhole, source.View(), {0, 0, 63, 63}, 255, YColorOp::Alphablend);
    });
}
BENCHMARK(AlphablendStretch);

}  // namespace
}  // namespace ondrima
