#pragma once

#include "base/core/Hsv.h"
#include "gui/controls/YControl.h"
#include "gui/graphics/YBitmap.h"

namespace ondrima {

/// The hue, saturation and value of a colour, but for those that it leaves open: black keeps the previous hue and
/// saturation, and a grey the previous hue.
Hsv FollowColor(Hsv previous, YColor color);

/// The colour editor's picker: a bar for one of hue, saturation and value, beside a plane for the other two. One pixel
/// is one step, so it is never scaled. It posts OnNotify when the mouse has set something. User-interface thread.
class YColorEditorField : public YControl {
public:
    /// The component that the bar sets.
    enum class Mode { Hue, Saturation, Value };

    explicit YColorEditorField(YControl* parent);

    Hsv GetComponents() const { return components; }
    void SetComponents(Hsv given);
    /// Opaque.
    YColor GetPickedColor() const;

    Mode GetMode() const { return mode; }
    void SetMode(Mode given);

    YSize GetContentSize() override;
    void PaintText(YDrawer& drawer) override;
    bool ProcessEvent(YSystemEvent& event) override;

private:
    void PickAt(YPoint point);
    void RenderPlane();
    void RenderBar();
    void PaintPlane(YDrawer& drawer, YPoint corner) const;
    void PaintBar(YDrawer& drawer, YPoint corner) const;

    Hsv components{.hue = 0, .saturation = 128, .value = 128};
    Mode mode = Mode::Hue;
    YBitmap plane;
    YBitmap bar;
};

}  // namespace ondrima
