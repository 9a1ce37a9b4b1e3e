#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/core/YColor.h"
#include "gui/graphics/YBaseBitmap.h"
#include "gui/graphics/raster/PixelView.h"

namespace ondrima {

class SystemSurface;
class YAlphaMask;

using YPalette = std::array<YColor, 256>;

/// Where a bitmap keeps its pixels.
enum class BitmapStorage {
    Memory,
    System,  ///< Where the operating system can draw too. Without such a service this is plain memory.
};

/// The raster image of the user interface: true-colour pixels (not premultiplied, top row first), or 8-bit indices
/// into a palette. A paletted bitmap can be drawn, but nothing draws into it. It belongs to whoever paints into it.
class YBitmap : public YBaseBitmap {
public:
    YBitmap();
    explicit YBitmap(YSize size, BitmapStorage storage = BitmapStorage::Memory);
    YBitmap(const YBitmap& other);
    YBitmap(YBitmap&& other) noexcept;
    YBitmap& operator=(const YBitmap& other);
    YBitmap& operator=(YBitmap&& other) noexcept;
    ~YBitmap() override;

    /// Makes it a transparent true-colour bitmap, unless it already is true colour of that size: then nothing changes,
    /// whatever `storage` says. Throws, leaving the bitmap empty, when the pixels do not fit.
    void Create(YSize size, BitmapStorage storage = BitmapStorage::Memory);
    /// The same for the paletted form, with all indices 0.
    void CreatePaletted(YSize size, const YPalette& palette);
    void Free();
    /// A deep copy in plain memory.
    void CopyFrom(const YBitmap& other);
    /// Rescales the contents, giving true colour in system storage. The size 0 x 0 keeps size and contents.
    void Resize(YSize size);
    void FlipVertical();

    /// All true-colour pixels, row after row; none in a paletted bitmap.
    std::span<YColor> Pixels() { return {static_cast<YColor*>(bytes), PixelCount()}; }
    std::span<const YColor> Pixels() const { return {static_cast<const YColor*>(bytes), PixelCount()}; }
    /// A true-colour pixel inside the bitmap.
    YColor& At(int x, int y) { return Pixels()[static_cast<std::size_t>(y) * GetWidth() + x]; }
    /// The colour of a pixel inside the bitmap, in either form.
    YColor ColorAt(int x, int y) const;
    /// What the kernels draw into: the pixels with the clip rectangle. Empty for a paletted bitmap.
    PixelView View();
    /// What the kernels read. A paletted bitmap is expanded into `expanded`, to which the view then refers.
    ConstPixelView SourceView(std::vector<YColor>& expanded) const;

    bool IsPaletted() const { return palette != nullptr; }
    // For paletted bitmaps only.
    const YPalette& GetPalette() const { return *palette; }
    void SetPalette(const YPalette& colors);

    /// A row as it is stored: its indices, or the four bytes of each of its pixels.
    std::span<std::uint8_t> RowBytes(int y) { return Row(y); }
    std::span<const std::uint8_t> RowBytes(int y) const { return Row(y); }

    /// Scales each channel's distance from 127 by factor / 255 and adds `offset`, inside the clip rectangle. Leaves a
    /// paletted bitmap alone; the adjustments below change the whole bitmap, or its palette.
    void AdjustContrastBrightness(int factor, int offset);
    /// Saturation (0 to 255) becomes offset + saturation * factor.
    void AdjustSaturation(int offset, float factor);
    /// Moves every pixel towards the hue and saturation of `color`, as far as its alpha says.
    void Colorize(YColor color);
    /// The same with the hue alone.
    void ReplaceHue(YColor color);
    /// The alpha stays.
    void InvertColors();

    /// Makes `mask` the alpha channel.
    void ExtractAlphaMask(YAlphaMask& mask) const;

    /// The system storage that holds the pixels, if there is one.
    SystemSurface* GetSystemBitmap() const { return systemBitmap.get(); }
    /// Moves the contents into new system storage. Null, with the bitmap unchanged, when the system gives none.
    SystemSurface* CreateSystemBitmap();

    /// The premultiplied snapshot from which the system blends. Release it after changing the pixels.
    const SystemSurface* GetAlphaBitmap() const { return alphaBitmap.get(); }
    /// Takes a new snapshot; null where the system does not draw.
    const SystemSurface* CreateWithAlpha() const;
    void ReleaseAlphaBitmap() const;

    /// Where lines start. They are kept here so that all drawers over one bitmap share them.
    YPoint currentPoint;
    YPointF currentPointF;

private:
    struct FreeBlock {
        void operator()(void* block) const;
    };

    void Allocate(YSize size, BitmapStorage storage, const YPalette* colors);
    void CopyRowsFrom(const YBitmap& other);
    std::size_t PixelCount() const { return IsPaletted() ? 0 : static_cast<std::size_t>(GetWidth()) * GetHeight(); }
    /// The bytes of a row, without the padding that follows it.
    std::span<std::uint8_t> Row(int y) const;

    void* bytes = nullptr;  // In `memory` or in `systemBitmap`.
    std::unique_ptr<void, FreeBlock> memory;
    std::unique_ptr<SystemSurface> systemBitmap;
    std::unique_ptr<YPalette> palette;
    mutable std::unique_ptr<SystemSurface> alphaBitmap;
};

}  // namespace ondrima
