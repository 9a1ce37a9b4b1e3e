#pragma once

#include <span>

#include "gui/controls/YContentDataRef.h"

namespace ondrima {

/// A picture of colours side by side, alpha included, by which a preset of them is listed. `cell` is in pixels.
YContentDataRef CreateColorCellsContent(std::span<const YColor> colors, YSize cell);

}  // namespace ondrima
