/*
 * Forwards drawing calls to the target after adding the offset to destination coordinates, and
 * takes the offset off again when the clip rectangle is read back. Nothing is drawn or remembered
 * here: the pen position and the clip rectangle are handed to the target, so calls made through
 * the view and directly on the target affect each other. Views can be stacked, each adding its own
 * offset.
 */
#include "gui/graphics/YSubDrawer.h"

namespace ondrima {

// Keeps a reference, so the target must outlive the view.
YSubDrawer::YSubDrawer(YDrawer& target, YPoint offset, YSize size) : target(target), offset(offset), fixedSize(size) {
    ShareLookOf(target);
}

int YSubDrawer::GetWidth() const {
    // The remainder is worked out on each call and so follows a target that changes size: 200 wide
    // with an offset of 30 gives 170. Width and height choose separately, so one may be fixed and
    // the other not.
    return fixedSize.width != 0 ? fixedSize.width : SaturatingDifference(target.GetWidth(), offset.x);
}

int YSubDrawer::GetHeight() const {
    return fixedSize.height != 0 ? fixedSize.height : SaturatingDifference(target.GetHeight(), offset.y);
}

YRect YSubDrawer::GetClipRect() const {
    return target.GetClipRect().Moved(-offset);
}

void YSubDrawer::SetClipRect(const YRect& rect) {
    // With an offset of (10, 20), a clip corner at (0, 0) is set as (10, 20) on the target, and
    // stays there after the view is gone.
    target.SetClipRect(rect.Moved(offset));
}

// Only the destination moves; `from` counts in the source's own pixels.
void YSubDrawer::BitBlt(const YRect& to, const YBitmap& source, YPoint from, std::uint8_t alpha, YColorOp op) {
    target.BitBlt(to.Moved(offset), source, from, alpha, op);
}

void YSubDrawer::AlphaMask(const YRect& to, const YAlphaMask& mask, YPoint from, YColor color, YColorOp op) {
    target.AlphaMask(to.Moved(offset), mask, from, color, op);
}

void YSubDrawer::StretchBlt(const YRect& to, const YBitmap& source, const YRect& from, std::uint8_t alpha,
                            YColorOp op) {
    target.StretchBlt(to.Moved(offset), source, from, alpha, op);
}

void YSubDrawer::AlignedTextOut(const YFont& font, const YRect& rect, std::u16string_view text, YTextFlags flags,
                                YColor color, YColorOp) {
    target.AlignedTextOut(font, rect.Moved(offset), text, flags, color, YColorOp::Alphablend);
}

void YSubDrawer::MoveTo(YPoint point) {
    target.MoveTo(point + offset);
}

void YSubDrawer::LineTo(YPoint point, YColor color, YColorOp op) {
    target.LineTo(point + offset, color, op);
}

void YSubDrawer::MoveToF(YPointF point) {
    // The fraction survives: 2.25 with an offset of 10 becomes 12.25.
    target.MoveToF(point + ToPointF(offset));
}

void YSubDrawer::LineToF(YPointF point, YColor color, YColorOp op) {
    target.LineToF(point + ToPointF(offset), color, op);
}

void YSubDrawer::Rectangle(const YRect& rect, YColor color, YColorOp op) {
    target.Rectangle(rect.Moved(offset), color, op);
}

void YSubDrawer::FillRectangle(const YRect& rect, YColor color, YColorOp op) {
    target.FillRectangle(rect.Moved(offset), color, op);
}

void YSubDrawer::FillRectangleGradient(const YRect& rect, YColor from, YColor to, GradientDirection direction,
                                       YColorOp op) {
    target.FillRectangleGradient(rect.Moved(offset), from, to, direction, op);
}

void YSubDrawer::RoundRectangle(const YRect& rect, int radius, YColor color, YColorOp op) {
    target.RoundRectangle(rect.Moved(offset), radius, color, op);
}

void YSubDrawer::FillRoundRectangle(const YRect& rect, int radius, YColor color, YColorOp op) {
    target.FillRoundRectangle(rect.Moved(offset), radius, color, op);
}

void YSubDrawer::Circle(YPoint center, int radius, YColor color, YColorOp op) {
    target.Circle(center + offset, radius, color, op);
}

void YSubDrawer::FillCircle(YPoint center, int radius, YColor color, YColorOp op) {
    target.FillCircle(center + offset, radius, color, op);
}

void YSubDrawer::PolyLine(std::span<const YPoint> points, YColor color, YColorOp op) {
    // The moved copy is a temporary that lasts just until the call returns.
    target.PolyLine(Moved(points), color, op);
}

void YSubDrawer::FillPolygon(std::span<const YPoint> points, YColor color, YColorOp op) {
    target.FillPolygon(Moved(points), color, op);
}

YColor YSubDrawer::GetPixel(YPoint point) const {
    // The view's own size is not checked, so points outside it reach the target too.
    return target.GetPixel(point + offset);
}

void YSubDrawer::SetPixel(YPoint point, YColor color) {
    target.SetPixel(point + offset, color);
}

std::vector<YPoint> YSubDrawer::Moved(std::span<const YPoint> points) const {
    std::vector<YPoint> moved(points.begin(), points.end());
    for (YPoint& point : moved) point += offset;
    return moved;
}

}  // namespace ondrima
