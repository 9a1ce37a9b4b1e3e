#pragma once

// The small records that the operations of YControl take and give.

#include "base/core/YString.h"
#include "gui/graphics/StyleNames.h"
#include "gui/graphics/raster/Geometry.h"

namespace ondrima {

class YControl;
class YCursor;

struct YWindowOptions {
    YControl* owner = nullptr;  ///< Any control of the owning window.
    YString caption{};
    bool appWindow = false;
    YPoint position{};  ///< On the screen.
    YSize size{};       ///< In design pixels, which the style scales.
};

/// Over what a window is shown: a control, null for no owner at all, or by default the owner that it has.
struct YShowOver {
    YShowOver() = default;
    YShowOver(YControl* control) : control(control), keepsOwner(false) {}

    YControl* control = nullptr;
    bool keepsOwner = true;
};

struct YResizeEdges {
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;

    constexpr bool Any() const { return left || right || top || bottom; }
    constexpr bool operator==(const YResizeEdges&) const = default;
};

/// One of the style's cursors, or a control's own.
struct YMouseCursor {
    YMouseCursor(YStdCursor standard = YStdCursor::Arrow) : standard(standard) {}
    YMouseCursor(const YCursor& own) : own(&own) {}

    bool operator==(const YMouseCursor&) const = default;

    YStdCursor standard = YStdCursor::Arrow;
    const YCursor* own = nullptr;
};

enum class YHelpRequest { Key, CaptionButton };

/// What of a control must be painted, in its own coordinates. Guarded by the window system's paint lock.
struct YPaintState {
    YRect dirtyRect{};  ///< Around all that was invalidated since the last paint. The system was asked to paint it.
    bool dirty = false;
    /// What a paint failed to render, for the next one to try. The system is not asked for a paint of its own, which
    /// would fail without end, but only, once it has been rendered, to show it.
    YRect retryRect{};
    YRect paintRect{};  ///< What the current paint renders.
    bool paintPending = false;
};

}  // namespace ondrima
