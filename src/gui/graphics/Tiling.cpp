/*
 * Splits a target rectangle into pieces, each with the part of the source that belongs to it.
 * ForEachTile solves each axis by itself with ForEachPiece and nests the horizontal pass in the
 * vertical one, which gives the order row by row.
 */
#include "gui/graphics/Tiling.h"

namespace ondrima {
namespace {

/// The extent of a rectangle along one axis, both ends included.
struct Span {
    int first;
    int last;
};

template <class Function>
void ForEachPiece(Span to, Span from, bool repeats, Span visible, Function function) {
    // A stretched axis is one piece and is not cut to `visible`; clipping is left to the callback.
    if (!repeats) return function(to, from);
    const std::int64_t step = std::int64_t{from.last} - from.first + 1;
    // Whole steps are skipped, so the pattern stays aligned to `to`. With `to` 0..24, `from` 0..9
    // and `visible` 12..24, one piece is skipped, and 10..19 and 20..24 follow, the last from
    // 0..4.
    const std::int64_t hiddenPieces = (std::int64_t{visible.first} - to.first) / step;
    for (std::int64_t start = to.first + hiddenPieces * step; start <= visible.last; start += step) {
        const std::int64_t reach = std::min(step - 1, to.last - start);
        function(Span{SaturatingInt(start), SaturatingInt(start + reach)},
                 Span{from.first, SaturatingInt(from.first + reach)});
    }
}

}  // namespace

void ForEachTile(const YRect& to, const YRect& from, Tiling tiling, const YRect& visible, const TileFunction& draw) {
    const YRect shown = to.Intersection(visible);
    // An empty source must stop here, as its step could be 0 and is divided by.
    if (shown.IsEmpty() || from.IsEmpty()) return;

    const auto drawRow = [&](Span toY, Span fromY) {
        const auto drawTile = [&](Span toX, Span fromX) {
            draw({toX.first, toY.first, toX.last, toY.last}, {fromX.first, fromY.first, fromX.last, fromY.last});
        };
        ForEachPiece({to.left, to.right}, {from.left, from.right}, tiling.horizontal, {shown.left, shown.right},
                     drawTile);
    };
    ForEachPiece({to.top, to.bottom}, {from.top, from.bottom}, tiling.vertical, {shown.top, shown.bottom}, drawRow);
}

}  // namespace ondrima
