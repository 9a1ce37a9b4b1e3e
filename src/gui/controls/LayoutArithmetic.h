#pragma once

// What lets a layout be written once for both directions, and share out room without losing a pixel.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "gui/controls/LayoutHints.h"

namespace ondrima {

constexpr YDirection Crosswise(YDirection direction) {
    return direction == YDirection::Horizontal ? YDirection::Vertical : YDirection::Horizontal;
}

constexpr int Along(YDirection direction, YPoint point) {
    return direction == YDirection::Horizontal ? point.x : point.y;
}

constexpr int Along(YDirection direction, YSize size) {
    return direction == YDirection::Horizontal ? size.width : size.height;
}

constexpr YSize WithLength(YSize size, YDirection direction, int length) {
    (direction == YDirection::Horizontal ? size.width : size.height) = length;
    return size;
}

/// In each direction by itself.
constexpr YSize Larger(YSize a, YSize b) {
    return {std::max(a.width, b.width), std::max(a.height, b.height)};
}

/// The strip of `area` that has this start and length in that direction.
constexpr YRect Slice(const YRect& area, YDirection direction, std::int64_t start, int length) {
    const int first = SaturatingInt(start), last = SaturatingInt(start + length - 1);
    return direction == YDirection::Horizontal ? YRect{first, area.top, last, area.bottom}
                                               : YRect{area.left, first, area.right, last};
}

/// A negative ratio, which a description can give, counts as 0.
constexpr int RatioOf(const YLayoutHints& hints, YDirection direction) {
    return std::max(0, Along(direction, hints.ratio));
}

/// `length` times `part` over `whole`, truncated. `whole` is above 0.
constexpr int Proportion(int length, std::int64_t part, std::int64_t whole) {
    return SaturatingInt(std::int64_t{length} * SaturatingInt(part) / whole);
}

/// Hands out room by weight. Each share is cut from what is left, so the last one takes up all the rounding.
class RoomSharer {
public:
    constexpr RoomSharer(std::int64_t room, std::int64_t totalWeight) : room(room), totalWeight(totalWeight) {}

    /// `weight` is above 0, and is a part of the total.
    constexpr int Take(int weight, int atLeast = std::numeric_limits<int>::min()) {
        const int share = std::max(Proportion(SaturatingInt(room), weight, totalWeight), atLeast);
        room -= share;
        totalWeight -= weight;
        return share;
    }

private:
    std::int64_t room;
    std::int64_t totalWeight;
};

}  // namespace ondrima
