#pragma once

#include "base/core/YObject.h"
#include "gui/graphics/raster/Geometry.h"

namespace ondrima {

/// What bitmaps and masks share: a size in pixels, and a clip rectangle that never reaches outside it.
class YBaseBitmap : public YObject {
public:
    int GetWidth() const { return size.width; }
    int GetHeight() const { return size.height; }
    YSize GetSize() const { return size; }
    YRect GetBounds() const { return YRect::FromSize(size); }
    bool IsEmpty() const { return size.IsEmpty(); }

    const YRect& GetClipRect() const { return clip; }
    void SetClipRect(const YRect& rect) { clip = rect.Intersection(GetBounds()); }
    void ResetClipRect() { clip = GetBounds(); }

protected:
    void SetSize(YSize newSize) {
        size = newSize;
        ResetClipRect();
    }

private:
    YSize size;
    YRect clip;
};

}  // namespace ondrima
