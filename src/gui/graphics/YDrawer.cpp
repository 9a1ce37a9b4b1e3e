/*
 * Answers style queries and builds the repeating and fitting transfers out of two primitives,
 * BitBlt and StretchBlt, which each concrete drawer supplies. ForEachTile cuts a repeated transfer
 * into pieces, and each piece goes to one of the primitives. A drawer that can repeat by itself
 * may override these versions.
 */
#include "gui/graphics/YDrawer.h"

#include "base/core/YException.h"
#include "gui/graphics/Tiling.h"
#include "gui/graphics/YBitmap.h"

namespace ondrima {
namespace {

/// From corner to corner: one less than the size in pixels.
YSize ReachOf(const YRect& rect) {
    return {SaturatingDifference(rect.right, rect.left), SaturatingDifference(rect.bottom, rect.top)};
}

YSize ShrunkToFit(YSize image, YSize room) {
    // Below, both sides are compared as products, in 64 bits, to avoid fractions. A 200 x 100
    // image in a 100 x 100 room gives 20000 and 10000, so the width limits it and the result is
    // 100 x 50. The image must not have a zero side.
    if (room.width >= image.width && room.height >= image.height) return image;
    const std::int64_t byHeight = std::int64_t{room.height} * image.width;
    const std::int64_t byWidth = std::int64_t{room.width} * image.height;
    if (byHeight < byWidth) return {SaturatingInt(byHeight / image.height), room.height};
    return {room.width, SaturatingInt(byWidth / image.width)};
}

/// How much of `slack` goes before the image.
int Indent(int slack, bool atStart, bool atEnd) {
    // The start wins if both flags are set. Centring a slack of 5 puts 2 before the image.
    if (atStart) return 0;
    return atEnd ? slack : slack / 2;
}

}  // namespace

const YDrawerStyle& YDrawer::Style() const {
    if (!look->style) throw YException(u"The drawer has no style.");
    return *look->style;
}

const YFont& YDrawer::GetStdFont(YStdFont font) const {
    // If the look's own font is again Own, the next line falls back to Normal, so the style is
    // never asked for Own.
    if (font == YStdFont::Own) font = look->ownFont;
    return Style().GetStdFont(font == YStdFont::Own ? YStdFont::Normal : font);
}

int YDrawer::GetStateMetric() const {
    return GetMetric(GetState().enabled ? YStyleMetric::AlphaEnabled : YStyleMetric::AlphaDisabled);
}

void YDrawer::PatBlt(const YRect& to, const YBitmap& source, const YRect& from, std::uint8_t alpha, YColorOp op) {
    if (source.IsEmpty()) return;
    ForEachTile(to, from, kTileBothWays, GetClipRect(),
                [&](const YRect& tile, const YRect& part) { BitBlt(tile, source, part.TopLeft(), alpha, op); });
}

void YDrawer::StretchBltH(const YRect& to, const YBitmap& source, const YRect& from, std::uint8_t alpha, YColorOp op) {
    if (source.IsEmpty()) return;
    ForEachTile(to, from, kTileVertically, GetClipRect(),
                [&](const YRect& band, const YRect& part) { StretchBlt(band, source, part, alpha, op); });
}

void YDrawer::StretchBltV(const YRect& to, const YBitmap& source, const YRect& from, std::uint8_t alpha, YColorOp op) {
    if (source.IsEmpty()) return;
    ForEachTile(to, from, kTileHorizontally, GetClipRect(),
                [&](const YRect& band, const YRect& part) { StretchBlt(band, source, part, alpha, op); });
}

void YDrawer::DrawBitmapFitted(const YRect& to, const YBitmap& source, const YRect& from, YFitFlags flags,
                               std::uint8_t alpha, YColorOp op) {
    const YSize image = ReachOf(from);
    const YSize room = ReachOf(to);
    if (image.IsEmpty() || room.IsEmpty()) return;

    YSize reach = ShrunkToFit(image, room);
    // A Full flag replaces one side after the proportions were settled, so it can enlarge or
    // distort the image.
    if (Has(flags, YFitFlags::FullWidth)) reach.width = room.width;
    if (Has(flags, YFitFlags::FullHeight)) reach.height = room.height;
    // An image with a reach of 40 x 20 in a room of 100 x 100 is indented by 30 and 40; with
    // Right, by 60 and 40.
    const YPoint indent{Indent(room.width - reach.width, Has(flags, YFitFlags::Left), Has(flags, YFitFlags::Right)),
                        Indent(room.height - reach.height, Has(flags, YFitFlags::Top), Has(flags, YFitFlags::Bottom))};
    const YRect placed = YRect{0, 0, reach.width, reach.height}.Moved(to.TopLeft() + indent);

    if (reach == image)
        BitBlt(placed, source, from.TopLeft(), alpha, op);
    else
        StretchBlt(placed, source, from, alpha, op);
}

}  // namespace ondrima
