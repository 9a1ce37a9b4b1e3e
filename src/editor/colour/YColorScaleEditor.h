#pragma once

#include "audio/presets/YPresetManager.h"
#include "base/values/YValueToColor.h"
#include "editor/presets/PresetContent.h"
#include "gui/controls/YControl.h"

namespace ondrima {

/// Paints `area` with the part of the scale that falls on it when the whole is laid across `range`. Transparent stops
/// show white dots on black, which is all that there is without a scale.
void PaintColorScaleGradient(YDrawer& drawer, const YValueToColor* scale, const YRect& range, const YRect& area);

/// Edits a colour scale in place: a button for each stop, "0" to "4", over its gradient. It posts OnNotify after every
/// change. A scale that other threads read is edited as a copy, which the handler passes on. User-interface thread.
class YColorScaleEditor : public YControl, public YPicturedPresetOwner {
public:
    /// The scale must outlive the editor. Without one the buttons keep colours of their own, and presets are declined.
    YColorScaleEditor(YControl* parent, const YString& id, YValueToColor* edited);

    YSize GetContentSize() override { return {ScaleX(96), ScaleY(24)}; }
    void PaintText(YDrawer& drawer) override;

    bool SavePreset(YXmlItem& preset) override;
    bool LoadPreset(YXmlItem& preset) override;
    YContentDataRef GetPresetContent(const YXmlItem& preset, YControl& control) override;

    /// Whoever makes the editor decides where their buttons go.
    YPresetManager presets{*this, u"YValueToColor5"};

private:
    YValueToColor* const scale;
};

}  // namespace ondrima
