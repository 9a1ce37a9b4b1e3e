/*
 * Serves drawing code from arrays that are indexed by the numbers of the style enums. The
 * overridden getters read the same public tables that a test writes to, directly or through Font
 * and Metric, so a change shows at the next query. Nothing is cached or derived, except that sizes
 * are multiplied by the two scales when asked for.
 */
#pragma once

#include <algorithm>
#include <array>

#include "gui/graphics/YBitmap.h"
#include "gui/graphics/YDrawerStyle.h"
#include "support/gui/FixedAdvanceFont.h"

namespace ondrima {

/// A style of plain tables, which a test may change. At first all fonts are 6 x 10 pixels a character, icons are grey
/// squares of 16 pixels and bitmaps of 32, and all metrics but the two alphas are 0. Colours ignore the state.
class FakeDrawerStyle : public YDrawerStyle {
public:
    FakeDrawerStyle() {
        icons.fill(GreySquare(16));
        bitmaps.fill(GreySquare(32));
        Metric(YStyleMetric::AlphaEnabled) = 255;
        Metric(YStyleMetric::AlphaDisabled) = 100;
    }

    // The tables are read with at(), so a number outside of one throws std::out_of_range.
    FixedAdvanceFont& Font(YStdFont font) { return fonts.at(static_cast<int>(font)); }
    int& Metric(YStyleMetric metric) { return metrics.at(static_cast<int>(metric)); }

    const YBitmap& GetStdIcon(YStdIcon icon) const override { return icons.at(static_cast<int>(icon)); }
    const YBitmap& GetStdBitmap(YStdBitmap bitmap) const override { return bitmaps.at(static_cast<int>(bitmap)); }
    const YFont& GetStdFont(YStdFont font) const override { return fonts.at(static_cast<int>(font)); }
    YColor GetColor(YStdColor color, YDrawState) const override { return colors.at(static_cast<int>(color)); }
    int GetMetric(YStyleMetric metric) const override { return metrics.at(static_cast<int>(metric)); }
    // The product is worked out as a double before it becomes an int: 10 at a scale of 1.5 gives
    // 15.
    int ScaleX(int size) const override { return SaturatingInt(size * scaleX); }
    int ScaleY(int size) const override { return SaturatingInt(size * scaleY); }

    std::array<YBitmap, kStdIconCount> icons;
    std::array<YBitmap, kStdBitmapCount> bitmaps;
    std::array<FixedAdvanceFont, kStdFontCount> fonts;
    // The order is that of the numbers of YStdColor; entries past these eight would be default
    // colours.
    std::array<YColor, kStdColorCount> colors{YColor::FromRgb(0, 0, 0),     YColor::FromRgb(60, 60, 60),
                                              YColor::FromRgb(255, 160, 0), YColor::FromRgb(220, 220, 220),
                                              YColor::FromRgb(30, 30, 30),  YColor::FromRgb(255, 0, 0),
                                              YColor::FromRgb(0, 255, 0),   YColor::FromRgb(0, 0, 255)};
    // The braces zero the whole table; the constructor then sets the alphas.
    std::array<int, kStyleMetricCount> metrics{};
    double scaleX = 1;
    double scaleY = 1;

private:
    static YBitmap GreySquare(int side) {
        YBitmap square({side, side});
        std::ranges::fill(square.Pixels(), YColor::FromRgb(128, 128, 128));
        return square;
    }
};

}  // namespace ondrima
