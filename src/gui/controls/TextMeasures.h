#pragma once

// What layouts ask of a plain text, in pixels. MeasureText gives its size unwrapped.

#include "gui/graphics/TextLayout.h"

namespace ondrima {

/// The widest line and the height of all lines, when the text is laid out in that width.
YSize MeasureTextInWidth(const YFont& font, std::u16string_view text, int width, YTextFlags flags);

/// The width of a single line, or else of the widest word.
int MeasureMinimalTextWidth(const YFont& font, std::u16string_view text, YTextFlags flags);

/// The least width at which the text is no taller than `height`, to within a pixel; if there is none, its width
/// unwrapped.
int MeasureTextWidthForHeight(const YFont& font, std::u16string_view text, int height, YTextFlags flags);

}  // namespace ondrima
