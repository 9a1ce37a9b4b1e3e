#pragma once

// The waveform image, and the routines with which it draws straight into a true-colour bitmap.

#include <cstdint>
#include <span>

#include "gui/graphics/YBitmap.h"

namespace ondrima {

/// How a sample becomes a height. The decibel scales map their range below 0 dB onto 0 to 1.
enum class YValueScale { Linear, Magnitude, Square, Decibels90, Decibels120 };

double ValueScaleFunction(YValueScale scale, double sample);

/// Which samples a waveform image shows, and how.
struct AudioImageOptions {
    bool vertical = false;  ///< Time runs upwards instead of to the right.
    int first = 0;
    int last = -1;  ///< Included.
    float lowest = -1;
    float highest = 1;  ///< The scaled value at the top, or at the left.
    YColor oddColor;
    YColor evenColor;  ///< By the channel's index. A single channel is black.
    YValueScale scale = YValueScale::Linear;
};

/// Draws the channels, each `sampleCount` long, over what `bitmap` shows, and softens it. Throws for an empty bitmap.
void DrawAudioImage(std::span<const float* const> channels, int sampleCount, YBitmap& bitmap,
                    const AudioImageOptions& options);

/// An anti-aliased line that replaces its pixels; their alpha becomes `alpha` times their coverage.
void BitmapLineTo(YBitmap& bitmap, YPoint from, YPoint to, YColor color, std::uint8_t alpha);
/// A row or a column modulated by `color`, whose alpha then becomes `alpha`. The ends may be in either order.
void BitmapHorizontalSpan(YBitmap& bitmap, int x1, int y, int x2, YColor color, std::uint8_t alpha);
void BitmapVerticalSpan(YBitmap& bitmap, int x, int y1, int y2, YColor color, std::uint8_t alpha);

/// Moves all pixels but the outermost towards the mean of their four neighbours, by `amount` from 0 to 1.
void SoftenBitmap(YBitmap& bitmap, float amount);

}  // namespace ondrima
