/*
 * Reads the frame and background attributes of a block and paints them. PaintBackground draws the
 * frame first and fills only what it encloses, then tells the caller in which video the content
 * goes. All fills end in FillShaded.
 */
#include "gui/richtext/YSTMLDecoration.h"

#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/FramedDrawing.h"

namespace ondrima {

void YSTMLFrame::Read(const YSTMLAttributes& attributes) {
    attributes.Read(u"padding", padding);
    attributes.Read(u"border", border);
    // The text is hexadecimal: 80 means 128, about half opaque.
    attributes.ReadHex(u"borderalpha", borderAlpha);
}

YRect YSTMLFrame::Paint(const YSTMLContext& context, YRect rect, bool inverted) const {
    // Each round draws a line one pixel wide and steps inwards, until the border is done or no
    // room is left. A border of 2 turns 10 by 10 into 6 by 6.
    for (int line = 0; line < border && !rect.IsEmpty(); ++line) {
        context.drawer.Rectangle(rect, ScaledAlpha(context.GetInkColor(inverted), borderAlpha), YColorOp::Alphablend);
        rect = rect.Shrunk(1, 1);
    }
    return rect;
}

void YSTMLBackground::Read(const YSTMLAttributes& attributes) {
    attributes.Read(u"invert", invert);
    attributes.ReadHex(u"fillalpha", fillAlpha);
    attributes.Read(u"fill", fill);
}

bool YSTMLBackground::PaintBackground(const YSTMLContext& context, const YRect& rect, bool inverted,
                                      const YSTMLFrame& frame) const {
    // This fills the whole rectangle, frame included. Inside a block already in inverse video, the
    // content returns to normal.
    if (invert) {
        FillShaded(context.drawer, rect, context.GetInkColor(inverted));
        return !inverted;
    }
    const YRect inside = frame.Paint(context, rect, inverted);
    if (fillAlpha != 0) {
        FillShaded(context.drawer, inside, ScaledAlpha(context.GetInkColor(inverted), fillAlpha));
    } else if (fill.a != 0) {
        FillShaded(context.drawer, inside, inverted ? BrightnessInverted(fill) : fill);
        return false;
    }
    return inverted;
}

void FillShaded(YDrawer& drawer, const YRect& rect, YColor color) {
    constexpr std::uint8_t kBrightnessStep = 16;
    if (!rect.IsEmpty()) FillTwoBandGradient(drawer, rect, color, kBrightnessStep, YColorOp::Alphablend);
}

}  // namespace ondrima
