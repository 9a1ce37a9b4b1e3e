#pragma once

#include "audio/dsp/YEnvelope.h"
#include "gui/graphics/YBitmap.h"

namespace ondrima {

/// A small picture, on a transparent ground, of a typical segment of that type.
YBitmap CreateShapeIcon(YEnvelope::PointType type, YColor color);

}  // namespace ondrima
