#pragma once

#include "gui/graphics/StyleNames.h"
#include "gui/styles/StyleSource.h"

namespace ondrima {

class YFont;

/// Opens a standard font as the definition's "fonts" element describes it: the first of its faces that is installed, or
/// else the font file in the package.
void LoadStyleFont(YFont& font, YStdFont which, const YXmlItem& fonts, const StyleSource& source);

}  // namespace ondrima
