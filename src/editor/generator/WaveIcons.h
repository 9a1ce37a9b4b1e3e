#pragma once

// The small pictures of the generator's editors.

#include "audio/generator/SignalSettings.h"
#include "gui/graphics/YBitmap.h"

namespace ondrima {

class YAlphaMask;

/// A curve in `color`, over an area in the inverse colour.
YBitmap CreateSignalShapeIcon(int index, YColor color);
YBitmap CreateStepTypeIcon(int type, YColor color);

/// A wave for the one mode, and a row of falling bars for the other.
void CreateModeImage(YAlphaMask& mask, SignalGeneratorMode mode);

}  // namespace ondrima
