#pragma once

#include <memory>

#include "gui/graphics/raster/Geometry.h"

namespace ondrima {

class YContentData;
class YDrawer;

/// Measures and draws the whole of a custom YContentData. Sizes are in pixels, without the content's borders.
class YContentObject {
public:
    virtual ~YContentObject() = default;

    virtual std::unique_ptr<YContentObject> Clone() const = 0;
    virtual void Draw(const YContentData& content, YDrawer& drawer, const YRect& rect) const = 0;
    virtual YSize ComputeSize(const YContentData& content, YDrawer& drawer) const = 0;
    virtual bool CanWrap() const = 0;
    virtual int GetWidthForHeight(const YContentData& content, YDrawer& drawer, int height) const = 0;
    /// The height that it needs in that width, with the width that it uses.
    virtual YSize GetSizeForWidth(const YContentData& content, YDrawer& drawer, int width) const = 0;
    virtual int GetMinimalWidth(const YContentData& content, YDrawer& drawer) const = 0;
    virtual int GetNaturalHeight(const YContentData& content, YDrawer& drawer) const = 0;
};

}  // namespace ondrima
