/*
 * Draws one colour through a mask by clipping the transfer once, moving the visible area into mask
 * coordinates and blending run by run from there. GlyphKernel goes the same way, with a
 * destination of exactly the mask's size.
 */
#include "gui/graphics/raster/MaskTransfer.h"

#include "gui/graphics/raster/PixelOperators.h"
#include "gui/graphics/raster/TransferClipping.h"

namespace ondrima {
namespace {

/// Calls `paint` with each run of mask pixels to draw inside `visible`, a rectangle of the mask.
template <typename Paint>
void ForEachRun(const MaskView& mask, const YRect& visible, Paint&& paint) {
    if (!mask.runs) {
        // Pixels without coverage are painted here too, and that can change them: Alphablend at
        // weight 0 turns a channel of 200 into 200 x 255 / 256 = 199.
        for (int y = visible.top; y <= visible.bottom; ++y) paint(MaskRun{y, visible.left, visible.right});
        return;
    }
    for (const MaskRun& run : *mask.runs) {
        // Runs are ordered by row, so no later one can be visible.
        if (run.y > visible.bottom) break;
        // A run beside `visible` comes out with x1 > x2, and PaintRun's loop then draws nothing.
        if (run.y >= visible.top)
            paint(MaskRun{run.y, std::max(run.x1, visible.left), std::min(run.x2, visible.right)});
    }
}

template <YColorOp op>
void PaintRun(const PixelView& target, const MaskView& mask, MaskRun run, YPoint toSource, YColor color) {
    for (int x = run.x1; x <= run.x2; ++x)
        BlendPixel<op>(target.At(x - toSource.x, run.y - toSource.y), color, mask.Coverage(x, run.y));
}

}  // namespace

void AlphaMaskKernel(const PixelView& target, const YRect& destination, const MaskView& mask, YPoint origin,
                     YColor color, YColorOp op) {
    const auto transfer = ClipTransfer(target.clip, destination, {mask.width, mask.height}, origin);
    if (!transfer) return;
    const YRect visible = transfer->area.Moved(transfer->toSource);
    WithOperator(op, [&]<YColorOp chosen>() {
        ForEachRun(mask, visible, [&](MaskRun run) { PaintRun<chosen>(target, mask, run, transfer->toSource, color); });
    });
}

void GlyphKernel(const PixelView& target, YPoint position, const MaskView& mask, YColor color, YColorOp op) {
    AlphaMaskKernel(target, YRect::FromSize(position, {mask.width, mask.height}), mask, {0, 0}, color, op);
}

}  // namespace ondrima
