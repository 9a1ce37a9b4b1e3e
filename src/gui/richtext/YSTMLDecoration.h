#pragma once

// The backgrounds and borders of paragraphs, rows and cells.

#include "gui/richtext/YSTMLAttributes.h"
#include "gui/richtext/YSTMLContext.h"

namespace ondrima {

/// A border in the text colour and the room inside it, in unscaled pixels.
struct YSTMLFrame {
    void Read(const YSTMLAttributes& attributes);

    /// What the frame takes on each side, and on two opposite sides together.
    int GetInset() const { return padding + border; }
    int GetInsets() const { return 2 * GetInset(); }
    YRect GetInside(const YRect& rect) const { return rect.Shrunk(GetInset(), GetInset()); }

    /// Draws the border and returns what it encloses, the padding included.
    YRect Paint(const YSTMLContext& context, YRect rect, bool inverted) const;

    std::int16_t padding = 0;
    std::int16_t border = 0;
    std::uint8_t borderAlpha = 255;
};

/// Of its three kinds, the first that is set counts.
struct YSTMLBackground {
    void Read(const YSTMLAttributes& attributes);

    /// Paints `frame` and the background inside it, and returns whether the content goes in inverse video.
    bool PaintBackground(const YSTMLContext& context, const YRect& rect, bool inverted,
                         const YSTMLFrame& frame = {}) const;

    bool invert = false;         ///< Swaps text and ground, and leaves out the border.
    std::uint8_t fillAlpha = 0;  ///< A tint of the text colour.
    YColor fill{};
};

/// The soft gradient of all backgrounds and bars.
void FillShaded(YDrawer& drawer, const YRect& rect, YColor color);

}  // namespace ondrima
