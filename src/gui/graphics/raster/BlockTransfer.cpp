#include "gui/graphics/raster/BlockTransfer.h"

#include <cstring>

#include "gui/graphics/raster/Offsets.h"
#include "gui/graphics/raster/RowBlending.h"
#include "gui/graphics/raster/TransferClipping.h"

namespace ondrima {
namespace {

void CopyRow(std::span<YColor> row, const YColor* source, int /*alpha*/) {
    std::memmove(row.data(), source, row.size_bytes());
}

void TransferRows(const PixelView& target, const YRect& destination, ConstPixelView source, YPoint origin, int alpha,
                  SourceRowBlender blendRow) {
    const auto transfer = ClipTransfer(target.clip, destination, {source.width, source.height}, origin);
    if (!transfer || !blendRow) return;
    const auto [area, toSource] = *transfer;
    for (int y = area.top; y <= area.bottom; ++y)
        blendRow(target.Row(area.left, y, area.Width()), &source.At(area.left + toSource.x, y + toSource.y), alpha);
}

}  // namespace

void BitBltKernel(const PixelView& target, const YRect& destination, ConstPixelView source, YPoint origin,
                  std::uint8_t alpha, YColorOp op) {
    TransferRows(target, destination, source, origin, alpha, op == YColorOp::Copy ? CopyRow : SourceRowBlenderFor(op));
}

void AlphaScaledCopyKernel(const PixelView& target, const YRect& destination, ConstPixelView source, YPoint origin,
                           std::uint8_t alpha) {
    TransferRows(target, destination, source, origin, alpha, SourceRowBlenderFor(YColorOp::Copy));
}

void PatBltKernel(const PixelView& target, const YRect& destination, ConstPixelView source, const YRect& tile,
                  std::uint8_t alpha, YPoint origin, YColorOp op) {
    const SourceRowBlender blendRow = SourceRowBlenderFor(op);
    const YRect area = destination.Intersection(target.clip);
    const YRect pattern = tile.Intersection(source.Bounds());
    if (!blendRow || area.IsEmpty() || pattern.IsEmpty()) return;

    const int firstColumn = pattern.left + PhaseInPeriod(area.left, origin.x, pattern.Width());
    int row = pattern.top + PhaseInPeriod(area.top, origin.y, pattern.Height());
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left, column = firstColumn; x <= area.right; column = pattern.left) {
            const int count = std::min(pattern.right - column, area.right - x) + 1;
            blendRow(target.Row(x, y, count), &source.At(column, row), alpha);
            x += count;
        }
        row = row < pattern.bottom ? row + 1 : pattern.top;
    }
}

}  // namespace ondrima
