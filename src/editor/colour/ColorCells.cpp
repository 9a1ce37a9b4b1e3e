/*
 * Paints each colour into a cell of its own, from left to right, and wraps the picture as preset
 * content.
 */
#include "editor/colour/ColorCells.h"

#include "editor/presets/PresetContent.h"
#include "gui/graphics/YBitmap.h"

namespace ondrima {

YContentDataRef CreateColorCellsContent(std::span<const YColor> colors, YSize cell) {
    auto picture = std::make_shared<YBitmap>(YSize{cell.width * static_cast<int>(colors.size()), cell.height});
    // With cells 10 pixels wide, x from 20 to 29 takes colors[2].
    for (int y = 0; y < picture->GetHeight(); ++y)
        for (int x = 0; x < picture->GetWidth(); ++x) picture->At(x, y) = colors[x / cell.width];
    return CreatePresetPictureContent(std::move(picture));
}

}  // namespace ondrima
