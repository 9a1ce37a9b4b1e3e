#pragma once

namespace ondrima {

enum class YSide : int { Left, Top, Right, Bottom };

/// What the layouts of one control need, in pixels. It starts at 0 and passes through them in order, from the outermost
/// band inwards. The control's content then measures `used` plus `client`.
struct LayoutSums {
    /// Taken by the bands so far, with their spacing.
    int usedWidth = 0, usedHeight = 0;
    /// The least size of the area that they leave.
    int clientWidth = 0, clientHeight = 0;
    /// The part of `used` that is only spacing, and can be dropped if that area stays empty.
    int spareLeft = 0, spareTop = 0, spareRight = 0, spareBottom = 0;

    /// Counts a band that needs `length` along that side of the remaining area, and the spacing after it.
    void AddBand(YSide side, int thickness, int spacing, int length);
    void ClearSpares() { spareLeft = spareTop = spareRight = spareBottom = 0; }

    bool operator==(const LayoutSums&) const = default;
};

}  // namespace ondrima
