#pragma once

#include <unordered_map>

#include "gui/graphics/YDrawer.h"

namespace ondrima {

class YSTML;
class YSTMLItem;

/// What the items of a rich text measure and paint with. It lasts for one call to the document.
struct YSTMLContext {
    const YSTML& document;
    YDrawer& drawer;
    YStdFont defaultFont;  ///< Never YStdFont::Own.
    YColor defaultColor;

    /// Of the autosize cells measured so far. Without it, each table inside such a cell would double the work.
    mutable std::unordered_map<const YSTMLItem*, int> unwrappedWidths{};

    /// The style's text colour, or its opposite in inverse video.
    YColor GetInkColor(bool inverted) const;
};

}  // namespace ondrima
