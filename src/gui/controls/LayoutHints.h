#pragma once

#include "gui/graphics/Alignment.h"
#include "gui/graphics/raster/Geometry.h"

namespace ondrima {

enum class YDirection { Horizontal, Vertical };

/// The directions in which a control has a use for more room than its minimum.
struct YGrowDirections {
    bool width = false;
    bool height = false;

    constexpr YGrowDirections operator|(YGrowDirections other) const {
        return {width || other.width, height || other.height};
    }
    constexpr bool operator==(const YGrowDirections&) const = default;
};

/// How a control wishes to be measured and placed. A change shows at the next Refresh of its parent.
struct YLayoutHints {
    /// Its share of the spare room. With 0 the control keeps its own extent, and `placement` says where it sits.
    YPoint ratio{100, 100};
    /// Kept free on both sides of it.
    YPoint border{};
    YAlignment placement = YAlignment::Left;
    /// A floor for the room inside the frame, in design pixels, which the style scales.
    YSize minClientSize{};
    /// The shape that a plastic control prefers, as a multiple of the screen's width over its height.
    float plasticAspect = 1;

    // These belong to the layout that places the control.
    int space = 0;
    int columnSpan = 0;
    int rowSpan = 0;
};

}  // namespace ondrima
