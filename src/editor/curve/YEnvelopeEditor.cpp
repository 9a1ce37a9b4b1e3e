/*
 * Builds the two editors around EnvelopeView, which joins graph, axes and preset buttons and hands
 * the host's OnNotify the graph's changes. The control and the window both pass their envelope to
 * the view, whose SetEnvelope also renews the axis labels. The window keeps a copy besides, since
 * edits go straight into the caller's envelope.
 */
#include "editor/curve/YEnvelopeEditor.h"

#include "editor/presets/PresetButtons.h"
#include "gui/controls/ButtonRow.h"
#include "gui/controls/YButton.h"

namespace ondrima {
namespace {

// A range from -1 to 1 is labelled from -100 to 100. The axis keeps the address of `labels`, which
// must therefore live as long as the axis uses it.
void LabelInPercent(YGraphEditor::Axis& axis, YAxisRendererPercents& labels, GraphRange range) {
    const auto percent = [](double value) { return SaturatingInt(RoundHalfUp(100 * value)); };
    labels.BuildMarks(percent(range.minimum), percent(range.maximum), 20);
    axis.range = range;
    axis.renderer = &labels;
}

}  // namespace

EnvelopeView::EnvelopeView(YControl& host, const YString& graphId, YSynchronizer* lock)
    : editor(&host, graphId), presets(graph, host) {
    graph.lock = lock;
    graph.OnChange.ConnectEvent(host.OnNotify);
    editor.layoutHints.minClientSize = {300, 200};
    editor.AddGraph(graph);
    host.SetClientControl(&editor);
    CreatePresetButtons(presets.manager, host);
}

void EnvelopeView::SetEnvelope(YEnvelope* envelope) {
    if (envelope)
        graph.SetEnvelope(*envelope);
    else
        graph.ResetEnvelope();
    // The ranges are read only after the graph has switched, or the axes would show those of the
    // previous envelope.
    const GraphRanges ranges = graph.GetRanges();
    LabelInPercent(editor.xAxis, xLabels, ranges.x);
    LabelInPercent(editor.yAxis, yLabels, ranges.y);
    editor.Redraw();
}

YEnvelopeEditorControl::YEnvelopeEditorControl(YControl* parent, const YString& id, YEnvelope* envelope,
                                               YSynchronizer* lock)
    : YControl(parent, id), view(*this, u"Graph", lock) {
    view.editor.SetControlType(YControlType::NoBackground);
    SetEnvelope(envelope);
}

void YEnvelopeEditorControl::SetEnvelope(YEnvelope* envelope) {
    view.SetEnvelope(envelope);
    SetEnabled(envelope != nullptr);
}

YEnvelopeEditor::YEnvelopeEditor(const YString& id, const YString& caption, YEnvelope& envelope, YSynchronizer* lock)
    : YWindow(id, {.caption = caption}), view(*this, u"graph", lock) {
    SetCaptionType(YCaptionType::Normal);
    SetCaptionButtons({.help = true});
    flags.saveSubControlState = false;
    view.SetEnvelope(&envelope);
    // CopyEnvelope reads whatever the graph edits at that moment, so the backup has to follow
    // SetEnvelope and come before the user can change anything.
    view.graph.CopyEnvelope(backup);
    AddOkCancelButtons(*this).cancelButton->OnClick.Connect(this, [this] { view.graph.RestoreEnvelope(backup); });
}

}  // namespace ondrima
