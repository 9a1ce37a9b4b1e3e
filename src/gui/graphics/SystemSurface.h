#pragma once

// What the operating system does for the graphics. gdi/ implements it; in posix/ there is no such service.

#include <cstdint>
#include <memory>
#include <span>

#include "base/core/YString.h"
#include "gui/graphics/Tiling.h"
#include "gui/graphics/YBitmap.h"

namespace ondrima {

enum class ShapeStyle { Outline, Filled };

/// Pixels that both the kernels and the system can draw into, top row first, each row padded to four bytes. The system
/// ignores the alpha of a colour, and leaves the alpha of the pixels that it draws undefined. It draws only inside
/// `clip`, which must not be empty, and throws when it fails.
class SystemSurface {
public:
    static bool IsAvailable();
    /// Zeroed; of 8-bit indices if there is a palette. Null when the system gives none.
    static std::unique_ptr<SystemSurface> Create(YSize size, const YPalette* palette = nullptr);

    virtual ~SystemSurface() = default;

    virtual void* GetBits() const = 0;
    virtual void SetPalette(const YPalette& palette) = 0;

    /// `source` is premultiplied, and `from` must lie inside it.
    virtual void AlphaBlend(const YRect& clip, const YRect& to, const SystemSurface& source, const YRect& from,
                            std::uint8_t alpha, Tiling tiling) = 0;
    virtual void StretchCopy(const YRect& clip, const YRect& to, const SystemSurface& source, const YRect& from) = 0;

    virtual void Rectangle(const YRect& clip, const YRect& rect, YColor color) = 0;
    /// `corner` is the diameter of the corners.
    virtual void RoundRectangle(const YRect& clip, const YRect& rect, int corner, YColor color, ShapeStyle style) = 0;
    virtual void Ellipse(const YRect& clip, const YRect& rect, YColor color, ShapeStyle style) = 0;
    /// Closed, also as an outline.
    virtual void Polygon(const YRect& clip, std::span<const YPoint> points, YColor color, ShapeStyle style) = 0;
};

enum class ShellIconSize { Small, Large };

/// Puts the icon that the shell shows for a path, given in the system's form, into `bitmap`, if there is one.
void LoadShellIcon(const YString& path, ShellIconSize size, YBitmap& bitmap);

}  // namespace ondrima
