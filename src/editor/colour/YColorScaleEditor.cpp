/*
 * Paints a colour scale as a gradient over a dotted ground, and lets a row of buttons edit its
 * stops in place. Each button gets a pointer to its stop, so a pick goes straight into the scale;
 * the button's event is then passed on to OnNotify and repaints the gradient, as is a change of
 * preset. Preset previews use the same gradient painter, but on a bitmap and a scale of their own,
 * so they leave the edited one alone.
 */
#include "editor/colour/YColorScaleEditor.h"

#include "base/core/Hsv.h"
#include "base/text/YXmlItem.h"
#include "editor/colour/YColorSelectButton.h"
#include "gui/controls/YLayoutSide.h"
#include "gui/controls/YStyle.h"
#include "gui/graphics/YDrawerToYBitmap.h"

namespace ondrima {
namespace {

constexpr int kFaceInset = 4;

/// What a preview shows for the stops that a preset does not name: dark hues, from violet down to red.
YValueToColor PreviewDefaults() {
    YValueToColor scale;
    for (int stop = 0; stop < YValueToColor::kStopCount; ++stop) {
        // With 5 stops the hues are 0.8, 0.6, 0.4, 0.2 and 0.
        const float hue = static_cast<float>(YValueToColor::kStopCount - 1 - stop) / YValueToColor::kStopCount;
        scale.stops[stop].a = 255;
        HSVToRGBFloat(scale.stops[stop], hue, 1, 0.5f);
    }
    return scale;
}

}  // namespace

void PaintColorScaleGradient(YDrawer& drawer, const YValueToColor* scale, const YRect& range, const YRect& area) {
    drawer.FillRectangle(area, YColor::FromRgb(0, 0, 0), YColorOp::Alphablend);
    // The first odd coordinate is taken, so a top of 4 starts the dots at 5. They are tied to the
    // drawer's coordinates and not to the area's corner.
    for (int y = area.top | 1; y <= area.bottom; y += 2)
        for (int x = area.left | 1; x <= area.right; x += 2) drawer.SetPixel({x, y}, YColor::FromRgb(255, 255, 255));
    if (!scale) return;

    const auto [top, bottom] = std::minmax(area.top, area.bottom);
    // Columns count from the range and not from the area: with a range from 0 and an area from 4,
    // the first one painted is column 4 of the scale.
    for (int x = area.left; x <= area.right; ++x)
        drawer.FillRectangle({x, top, x, bottom}, scale->ColorAtColumn(x - range.left, range.Width()),
                             YColorOp::Alphablend);
}

YColorScaleEditor::YColorScaleEditor(YControl* parent, const YString& id, YValueToColor* edited)
    : YControl(parent, id), scale(edited) {
    const auto announce = [this](YEvent<>& change) {
        change.ConnectEvent(OnNotify);
        change.Connect(this, [this] { Invalidate(); });
    };
    announce(presets.OnPresetChanged);

    auto& row = AddLayout<YLayoutTop>();
    for (int stop = 0; stop < YValueToColor::kStopCount; ++stop)
        announce(
            row.Add<YColorSelectButton>(YString::FromInteger(stop), scale ? &scale->stops[stop] : nullptr).OnNotify);
}

void YColorScaleEditor::PaintText(YDrawer& drawer) {
    PaintColorScaleGradient(drawer, scale, YRect::FromSize(GetCurrentSize()),
                            GetContentRect().Shrunk(kFaceInset, kFaceInset));
}

bool YColorScaleEditor::SavePreset(YXmlItem& preset) {
    if (scale) StoreColorScale(*scale, YXmlStore::Saving(preset));
    return scale != nullptr;
}

bool YColorScaleEditor::LoadPreset(YXmlItem& preset) {
    if (scale) StoreColorScale(*scale, YXmlStore::Loading(preset));
    return scale != nullptr;
}

YContentDataRef YColorScaleEditor::GetPresetContent(const YXmlItem& preset, YControl& control) {
    YValueToColor shown = PreviewDefaults();
    // Loading takes an item that is not const, hence the copy.
    YXmlItem stops = preset;
    StoreColorScale(shown, YXmlStore::Loading(stops));

    auto picture = std::make_shared<YBitmap>(YSize{ScaleX(200), ScaleY(24)});
    YDrawerUsingStyle drawer(*picture, control.GetStyle(), {});
    PaintColorScaleGradient(drawer, &shown, drawer.GetBounds(), drawer.GetBounds());

    YContentDataRef content = CreatePresetPictureContent(std::move(picture));
    content.Edit().SetBorders({1, 1});
    return content;
}

}  // namespace ondrima
