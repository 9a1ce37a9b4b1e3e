/*
 * Converts between an editor's pixels and an envelope's values, and moves a value onto the
 * editor's grid along those axes where the envelope asks for it.
 */
#include "editor/curve/EnvelopeScale.h"

#include "gui/graphs/YGraphEditor.h"

namespace ondrima {
namespace {

// The grid works on fractions: in a range from -1 to 1 the value 0.2 lies at 0.6, and if that
// snaps to 0.5, the result is 0.
double Snapped(const YGraphEditor& editor, YDirection axis, GraphRange range, double value) {
    return range.At(editor.SnapToGrid(axis, range.FractionOf(value)));
}

}  // namespace

EnvelopeScale::EnvelopeScale(const YGraphEditor& editor, const YEnvelope& envelope)
    : PlotTransform(editor.GetTransform(RangesOf(envelope))), editor(editor), envelope(envelope) {}

double EnvelopeScale::SnappedX(int column) const {
    const double value = x.ToValue(column);
    return envelope.snapToGridX ? Snapped(editor, YDirection::Horizontal, RangesOf(envelope).x, value) : value;
}

double EnvelopeScale::SnappedY(int row) const {
    const double value = y.ToValue(row);
    return envelope.snapToGridY ? Snapped(editor, YDirection::Vertical, RangesOf(envelope).y, value) : value;
}

}  // namespace ondrima
