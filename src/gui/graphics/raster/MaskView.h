#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace ondrima {

/// 16 x 16 pixels of a mask's coverage. A uniform sector needs no more than its one value.
struct MaskSector {
    static constexpr int kSide = 16;
    using Data = std::array<std::uint8_t, kSide * kSide>;

    std::uint8_t value = 0;  ///< The coverage of every pixel while there is no data.
    std::unique_ptr<Data> data;

    /// How many sectors it takes to span that many pixels.
    static constexpr int CountFor(int pixels) { return pixels / kSide + (pixels % kSide > 0); }
    /// The sector that holds pixel (x, y) of a mask of that width; sectors lie row after row.
    static constexpr std::size_t IndexOf(int x, int y, int maskWidth) {
        return static_cast<std::size_t>(y / kSide) * CountFor(maskWidth) + x / kSide;
    }
    /// Where pixel (x, y) of the mask lies in its sector's data.
    static constexpr int OffsetOf(int x, int y) { return y % kSide * kSide + x % kSide; }

    std::uint8_t Coverage(int x, int y) const { return data ? (*data)[OffsetOf(x, y)] : value; }
};

/// Columns x1 to x2 of row y, all of which have some coverage.
struct MaskRun {
    int y = 0;
    int x1 = 0;
    int x2 = 0;

    bool operator==(const MaskRun&) const = default;
};

/// What the kernels see of an alpha mask: borrowed coverage, from 0 (none) to 255 (full).
struct MaskView {
    std::span<const MaskSector> sectors;
    int width = 0;
    int height = 0;
    /// The covered pixels, by row and then by column. With runs only these are drawn; without, every pixel is.
    std::optional<std::span<const MaskRun>> runs;

    std::uint8_t Coverage(int x, int y) const { return sectors[MaskSector::IndexOf(x, y, width)].Coverage(x, y); }
};

}  // namespace ondrima
