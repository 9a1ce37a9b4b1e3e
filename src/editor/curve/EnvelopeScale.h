#pragma once

#include "audio/dsp/YEnvelope.h"
#include "gui/graphs/PlotTransform.h"

namespace ondrima {

class YGraphEditor;

inline GraphRanges RangesOf(const YEnvelope& envelope) {
    return {{envelope.minX, envelope.maxX}, {envelope.minY, envelope.maxY}};
}

/// Where an envelope's values lie in an editor as both are now, and what the pointer stands for there.
class EnvelopeScale : public PlotTransform {
public:
    EnvelopeScale(const YGraphEditor& editor, const YEnvelope& envelope);

    /// The value of a pixel, on the editor's grid if the envelope asks for that.
    double SnappedX(int column) const;
    double SnappedY(int row) const;

    int ColumnOf(double value) const { return WholePixel(x.ToPixel(value)); }
    YPointF PixelOf(const YEnvelope::Point& point) const { return ToPixel({point.x, point.y}); }

private:
    const YGraphEditor& editor;
    const YEnvelope& envelope;
};

}  // namespace ondrima
