#pragma once

#include "audio/presets/YPresetManager.h"
#include "editor/presets/PresetContent.h"
#include "gui/graphics/raster/YColorOp.h"

namespace ondrima {

class YDrawer;
struct YEnvelope;
class YEnvelopeGraph;

/// Draws the curve across all of the drawer but its first and last column and its last row, in the shape colour.
/// Nothing is drawn for an empty y range.
void DrawCurveIntoGraph(const YEnvelope& envelope, YDrawer& drawer, YColorOp op);

/// The presets of the envelope that a graph edits. All envelopes share one file; each lists, by small pictures, those
/// that were saved with its own ranges. User-interface thread only.
class EnvelopePresets : public YPicturedPresetOwner {
public:
    /// `shownIn` is refreshed when a preset has been loaded. Both must outlive this.
    EnvelopePresets(YEnvelopeGraph& edited, YControl& shownIn) : graph(edited), ownerControl(shownIn) {}

    bool SavePreset(YXmlItem& preset) override;
    bool LoadPreset(YXmlItem& preset) override;
    void PresetChanged() override;
    YContentDataRef GetPresetContent(const YXmlItem& preset, YControl& control) override;

    YPresetManager manager{*this, u"yenvelope"};

private:
    YEnvelopeGraph& graph;
    YControl& ownerControl;
};

}  // namespace ondrima
