/*
 * Draws the wave form of one or more channels into a bitmap. DrawAudioImage limits the range of
 * samples and gives each channel a WavePainter, which draws bars when there are more samples than
 * pixels and joins the samples with lines otherwise. Samples pass through ValueScaleFunction on
 * their way to a pixel level. Later channels are drawn over earlier ones, and the whole bitmap is
 * softened once at the end, together with whatever it held before.
 */
#include "gui/graphics/AudioImage.h"

#include <algorithm>
#include <cmath>

#include "base/core/YException.h"
#include "gui/graphics/raster/Lines.h"
#include "gui/graphics/raster/PixelOperators.h"
#include "gui/graphics/raster/Rectangles.h"

namespace ondrima {
namespace {

constexpr std::uint8_t kWaveAlpha = 240;
constexpr float kSoftening = 0.2f;

// Maps full scale to 1 and the floor to about 0. With 90 decibels, 0.1 gives 20 * -1 / 90 + 1,
// about 0.78. The test against the floor also keeps zero away from the logarithm.
double DecibelScale(double sample, double floor, double decibels) {
    return std::abs(sample) < floor ? 0 : 20 * std::log10(std::abs(sample)) * (1 / decibels) + 1;
}

void SetAlpha(const PixelView& view, const YRect& rect, std::uint8_t alpha) {
    // The ends of a span may come in either order, and right and bottom belong to the area.
    // Clipping keeps At inside the view.
    const YRect area = rect.Normalized().Intersection(view.clip);
    if (area.IsEmpty()) return;
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x) view.At(x, y).a = alpha;
}

/// Draws one channel. It thinks in times and levels, both in pixels, whichever way the image lies.
class WavePainter {
public:
    WavePainter(YBitmap& bitmap, const AudioImageOptions& options, YColor color)
        : bitmap(bitmap),
          options(options),
          color(color),
          times(options.vertical ? bitmap.GetHeight() : bitmap.GetWidth()),
          levels(options.vertical ? bitmap.GetWidth() : bitmap.GetHeight()) {}

    // Needs at least one sample. On 500 pixels, 501 samples become bars, and 2 to 500 become
    // lines; a single one becomes a level line across the image.
    void Draw(std::span<const float> samples) {
        if (std::ssize(samples) > times) return DrawBars(samples);
        if (samples.size() > 1) return DrawLines(samples);
        const int level = LevelOf(samples.front());
        BitmapLineTo(bitmap, PointAt(0, level), PointAt(times, level), color, kWaveAlpha);
    }

private:
    // The highest value lies at level 0. With 100 levels and a range of -1 to 1 a unit is 50
    // pixels, so 1 goes to 0, 0 to 50 and -1 to 100. The range must not be empty, as it is the
    // divisor.
    int LevelOf(double sample) const {
        const double pixelsPerUnit = levels / (double{options.highest} - options.lowest);
        return SaturatingInt((options.highest - ValueScaleFunction(options.scale, sample)) * pixelsPerUnit);
    }

    /// `along` counts from the left, or from the top.
    YPoint PointAt(int along, int level) const {
        return options.vertical ? YPoint{level, along} : YPoint{along, level};
    }

    void DrawBars(std::span<const float> samples) {
        const std::int64_t count = std::ssize(samples);
        float low = 0;
        float high = 0;
        for (int time = 0; time < times; ++time) {
            // Neighbouring pixels split the samples without gap or overlap: for 1000 samples on
            // 300 pixels they take 0 to 2, 3 to 5, then 6 to 9. No share is empty, because there
            // are more samples than pixels. The 64-bit count keeps the products from overflowing.
            const auto [least, most] = std::minmax_element(samples.begin() + time * count / times,
                                                           samples.begin() + (time + 1) * count / times);
            // Each bar reaches to the one before it, so that steep slopes have no gaps.
            const float previousLow = low;
            // `high` is still that of the previous bar here. After a bar from 0.1 to 0.3, samples
            // from 0.5 to 0.6 give one from 0.3 to 0.6.
            low = std::min(std::max(*least, -1.f), high);
            high = std::max(std::min(*most, 1.f), previousLow);

            // The other scales give both signs the same level, so a bar across zero is smallest in
            // its middle, not at an end. From -0.5 to 0.2 it must run from the level of 0.5 to the
            // last one, not just between those of 0.5 and 0.2.
            const bool foldsAtZero = options.scale != YValueScale::Linear && low < 0 && high > 0;
            if (foldsAtZero)
                DrawBar(time, LevelOf(std::max(-low, high)), levels - 1);
            else
                DrawBar(time, LevelOf(high), LevelOf(low));
        }
    }

