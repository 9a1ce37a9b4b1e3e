#pragma once

#include "base/core/YColor.h"
#include "gui/graphics/StyleNames.h"

namespace ondrima {

class YBitmap;
class YFont;

/// The state in which a control, or a part of one, is drawn. Styles choose images and opacities by it.
struct YDrawState {
    bool enabled = false;
    bool focused = false;
    bool highlighted = false;  ///< The mouse is over it.
    bool clicked = false;

    bool operator==(const YDrawState&) const = default;
};

/// What a drawer asks of a style. The control renderer answers for one control; whatever draws through a drawer
/// therefore needs to know neither styles nor controls.
class YDrawerStyle {
public:
    virtual ~YDrawerStyle() = default;

    virtual const YBitmap& GetStdIcon(YStdIcon icon) const = 0;
    virtual const YBitmap& GetStdBitmap(YStdBitmap bitmap) const = 0;
    /// Never asked for YStdFont::Own.
    virtual const YFont& GetStdFont(YStdFont font) const = 0;
    virtual YColor GetColor(YStdColor color, YDrawState state) const = 0;
    virtual int GetMetric(YStyleMetric metric) const = 0;
    /// A design size in the pixels of this style.
    virtual int ScaleX(int size) const = 0;
    virtual int ScaleY(int size) const = 0;
};

}  // namespace ondrima
