#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <random>
#include <vector>

#include "gui/graphics/raster/PixelView.h"
#include "gui/graphics/raster/YColorOp.h"
#include "support/common/Printers.h"

namespace ondrima {

using Grid = std::vector<std::vector<int>>;

constexpr YColor Grey(int level, int alpha = 255) {
    return YColor::FromRgb(level, level, level, alpha);
}

/// Pixels in a block of exactly their size, so that the sanitizer sees any step outside.
struct Canvas {
    YSize size;
    std::vector<YColor> pixels;
    YRect clip = YRect::FromSize(size);

    explicit Canvas(YSize size, YColor fill = {}) : size(size), pixels(size.width * size.height, fill) {}

    /// Opaque pixels of the given grey levels.
    static Canvas OfLevels(const Grid& levels) {
        Canvas canvas({static_cast<int>(levels[0].size()), static_cast<int>(levels.size())});
        auto pixel = canvas.pixels.begin();
        for (const auto& row : levels)
            for (const int level : row) *pixel++ = Grey(level);
        return canvas;
    }

    static Canvas OfNoise(YSize size, std::mt19937& random) {
        Canvas canvas(size);
        for (YColor& pixel : canvas.pixels) pixel = YColor::FromArgb(random());
        return canvas;
    }

    PixelView View() { return {pixels.data(), size.width, size.height, clip}; }

    Grid Channel(std::uint8_t YColor::*channel) const {
        Grid grid(size.height);
        for (std::size_t i = 0; i < pixels.size(); ++i) grid[i / size.width].push_back(pixels[i].*channel);
        return grid;
    }
    Grid Blue() const { return Channel(&YColor::b); }
};

using Shape = std::function<void(const PixelView&, YColor, YColorOp)>;

/// Marks the pixels that a shape leaves out.
inline constexpr int no = -1;

/// The coverage that each pixel got last.
inline Grid Coverages(YSize size, const Shape& shape) {
    Canvas canvas(size);
    shape(canvas.View(), Grey(255), YColorOp::Copy);
    Grid grid = canvas.Channel(&YColor::a);
    for (std::size_t i = 0; i < canvas.pixels.size(); ++i)
        if (canvas.pixels[i].b == 0) grid[i / size.width][i % size.width] = no;
    return grid;
}

/// How often each pixel went through the operation.
inline Grid Visits(YSize size, const Shape& shape) {
    Canvas canvas(size);
    shape(canvas.View(), Grey(1), YColorOp::AddAndOverflow);
    return canvas.Blue();
}

inline int Sum(const Grid& grid) {
    int sum = 0;
    for (const auto& row : grid) sum = std::accumulate(row.begin(), row.end(), sum);
    return sum;
}

inline PixelView Clipped(PixelView view, const YRect& clip) {
    view.clip = clip;
    return view;
}

}  // namespace ondrima