    void DrawBar(int time, int fromLevel, int toLevel) {
        // In a vertical image time runs upwards, so the first bar is at the bottom.
        if (options.vertical)
            BitmapHorizontalSpan(bitmap, fromLevel, times - 1 - time, toLevel, color, kWaveAlpha);
        else
            BitmapVerticalSpan(bitmap, time, fromLevel, toLevel, color, kWaveAlpha);
    }

    void DrawLines(std::span<const float> samples) {
        const std::int64_t last = std::ssize(samples) - 1;
        YPoint& pen = bitmap.currentPoint;
        pen = PointAt(options.vertical ? times - 1 : 0, levels / 2);
        for (std::int64_t i = 0; i <= last; ++i) {
            // Five samples on 400 pixels lie at 0, 100, 200, 300 and 400. `last` is at least 1, as
            // Draw sends single samples elsewhere.
            const int along = SaturatingInt((options.vertical ? last - i : i) * times / last);
            const YPoint point = PointAt(along, LevelOf(samples[i]));
            if (point != pen) BitmapLineTo(bitmap, pen, point, color, kWaveAlpha);
            pen = point;
        }
    }

    YBitmap& bitmap;
    const AudioImageOptions& options;
    YColor color;
    int times;
    int levels;
};

YColor ChannelColor(std::size_t index, std::size_t count, const AudioImageOptions& options) {
    // A single channel ignores the colours in the options.
    if (count == 1) return YColor::FromRgb(0, 0, 0, kWaveAlpha);
    return index % 2 == 1 ? options.oddColor : options.evenColor;
}

}  // namespace

double ValueScaleFunction(YValueScale scale, double sample) {
    switch (scale) {
        case YValueScale::Linear: break;
        case YValueScale::Magnitude: return std::abs(sample);
        case YValueScale::Square: return sample * sample;
        case YValueScale::Decibels90: return DecibelScale(sample, 3.16227766e-5, 90);
        case YValueScale::Decibels120: return DecibelScale(sample, 1e-6, 120);
    }
    return sample;
}

void DrawAudioImage(std::span<const float* const> channels, int sampleCount, YBitmap& bitmap,
                    const AudioImageOptions& options) {
    if (bitmap.IsEmpty()) throw YException(u"Bitmap is not initialized.");
    if (sampleCount <= 0) return;

    const int first = std::max(options.first, 0);
    // Both ends are inclusive: for 200 samples, a range of -5 to 1000 becomes 0 to 199. Each
    // channel must hold `sampleCount` samples.
    const int last = std::min(options.last, sampleCount - 1);
    if (first <= last && options.highest != options.lowest) {
        for (std::size_t i = 0; i < channels.size(); ++i) {
            WavePainter painter(bitmap, options, ChannelColor(i, channels.size(), options));
            painter.Draw({channels[i] + first, channels[i] + last + 1});
        }
    }
    SoftenBitmap(bitmap, kSoftening);
}

void BitmapLineTo(YBitmap& bitmap, YPoint from, YPoint to, YColor color, std::uint8_t alpha) {
    LineKernel(bitmap.View(), from, to, color.WithAlpha(alpha), YColorOp::Copy);
}

void BitmapHorizontalSpan(YBitmap& bitmap, int x1, int y, int x2, YColor color, std::uint8_t alpha) {
    HorizontalSpanKernel(bitmap.View(), x1, y, x2, color, YColorOp::Modulate);
    // Set after the colour, to replace whatever alpha the operator left there.
    SetAlpha(bitmap.View(), {x1, y, x2, y}, alpha);
}

void BitmapVerticalSpan(YBitmap& bitmap, int x, int y1, int y2, YColor color, std::uint8_t alpha) {
    VerticalSpanKernel(bitmap.View(), x, y1, y2, color, YColorOp::Modulate);
    SetAlpha(bitmap.View(), {x, y1, x, y2}, alpha);
}

void SoftenBitmap(YBitmap& bitmap, float amount) {
    const int weight = SaturatingInt<std::uint8_t>(amount * 255);
    const PixelView view = bitmap.View();
    // In place: the neighbours above and to the left are softened already.
    for (int y = 1; y < view.height - 1; ++y) {
        for (int x = 1; x < view.width - 1; ++x) {
            for (const auto channel : {&YColor::b, &YColor::g, &YColor::r, &YColor::a}) {
                // Each neighbour is quartered before the sum, which rounds down: four times 255
                // gives 4 * 63 = 252, so the mean still fits a byte.
                const auto quarter = [&](int dx, int dy) { return view.At(x + dx, y + dy).*channel >> 2; };
                const int mean = quarter(0, -1) + quarter(0, 1) + quarter(-1, 0) + quarter(1, 0);
                std::uint8_t& value = view.At(x, y).*channel;
                value = MixChannel(value, mean, weight);
            }
        }
    }
}

}  // namespace ondrima
