#pragma once

// Points, sizes and rectangles, in pixels. x grows to the right and y downwards. Layouts measure with extents as large
// as an int holds, so the arithmetic here saturates instead of overflowing.

#include <algorithm>
#include <cstdint>

#include "base/core/Numbers.h"

namespace ondrima {

constexpr int SaturatingSum(int a, int b) {
    return SaturatingInt(std::int64_t{a} + b);
}

constexpr int SaturatingDifference(int a, int b) {
    return SaturatingInt(std::int64_t{a} - b);
}

/// A pixel position, or the offset between two.
struct YPoint {
    int x = 0;
    int y = 0;

    constexpr YPoint operator+(YPoint other) const { return {SaturatingSum(x, other.x), SaturatingSum(y, other.y)}; }
    constexpr YPoint operator-(YPoint other) const {
        return {SaturatingDifference(x, other.x), SaturatingDifference(y, other.y)};
    }
    constexpr YPoint operator-() const { return YPoint{} - *this; }
    constexpr YPoint& operator+=(YPoint other) { return *this = *this + other; }
    constexpr YPoint& operator-=(YPoint other) { return *this = *this - other; }
    constexpr bool operator==(const YPoint&) const = default;
};

/// A position between pixels; whole coordinates are pixel centres.
struct YPointF {
    double x = 0;
    double y = 0;

    constexpr YPointF operator+(YPointF other) const { return {x + other.x, y + other.y}; }
    constexpr YPointF operator-(YPointF other) const { return {x - other.x, y - other.y}; }
    constexpr bool operator==(const YPointF&) const = default;
};

constexpr YPointF ToPointF(YPoint point) {
    return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

struct YSize {
    int width = 0;
    int height = 0;

    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const YSize&) const = default;
};

/// A rectangle that includes all four of its sides: (0, 0, 0, 0) is one pixel. It is empty when right < left or
/// bottom < top, as it is by default.
struct YRect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    static constexpr YRect FromSize(YSize size) { return FromSize({0, 0}, size); }
    static constexpr YRect FromSize(YPoint topLeft, YSize size) {
        return {topLeft.x, topLeft.y, SaturatingInt(std::int64_t{topLeft.x} + size.width - 1),
                SaturatingInt(std::int64_t{topLeft.y} + size.height - 1)};
    }

    /// The extents of an empty rectangle may be zero or negative.
    constexpr int Width() const { return SaturatingInt(std::int64_t{right} - left + 1); }
    constexpr int Height() const { return SaturatingInt(std::int64_t{bottom} - top + 1); }
    constexpr YSize Size() const { return {Width(), Height()}; }
    constexpr YPoint TopLeft() const { return {left, top}; }
    constexpr YPoint BottomRight() const { return {right, bottom}; }
    /// The mean of opposite sides, truncated towards zero.
    constexpr YPoint Center() const {
        return {static_cast<int>((std::int64_t{left} + right) / 2), static_cast<int>((std::int64_t{top} + bottom) / 2)};
    }

    constexpr bool IsEmpty() const { return right < left || bottom < top; }
    constexpr bool Contains(YPoint point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    constexpr bool Contains(const YRect& other) const {
        return Contains(other.TopLeft()) && Contains(other.BottomRight());
    }
    constexpr bool Intersects(const YRect& other) const { return !Intersection(other).IsEmpty(); }

    [[nodiscard]] constexpr YRect Intersection(const YRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    /// The smallest rectangle around both; an empty one adds nothing.
    [[nodiscard]] constexpr YRect Union(const YRect& other) const {
        if (other.IsEmpty()) return *this;
        if (IsEmpty()) return other;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    [[nodiscard]] constexpr YRect Moved(YPoint offset) const {
        return {SaturatingSum(left, offset.x), SaturatingSum(top, offset.y), SaturatingSum(right, offset.x),
                SaturatingSum(bottom, offset.y)};
    }
    /// Each side moved inwards by its own amount.
    [[nodiscard]] constexpr YRect Shrunk(int byLeft, int byTop, int byRight, int byBottom) const {
        return {SaturatingSum(left, byLeft), SaturatingSum(top, byTop), SaturatingDifference(right, byRight),
                SaturatingDifference(bottom, byBottom)};
    }
    [[nodiscard]] constexpr YRect Shrunk(int dx, int dy) const { return Shrunk(dx, dy, dx, dy); }
    [[nodiscard]] constexpr YRect Grown(int dx, int dy) const {
        return {SaturatingDifference(left, dx), SaturatingDifference(top, dy), SaturatingSum(right, dx),
                SaturatingSum(bottom, dy)};
    }
    /// With reversed sides exchanged, as for a rectangle dragged up or to the left.
    [[nodiscard]] constexpr YRect Normalized() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }

    constexpr bool operator==(const YRect&) const = default;
};

/// A rectangle between pixels, its sides included.
struct YRectF {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

constexpr YRectF ToRectF(const YRect& rect) {
    return {static_cast<double>(rect.left), static_cast<double>(rect.top), static_cast<double>(rect.right),
            static_cast<double>(rect.bottom)};
}

}  // namespace ondrima
