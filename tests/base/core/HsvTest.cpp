/*
 * Compares colour conversions in both directions with fixed results, with hue, saturation and
 * value as bytes or, towards RGB, as fractions. The red, green and blue channels are replaced
 * while alpha is kept.
 */
#include "base/core/Hsv.h"

#include <gtest/gtest.h>

#include "support/common/Printers.h"

namespace ondrima {
namespace {

TEST(Hsv, OfPrimariesAndGreys) {
    const std::pair<std::uint32_t, Hsv> cases[] = {
        {0xFF0000, {0, 255, 255}},   {0x00FF00, {85, 255, 255}},  {0x0000FF, {170, 255, 255}},
        {0xFF00FF, {214, 255, 255}}, {0x40C080, {106, 170, 192}}, {0x505050, {0, 0, 80}},
    };
    for (const auto& [rgb, hsv] : cases) EXPECT_EQ(RGBToHSV(YColor::FromArgb(rgb)), hsv) << std::hex << rgb;
}

TEST(Hsv, BytesGoAroundTheSixSectorsAndKeepAlpha) {
    // A full turn is 256 steps: 64 * 6 / 256 is 1.5, halfway through the second sector, where red
    // has fallen to 0x7F.
    const std::pair<Hsv, std::uint32_t> cases[] = {
        {{0, 255, 255}, 0xFF0000},   {{64, 255, 255}, 0x7FFF00},  {{96, 255, 255}, 0x00FF40},
        {{160, 255, 255}, 0x003FFF}, {{192, 255, 255}, 0x8000FF}, {{224, 128, 200}, 0xC863AF},
        {{99, 0, 80}, 0x505050},
    };
    for (const auto& [hsv, rgb] : cases) {
        YColor color{0, 0, 0, 7};
        HSVToRGB(color, hsv.hue, hsv.saturation, hsv.value);
        EXPECT_EQ(color, YColor::FromArgb(rgb).WithAlpha(7));
    }
}

TEST(Hsv, FractionsRoundExceptForGreys) {
    struct Case {
        float hue, saturation, value;
        std::uint32_t rgb;
    };
    // Half of 255 is 127.5: the first case rounds it up to 0x80, the grey in the last drops the
    // fraction to 0x7F.
    for (const Case c : {Case{0, 1, 0.5f, 0x800000},
                         {0.25f, 1, 1, 0x80FF00},
                         {0.75f, 0.5f, 1, 0xBF80FF},
                         {1, 1, 1, 0xFF0000},
                         {0.3f, 0, 0.5f, 0x7F7F7F}}) {
        YColor color{0, 0, 0, 7};
        HSVToRGBFloat(color, c.hue, c.saturation, c.value);
        EXPECT_EQ(color, YColor::FromArgb(c.rgb).WithAlpha(7));
    }
}

}  // namespace
}  // namespace ondrima
