#pragma once

#include <memory>

#include "base/core/YObject.h"
#include "gui/graphics/raster/Geometry.h"

namespace ondrima {

struct YSTMLContext;

/// A part of a rich text that measures, lays out and paints itself. All sizes are pixels.
class YSTMLItem : public YObject {
public:
    /// A deep copy.
    virtual std::unique_ptr<YSTMLItem> Clone() const = 0;

    /// Settles the heights that Paint uses, and returns this item's.
    int Layout(const YSTMLContext& context, YSize available) { return height = Arrange(context, available); }
    /// As the last Layout left it.
    int GetHeight() const { return height; }

    /// The height that the item needs at that width, and the width of its widest line.
    virtual YSize Measure(const YSTMLContext& context, int width) const = 0;
    /// The narrowest width that it can be laid out in.
    virtual int GetMinimalWidth(const YSTMLContext& context) const = 0;
    /// Its height when nothing wraps.
    virtual int GetMinimalHeight(const YSTMLContext& context) const = 0;
    /// Whether any of its text can wrap.
    virtual bool IsMultiLine() const = 0;

    /// `inverted` says that the surroundings are in inverse video.
    virtual void Paint(const YSTMLContext& context, const YRect& rect, bool inverted) const = 0;

protected:
    /// Lays out what the item holds, and returns its height.
    virtual int Arrange(const YSTMLContext& context, YSize available) = 0;

private:
    int height = 0;
};

}  // namespace ondrima
