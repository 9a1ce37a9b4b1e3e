// Any markup, even the part before an error, can be copied, measured and painted, and paints only inside the clip.

#include <algorithm>
#include <cstdlib>

#include "base/core/YException.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/richtext/YSTML.h"
#include "support/gui/FakeDrawerStyle.h"

namespace ondrima {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FakeDrawerStyle style;
    YSTML parsed;
    // The input's length picks the options, which leaves all its bytes to the markup. A length of
    // 16 gives a single line, 17 does not.
    parsed.singleLine = size % 8 == 0;
    parsed.AddImage(0, YStdBitmap::Notice);
    try {
        parsed.SetText(YString::FromNarrow({reinterpret_cast<const char*>(data), size}));
    } catch (const YException&) {
    }

    // The copy is what gets painted, and further down it must measure the same height as its
    // source.
    YSTML text = parsed;
    YBitmap page({64, 48});
    YDrawerUsingStyle drawer(page, style, {});
    // Leaves a border one pixel wide on the page, where stray painting would show.
    const YRect clip = page.GetBounds().Shrunk(1, 1);
    drawer.SetClipRect(clip);
    if (text.FindWidthForHeight(drawer, text.MeasureMinimalHeight(drawer)) < 0) std::abort();
    if (text.MeasureHeight(drawer, 50) != parsed.MeasureHeight(drawer, 50)) std::abort();
    // The rectangle reaches past the page's left and bottom edges, so the clip has something to
    // cut off.
    text.PaintInRect(drawer, {-4, 2, 59, 60}, size % 2 == 0);

    // The page started out blank, so outside the clip each pixel must still have the default
    // colour.
    for (int y = 0; y < page.GetHeight(); ++y)
        for (int x = 0; x < page.GetWidth(); ++x)
            if (!clip.Contains(YPoint{x, y}) && page.At(x, y) != YColor{}) std::abort();
    return 0;
}

}  // namespace ondrima
