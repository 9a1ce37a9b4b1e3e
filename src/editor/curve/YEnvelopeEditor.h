#pragma once

// Two ready-made editors of an envelope. Both change the caller's envelope in place, which must outlive them, and post
// OnNotify after every change. User-interface thread only.

#include "editor/curve/EnvelopePresets.h"
#include "editor/curve/YEnvelopeGraph.h"
#include "gui/controls/YWindow.h"
#include "gui/graphs/YGraphEditor.h"

namespace ondrima {

/// What the two have in common: a graph with axes in percent that fills `host`, and preset buttons in its caption.
class EnvelopeView {
public:
    /// `lock` guards the envelope, if it is shared between threads.
    EnvelopeView(YControl& host, const YString& graphId, YSynchronizer* lock);

    /// Null gives an empty envelope of the graph's own.
    void SetEnvelope(YEnvelope* envelope);

    YAxisRendererPercents xLabels, yLabels;
    YEnvelopeGraph graph;
    YGraphEditor editor;
    EnvelopePresets presets;
};

/// The editor as a part of another window.
class YEnvelopeEditorControl : public YControl {
public:
    YEnvelopeEditorControl(YControl* parent, const YString& id, YEnvelope* envelope, YSynchronizer* lock = nullptr);

    /// The control is disabled while it has none.
    void SetEnvelope(YEnvelope* envelope);

    EnvelopeView view;
};

/// The editor as a window. Its Cancel brings back the envelope that it was given, and announces nothing.
class YEnvelopeEditor : public YWindow {
public:
    YEnvelopeEditor(const YString& id, const YString& caption, YEnvelope& envelope, YSynchronizer* lock = nullptr);

    EnvelopeView view;

private:
    YEnvelope backup;
};

}  // namespace ondrima
