#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/core/YColor.h"
#include "gui/graphics/YBaseBitmap.h"
#include "gui/graphics/raster/MaskView.h"

namespace ondrima {

class YBitmap;
class YStream;

/// An 8-bit coverage image, from 0 (not covered) to 255: a glyph, an icon to be painted in any colour, the outline of a
/// window. Used by one thread at a time.
class YAlphaMask : public YBaseBitmap {
public:
    YAlphaMask() = default;
    explicit YAlphaMask(YSize size) { Create(size); }
    YAlphaMask(const YAlphaMask&) = delete;
    YAlphaMask& operator=(const YAlphaMask&) = delete;

    /// Makes it a mask of that size that covers nothing.
    void Create(YSize size);

    /// For pixels inside the mask. Setting one drops the run table.
    std::uint8_t GetCoverage(int x, int y) const { return sectors[IndexOf(x, y)].Coverage(x, y); }
    void SetCoverage(int x, int y, std::uint8_t coverage);

    /// Lists the covered spans. From then on drawing visits only those, and leaves the other pixels exactly alone.
    void BuildRuns();

    /// What the kernels read.
    MaskView View() const;

    /// Makes `bitmap` a picture of the mask in one colour.
    void ToBitmap(YBitmap& bitmap, YColor color) const;

private:
    friend void LoadAlphaMask(YAlphaMask& mask, YStream& stream);

    std::size_t IndexOf(int x, int y) const { return MaskSector::IndexOf(x, y, GetWidth()); }

    std::vector<MaskSector> sectors;
    std::optional<std::vector<MaskRun>> runs;
};

/// Reads a mask file, all little-endian: int32 width and height, 12 unused bytes, the sectors row after row, "MASK".
/// A sector is the int32 0 and an int32 with its value in the lowest byte, or the int32 1 and 256 bytes.
void LoadAlphaMask(YAlphaMask& mask, YStream& stream);
void LoadAlphaMaskFromMemory(YAlphaMask& mask, std::span<const std::uint8_t> file);

}  // namespace ondrima
