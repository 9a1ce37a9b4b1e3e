/*
 * Draws small waveforms and compares them with pictures written as text, then checks the decibel
 * scales and the softening filter by number. Waveform renders one channel onto white paper, and
 * Ink turns the result into rows of dark and light pixels.
 */
#include "gui/graphics/AudioImage.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/common/Throws.h"
#include "support/gui/Pictures.h"

namespace ondrima {
namespace {

constexpr YColor kPaper{255, 255, 255, 0};

YBitmap Waveform(const std::vector<float>& samples, YSize size, AudioImageOptions options) {
    YBitmap bitmap = FilledBitmap(size, kPaper);
    const float* channel = samples.data();
    DrawAudioImage({&channel, 1}, samples.size(), bitmap, options);
    return bitmap;
}

/// The dark pixels, a row of text for each row.
std::string Ink(const YBitmap& bitmap) {
    std::string rows;
    for (int y = 0; y < bitmap.GetHeight(); ++y) {
        if (y > 0) rows += ' ';
        for (int x = 0; x < bitmap.GetWidth(); ++x) rows += bitmap.ColorAt(x, y).r < 128 ? '#' : '.';
    }
    return rows;
}

TEST(AudioImage, ShowsManySamplesAsJoinedBarsAndFewAsLines) {
    const std::vector<float> many{0.5f, 0.5f, 9, 1, -0.5f, 0.25f};
    // Both ends of the sample range are inclusive and are cut to the samples that exist, so -7 to
    // 700 draws the same as 0 to 5. Six samples on three columns make the pairs (0.5, 0.5), (9, 1)
    // and (-0.5, 0.25), and 9 is drawn no higher than the top row. A vertical image runs from the
    // bottom up, with the first pair in the last row and positive values to the left.
    const struct {
        std::vector<float> samples;
        YSize size;
        AudioImageOptions options;
        const char* expected;
    } cases[] = {
        {many, {3, 4}, {.last = 5}, ".#. ### #.# ..#"},
        {many, {3, 4}, {.first = -7, .last = 700}, ".#. ### #.# ..#"},
        {many, {4, 3}, {.vertical = true, .last = 5}, ".### ##.. .##."},
        {{-0.5f, 0.25f}, {1, 4}, {.last = 1, .lowest = 0, .scale = YValueScale::Magnitude}, ". . # #"},
        {{0, 1}, {2, 4}, {.last = 1}, ".. .# #. .."},
        {{0.5f}, {3, 4}, {.last = 0}, "... ### ... ..."},
        {{0.5f}, {4, 3}, {.vertical = true, .last = 0}, ".#.. .#.. .#.."},
        {many, {3, 2}, {.last = 5, .lowest = 1}, "... ..."},
        {many, {3, 2}, {.first = 6, .last = 9}, "... ..."},
    };
    for (const auto& [samples, size, options, expected] : cases)
        EXPECT_EQ(Ink(Waveform(samples, size, options)), expected);
    EXPECT_YEXCEPTION(Waveform(many, {}, {}), u"Bitmap is not initialized.");
    Waveform({NAN, INFINITY, -1e38f}, {5, 5}, {.last = 2});  // The sanitizers judge.
}

TEST(AudioImage, ColoursChannelsByTheirIndex) {
    const float high[] = {1, 1}, low[] = {-1, -1};
    const float* channels[] = {high, low};
    YBitmap bitmap = FilledBitmap({1, 8}, kPaper);
    DrawAudioImage(channels, 2, bitmap,
                   {.last = 1, .oddColor = YColor::FromRgb(0, 0, 255), .evenColor = YColor::FromRgb(255, 0, 0)});
    // Channel 0 counts as even and peaks in the top row; channel 1 is odd and reaches the bottom
    // one.
    EXPECT_EQ(bitmap.At(0, 0), YColor::FromRgb(254, 0, 0, 240));
    EXPECT_EQ(bitmap.At(0, 7), YColor::FromRgb(0, 0, 254, 240));
}

TEST(AudioImage, DecibelScalesSpanTheirRange) {
    // The sign is ignored: 0.001 is -60 dB, which leaves a third of a 90 dB range and half of a
    // 120 dB one. At -100 dB, 1e-5 falls below the range and gives exactly zero.
    EXPECT_NEAR(ValueScaleFunction(YValueScale::Decibels90, -0.001), 1 - 60.0 / 90, 1e-12);
    EXPECT_NEAR(ValueScaleFunction(YValueScale::Decibels120, 0.001), 0.5, 1e-12);
    EXPECT_EQ(ValueScaleFunction(YValueScale::Decibels90, 1e-5), 0);
}

TEST(SoftenBitmap, WorksInPlaceAndLeavesTheFrame) {
    YBitmap bitmap({4, 3});
    bitmap.At(0, 1) = {200, 0, 0, 200};
    SoftenBitmap(bitmap, 1);
    EXPECT_EQ(InkBounds(bitmap), (YRect{0, 1, 2, 1}));
    // The row is softened from left to right in place. The pixel at 1 takes about a quarter of
    // 200, and the one at 2 then takes about a quarter of the new 49. Column 3 belongs to the
    // frame and stays blank.
    EXPECT_EQ(bitmap.At(1, 1), (YColor{49, 0, 0, 49}));
    EXPECT_EQ(bitmap.At(2, 1), (YColor{11, 0, 0, 11}));
}

}  // namespace
}  // namespace ondrima
