#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "gui/graphics/raster/Geometry.h"

namespace ondrima {

/// The rectangles that labels keep clear of, in pixels: handles, marks, readouts and the labels placed so far. They are
/// filed by the columns that they cross, so that placing a label looks only at what lies above and below it, however
/// much else is taken. User-interface thread only.
class LabelPlaces {
public:
    /// Between a label and whatever it keeps clear of.
    static constexpr int kGap = 2;

    /// Labels go within `bounds` only; a place elsewhere is kept but never keeps one away.
    explicit LabelPlaces(const YRect& bounds = {});
    LabelPlaces(const YRect& bounds, std::span<const YRect> taken);

    /// Forgets all that was taken.
    void Reset(const YRect& bounds);
    void Take(const YRect& place);
    const std::vector<YRect>& GetAll() const { return places; }

    /// Where a box that wants to be at `wanted` goes so that it keeps a gap to each place taken and to each of
    /// `alsoTaken`: there, or straight below or above, as near as it can be, within `area` and the bounds. Of two
    /// places equally near, the lower. None if it fits nowhere in that column.
    std::optional<YRect> PlaceClearOf(const YRect& wanted, const YRect& area,
                                      std::span<const YRect> alsoTaken = {}) const;

    /// A line from a label to what it stands for, which no other such line may cross.
    void TakeLine(YPoint from, YPoint to);
    /// A place taken that no line may cross either: a label's box, from which a line under it would seem to point, or
    /// a live rectangle or the readout, which show whole.
    void TakeBarrier(const YRect& box);
    /// Whether the line would cross or touch one that was taken, or run through a barrier.
    bool CrossesLines(YPoint from, YPoint to) const;
    /// Whether a label there would hide part of a line that was taken.
    bool CoversLines(const YRect& box) const;

private:
    static constexpr int kColumnWidth = 32;

    int ColumnOf(int x) const;
    /// Calls `blocker` once for every indexed place that reaches within the gap of the columns from `left` to `right`.
    template <class Blocker>
    void ForEachNear(int left, int right, Blocker&& blocker) const;

    std::vector<YRect> places;
    std::vector<std::pair<YPoint, YPoint>> lines;
    std::vector<YRect> barriers;
    YRect bounds;
    std::vector<YRect> clipped;  ///< Those within the bounds grown by the gap, cut to them.
    /// Of each column of kColumnWidth pixels from the left of the grown bounds: the clipped places that cross it.
    std::vector<std::vector<std::uint32_t>> columns;
};

/// Whether the two segments, ends included, have a point in common.
bool SegmentsMeet(YPoint a, YPoint b, YPoint c, YPoint d);
/// Whether the segment, ends included, has a pixel in the rectangle.
bool SegmentMeetsRect(YPoint a, YPoint b, const YRect& rect);

}  // namespace ondrima
