#pragma once

// How a preset is listed, in the menu and in the window.

#include <memory>

#include "audio/presets/YPresetOwner.h"
#include "gui/controls/YContentDataRef.h"

namespace ondrima {

class YControl;

/// An owner whose presets have no names, and are listed by pictures.
class YPicturedPresetOwner : public YPresetOwner {
public:
    bool HasNamedPresets() const final { return false; }

    /// Null for a preset that is not to be listed. `control` has the style and the scale to draw in.
    virtual YContentDataRef GetPresetContent(const YXmlItem& preset, YControl& control) = 0;
};

/// The owner's picture of the preset, or else its name. Null if it has neither.
YContentDataRef GetPresetContent(YPresetOwner& owner, const YXmlItem& preset, YControl& control);

/// A content that keeps its bitmap alive.
YContentDataRef CreatePresetPictureContent(std::shared_ptr<const YBitmap> picture, YFitFlags fit = YFitFlags::Center);

}  // namespace ondrima
