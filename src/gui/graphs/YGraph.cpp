/*
 * Ties a graph to its editor: it leaves the editor when it dies, picks its colour, and can be
 * painted through a child control of its own.
 */
#include "gui/graphs/YGraph.h"

#include "gui/graphics/YSubDrawer.h"
#include "gui/graphs/YGraphEditor.h"

namespace ondrima {

YGraph::~YGraph() {
    if (host) host->RemoveGraph(*this);
}

// An alpha of 200 at opacity 0.5 becomes 100, and at opacity 0 it becomes 1.
YColor YGraph::GetColor(const YDrawer& drawer) const {
    const YColor color = ownColor.a != 0 ? ownColor : drawer.GetColor(colorIndex);
    return color.WithAlpha(static_cast<std::uint8_t>(Limited(color.a * opacity, 1.0f, 255.0f)));
}

YGraph::YOverlayPainter::YOverlayPainter(YGraphEditor* editor, YGraph& graph)
    : YControl(editor), editor(*editor), graph(graph) {
    flags.overlay = true;
    flags.acceptsRoutedInput = false;
    flags.noStateRepaint = true;
    flags.useParentHelp = true;
    SetControlType(YControlType::NoBackground);
}

void YGraph::YOverlayPainter::PaintText(YDrawer& drawer) {
    if (!graph.visible || editor.GetPlotArea().IsEmpty()) return;
    const YRect rect = editor.GetOverlayRect();
    // The painter's own pixels start at its corner. The shift lets the graph paint in the editor's
    // pixels, just as it does without a painter.
    YSubDrawer inEditorPixels(drawer, -rect.TopLeft(), rect.Size());
    graph.Paint(editor, inEditorPixels);
}

}  // namespace ondrima
