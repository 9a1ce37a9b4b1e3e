/*
 * Derives the ink from the style's text colour, not from defaultColor.
 */
#include "gui/richtext/YSTMLContext.h"

#include "gui/graphics/ColorArithmetic.h"

namespace ondrima {

YColor YSTMLContext::GetInkColor(bool inverted) const {
    const YColor text = drawer.GetColor(YStdColor::Text);
    return inverted ? Inverted(text) : text;
}

}  // namespace ondrima
