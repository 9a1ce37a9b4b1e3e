/*
 * Stores envelopes as presets and pictures those that fit the one being edited. SavePreset writes
 * the bounds along with the envelope, and GetPresetContent compares them with the graph's present
 * ranges: on a mismatch it gives empty content, otherwise it loads the preset into a temporary
 * envelope and has DrawCurveIntoGraph draw that. The graph's own envelope is reached through
 * WithEnvelope.
 */
#include "editor/curve/EnvelopePresets.h"

#include <algorithm>
#include <cmath>

#include "audio/dsp/YEnvelopeComputer.h"
#include "base/core/NumberText.h"
#include "editor/curve/YEnvelopeGraph.h"
#include "gui/controls/YStyle.h"
#include "gui/graphics/YDrawerToYBitmap.h"

namespace ondrima {
namespace {

constexpr int kPreviewSide = 48;

/// Names ignore case, so these are the very attributes that an envelope with `storeRanges` writes.
constexpr std::pair<const char16_t*, double YEnvelope::*> kBounds[]{
    {u"minx", &YEnvelope::minX}, {u"maxx", &YEnvelope::maxX}, {u"miny", &YEnvelope::minY}, {u"maxy", &YEnvelope::maxY}};

std::shared_ptr<const YBitmap> CreatePreview(const YEnvelope& envelope, const YControl& control) {
    auto picture = std::make_shared<YBitmap>(YSize{control.ScaleX(kPreviewSide), control.ScaleY(kPreviewSide)},
                                             BitmapStorage::System);
    const YColor frame = control.GetColor(YStdColor::Blue);
    std::ranges::fill(picture->Pixels(), frame.WithAlpha(0));

    YDrawerUsingStyle drawer(*picture, control.GetStyle(), control.GetDrawState());
    // A frame colour with an alpha of 255 gives a ground of alpha 32, as 256 / 8. Copy replaces
    // the pixels, and the curve is then laid over them.
    drawer.Rectangle(drawer.GetBounds(), frame.WithAlpha(static_cast<std::uint8_t>((frame.a + 1) / 8)), YColorOp::Copy);
    DrawCurveIntoGraph(envelope, drawer, YColorOp::Overlay);
    return picture;
}

}  // namespace

void DrawCurveIntoGraph(const YEnvelope& envelope, YDrawer& drawer, YColorOp op) {
    const int columns = drawer.GetWidth() - 2, lowestRow = drawer.GetHeight() - 2;
    const AxisTransform rows{.values = {envelope.minY, envelope.maxY}, .pixels = {static_cast<double>(lowestRow), 0}};
    // This must come before the vector, whose size would wrap for a negative count, and before
    // `front`, which needs at least one value.
    if (columns < 1 || lowestRow < 1 || rows.values.Size() == 0) return;

    std::vector<double> values(columns);
    // A picture 48 pixels wide has 46 columns. Over a range from 0 to 1 they are 1/46 apart, so
    // the last sample is taken at 45/46 and not at maxX.
    YEnvelopeComputer(envelope).Fill(values, envelope.minX, (envelope.maxX - envelope.minX) / columns);
    const YColor color = drawer.GetColor(YStdColor::Shape);
    drawer.MoveToF({1, rows.ToPixel(values.front())});
    for (int column = 0; column < columns; ++column)
        drawer.LineToF({column + 1.0, rows.ToPixel(values[column])}, color, op);
}

bool EnvelopePresets::SavePreset(YXmlItem& preset) {
    graph.WithEnvelope([&](YEnvelope& envelope) {
        // The bounds are written whatever `storeRanges` says, because GetPresetContent decides by
        // them whether to list the preset.
        for (const auto& [name, bound] : kBounds) preset.SetAttributeDouble(name, envelope.*bound);
        envelope.Store(YXmlStore::Saving(preset));
    });
    return true;
}

bool EnvelopePresets::LoadPreset(YXmlItem& preset) {
    graph.WithEnvelope([&](YEnvelope& envelope) { envelope.Store(YXmlStore::Loading(preset)); });
    // Posted once WithEnvelope has returned, so that it does not happen in the middle of the
    // change.
    graph.NotifyChanged();
    return true;
}

void EnvelopePresets::PresetChanged() {
    ownerControl.Refresh();
}

YContentDataRef EnvelopePresets::GetPresetContent(const YXmlItem& preset, YControl& control) {
    const auto [x, y] = graph.GetRanges();
    YEnvelope shown{.points = {}, .minX = x.minimum, .maxX = x.maximum, .minY = y.minimum, .maxY = y.maximum};
    for (const auto& [name, bound] : kBounds) {
        // A preset that lacks a range is taken to have the current one, as it reads when written with 6 decimals.
        const double unstored = TextToDouble(YString::FromDouble(shown.*bound, 6));
        // The tolerance is next to none: a current bound of 1/3 becomes 0.333333 in six decimals,
        // so a preset without ranges does not match it, while a bound of 1 does.
        if (std::abs(preset.GetAttributeDouble(name, unstored) - shown.*bound) >= 1e-50) return {};
    }

    YXmlItem document = preset;  // A store takes an element that it could write to.
    shown.Store(YXmlStore::Loading(document));
    return CreatePresetPictureContent(CreatePreview(shown, control));
}

}  // namespace ondrima
