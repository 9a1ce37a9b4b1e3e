#pragma once

#include <cstdint>
#include <limits>

#include "base/core/YString.h"
#include "gui/graphics/StyleNames.h"

namespace ondrima {

class YDrawer;

/// The width at which nothing wraps.
inline constexpr int kUnlimitedWidth = std::numeric_limits<int>::max();

/// A width or height as the markup gives it: "120", "30%" or "MaxStdIconSizeX".
struct YSTMLSize {
    enum class Kind { Pixels, Percent, Metric };

    static YSTMLSize Parse(const YString& text);
    static constexpr YSTMLSize Percent(int share) { return {Kind::Percent, share}; }

    /// A size of 0 counts as none.
    bool IsGiven() const { return value != 0 || kind == Kind::Metric; }
    bool IsPercent() const { return kind == Kind::Percent; }
    bool IsFixed() const { return IsGiven() && !IsPercent(); }

    // For a size that is no percentage: the pixels of the drawer's style.
    int ResolveX(const YDrawer& drawer) const;
    int ResolveY(const YDrawer& drawer) const;

    Kind kind = Kind::Pixels;
    int value = 0;
    YStyleMetric metric{};
};

/// Rounded towards zero.
int PercentOf(int whole, int percent);

}  // namespace ondrima
