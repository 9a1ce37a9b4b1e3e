/*
 * Draws small pictures in memory. CreateWaveIcon starts from transparent pixels, lays an area in
 * the inverse colour between a sampled curve and its zero row, and strokes the curve over it; the
 * signal and step icons are this with other samples, sizes and scales. CreateModeImage paints
 * either a sine or a set of bars into a fixed square and passes the result on as an alpha mask.
 */
#include "editor/generator/WaveIcons.h"

#include <algorithm>
#include <numbers>

#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/YAlphaMask.h"
#include "gui/graphics/YDrawerToYBitmap.h"

namespace ondrima {
namespace {

constexpr int kModeImageSide = 32;
constexpr YColor kCovered = YColor::FromRgb(255, 255, 255);

/// A value of 1 lies `height` rows above `zeroRow`.
YBitmap CreateWaveIcon(std::span<const float> wave, YSize size, int zeroRow, float height, YColor color) {
    YBitmap icon(size);
    std::ranges::fill(icon.Pixels(), color.WithAlpha(0));
    YDrawerToYBitmap drawer(icon);
    // Scales the column to a sample: with 100 samples and 54 columns, column 53 reads 5300 / 54 =
    // 98. The wave must not be empty.
    const auto heightAt = [&](int x) { return height * wave[x * wave.size() / size.width]; };
    const auto pointAt = [&](int x) { return YPointF{static_cast<double>(x), zeroRow - heightAt(x)}; };

    for (int x = 0; x < size.width; ++x) {
        // A negative value ends below the zero row: -0.5 at height 12 and zero row 12 gives rows
        // 18 to 12, which Normalized turns round.
        const YRect column{x, zeroRow - static_cast<int>(heightAt(x)), x, zeroRow};
        drawer.FillRectangle(column.Normalized(), Inverted(color), YColorOp::Overlay);
    }
    drawer.MoveToF(pointAt(0));
    for (int x = 1; x < size.width; ++x) drawer.LineToF(pointAt(x), color.WithAlpha(255), YColorOp::Overlay);
    return icon;
}

/// A stroke of even width, with soft edges: each pixel is covered by how near it is to the curve.
void DrawSine(YBitmap& image) {
    constexpr int kSamples = 200;
    constexpr double kHalfWidth = 1.1;
    for (int sample = 0; sample <= kSamples; ++sample) {
        const double turn = static_cast<double>(sample) / kSamples;
        const YPointF pen{3.5 + 24 * turn, 15.5 - 10 * std::sin(2 * std::numbers::pi * turn)};
        // The pen stays within 3.5 to 27.5 across and 5.5 to 25.5 down, so the pixels visited span
        // 2 to 29 and 4 to 27, and need no bounds check in a square of 32.
        for (int y = static_cast<int>(pen.y) - 1; y <= pen.y + 2; ++y) {
            for (int x = static_cast<int>(pen.x) - 1; x <= pen.x + 2; ++x) {
                const double coverage = Limited(kHalfWidth + 0.5 - std::hypot(x - pen.x, y - pen.y), 0.0, 1.0);
                // Neighbouring samples reach the same pixels; the maximum keeps their overlap from
                // hardening the soft edge. Alpha can only rise here, so the image must start out
                // transparent.
                image.At(x, y).a = std::max(image.At(x, y).a, static_cast<std::uint8_t>(255 * coverage));
            }
        }
    }
}

void DrawSpectrum(YBitmap& image) {
    constexpr int kFloor = 26;
    YDrawerToYBitmap drawer(image);
    int left = 4;
    for (const int height : {21, 11, 15, 7, 4}) {
        drawer.FillRectangle({left, kFloor - height, left + 2, kFloor}, kCovered, YColorOp::Copy);
        left += 5;
    }
}

}  // namespace

YBitmap CreateSignalShapeIcon(int index, YColor color) {
    // Values from -1 to 1 fill the 25 rows exactly: 12 - 12 = 0 at the top and 12 + 12 = 24 at the
    // bottom.
    return CreateWaveIcon(GetSignalShape(index), {54, 25}, 12, 12, color);
}

YBitmap CreateStepTypeIcon(int type, YColor color) {
    return CreateWaveIcon(GetStepShape(type), {32, 32}, 31, 32, color);
}

void CreateModeImage(YAlphaMask& mask, SignalGeneratorMode mode) {
    YBitmap image({kModeImageSide, kModeImageSide});
    (mode == SignalGeneratorMode::Normal ? DrawSine : DrawSpectrum)(image);
    image.ExtractAlphaMask(mask);
}

}  // namespace ondrima
