#pragma once

#include <cstdint>
#include <variant>

#include "base/core/YColor.h"
#include "base/core/YString.h"
#include "gui/graphics/StyleNames.h"
#include "gui/richtext/YSTMLContainer.h"

namespace ondrima {

class YBitmap;
class YDrawer;

/// A borrowed bitmap, which may be null, or one of the style's images.
using YSTMLPicture = std::variant<const YBitmap*, YStdIcon, YStdBitmap>;
const YBitmap* GetPictureBitmap(const YSTMLPicture& picture, const YDrawer& drawer);

/// A rich text, in the markup that docs/stml.md describes. It is filled once and then measured and painted through any
/// drawer that has a style. Sizes are pixels. `font` is for text that names none; YStdFont::Own counts as Normal.
/// It belongs to the thread that paints. A copy is deep, but borrows the same bitmaps.
class YSTML : public YSTMLContainer {
public:
    /// Appends the items of a markup text. Malformed markup throws a YException; the items before it stay.
    void SetText(const YString& markup);

    /// Registers what `<img number=key>` shows. The first entry of a key holds, and a 65th entry is refused.
    void AddImage(std::uint32_t key, YSTMLPicture picture);
    /// Null for a key that was not registered.
    const YBitmap* FindImage(std::uint32_t key, const YDrawer& drawer) const;

    /// Lays the text out in `rect` and paints it, without clipping it there. `color` is for text that names none; a
    /// transparent one stands for the style's text colour.
    void PaintInRect(YDrawer& drawer, const YRect& rect, bool inverted = false, YStdFont font = YStdFont::Own,
                     YColor color = {});

    /// The height at that width. `usedWidth` receives the width of the widest line.
    int MeasureHeight(YDrawer& drawer, int width, int* usedWidth = nullptr, YStdFont font = YStdFont::Own) const;
    /// The narrowest width at which the text is no higher than `maxHeight`; if there is none, its width unwrapped.
    int FindWidthForHeight(YDrawer& drawer, int maxHeight, YStdFont font = YStdFont::Own) const;
    /// The height with one line for each paragraph. FindWidthForHeight of it is the natural width.
    int MeasureMinimalHeight(YDrawer& drawer, YStdFont font = YStdFont::Own) const;
    /// The width of the widest part that cannot wrap.
    int MeasureMinimalWidth(YDrawer& drawer, YStdFont font = YStdFont::Own) const;

    /// Set before SetText: its paragraphs do not wrap, unless they say so themselves.
    bool singleLine = false;

private:
    struct Image {
        std::uint32_t key;
        YSTMLPicture picture;
    };

    std::vector<Image> images;
};

}  // namespace ondrima
