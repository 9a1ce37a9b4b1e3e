#pragma once

#include <memory>

#include "gui/graphics/YBitmap.h"
#include "gui/graphics/YDrawer.h"

namespace ondrima {

class YControl;

/// Paints controls. Each control that is not of the type `Empty` has a back buffer, which holds its own painting on top
/// of what its nearest such ancestor shows there. Rectangles count from the control's corner. GUI thread only.
class YRenderer {
public:
    /// Adds to the control's dirty rectangle, and for a control without a back buffer also to that of the ancestor
    /// which shows in its place. False if all of it was dirty already.
    bool Invalidate(YControl& control, const YRect& rect);
    /// Paints a part of the control and copies it into its window's picture. Ancestors must have been rendered before.
    void Render(YControl& control, const YRect& rect);

    /// For measuring: it answers with the control's fonts, colours and metrics, and draws nothing. It must not outlive
    /// the control or its style.
    std::unique_ptr<YDrawer> CreateDrawer(const YControl& control) const;

    /// Null until the control has been rendered.
    static YBitmap* FindBackBuffer(const YControl& control);
    static void ReleaseBackBuffer(YControl& control);

    /// See YDrawerToYBitmap::systemDrawsShapes.
    bool systemDrawsShapes = false;
    /// Whether a window that is not of the type `Window` is painted on black, or else on what it showed before.
    bool clearsBackground = true;

private:
    void PaintBackground(const YControl& control, YDrawer& drawer, const YRect& rect) const;
};

}  // namespace ondrima
