/*
 * Draws an array of numbers as bars and lets the mouse change them. Painting and input both build
 * a BarGeometry from the editor's plot area and zoom, so that they agree on which bar lies at
 * which column, and both stop if it has no room. The numbers are read and written only under the
 * lock, while drawing and the change event happen outside it.
 */
#include "gui/graphs/YBarGraph.h"

#include <vector>

#include "base/core/YLocker.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/YDrawer.h"
#include "gui/graphs/YGraphEditor.h"

namespace ondrima {
namespace {

constexpr double kNarrowestBar = 2;
constexpr std::uint8_t kEvenOpacity = 100, kOddOpacity = 80;

/// Where the bars lie. Unlike a curve, they share out whole pixels: the last one ends beyond the plot's last column.
class BarGeometry {
public:
    // Sizes are first worked out for the whole unzoomed graph, then shifted by what is scrolled
    // out of view. A plot 200 pixels wide that shows the half from 0.25 to 0.75 stands for 400
    // pixels, so 100 bars are 4 wide each, and 100 pixels or 25 bars lie off to the left.
    BarGeometry(const YGraphEditor& editor, int count, GraphRange values) : plot(editor.GetPlotArea()), range(values) {
        const GraphRanges visible = editor.GetVisibleWindow();
        const YPointF whole{plot.Width() / visible.x.Size(), plot.Height() / visible.y.Size()};
        barWidth = count > 0 ? whole.x / count : 0;
        pixelsPerUnit = whole.y / range.Size();
        scrolled = {whole.x * visible.x.minimum, whole.y * visible.y.minimum};
    }

    // Also false without bars, where the width is 0. Ask this before IndexAt, which divides by the
    // width.
    bool HasRoom() const { return barWidth >= kNarrowestBar; }

    // The right edge comes from the next bar's left one, so neighbours never overlap, however
    // widths such as 2.5 fall on whole pixels. Only the rows are cut to the plot here; the columns
    // are left to Paint's clipping.
    YRect RectOf(int index, double base, double value) const {
        const YRect bar{LeftOf(index), RowOf(base), LeftOf(index + 1) - 1, RowOf(value)};
        return bar.Normalized().Intersection({bar.left, plot.top, bar.right, plot.bottom});
    }

    int IndexAt(int x) const { return SaturatingInt((x - plot.left + scrolled.x) / barWidth); }

    double ValueAt(int y) const {
        return Limited(range.maximum - (y - plot.top + scrolled.y) / pixelsPerUnit, range.minimum, range.maximum);
    }

private:
    int LeftOf(int index) const { return plot.left + WholePixel(index * barWidth - scrolled.x); }
    int RowOf(double value) const {
        return plot.bottom - WholePixel((value - range.minimum) * pixelsPerUnit - scrolled.y);
    }

    YRect plot;
    GraphRange range;
    double barWidth, pixelsPerUnit;
    YPointF scrolled;
};

}  // namespace

// A negative count gives 0. Paint calls this with the lock already held, so the lock must let one
// thread enter it twice.
int YBarGraph::CountBars() const {
    const YLocker locker(lock);
    return Limited(count, 0, static_cast<int>(values.size()));
}

void YBarGraph::Paint(YGraphEditor& editor, YDrawer& drawer) {
    YLocker locker(lock);
    // A copy, so that the thread that fills the numbers does not wait for the drawing.
    const std::vector<float> shown(values.begin(), values.begin() + CountBars());
    locker.Release();

    const BarGeometry geometry(editor, static_cast<int>(shown.size()), range);
    if (!geometry.HasRoom()) return;
    const YClipRectangleSaver clip(drawer, editor.GetPlotArea());
    const YColor color = GetColor(drawer);
    for (int index = 0; index < std::ssize(shown); ++index) {
        const YRect bar = geometry.RectOf(index, base, shown[index]);
        if (bar.IsEmpty()) continue;
        drawer.FillRectangle(bar, ScaledAlpha(color, index % 2 == 0 ? kEvenOpacity : kOddOpacity),
                             YColorOp::Alphablend);
        if (enabled) drawer.Rectangle(bar, color, YColorOp::Alphablend);
    }
}

bool YBarGraph::ProcessEvent(YGraphEditor& editor, const YSystemEvent& event) {
    using enum YSystemEvent::Type;
    const bool draws = event.type == LeftButtonDown || (event.type == MouseMove && editor.IsPressed());
    const bool resets =
        event.type == RightButtonDown || (event.type == MouseMove && editor.IsPressed(YMouseButton::Right));
    if (!draws && !resets) return false;

    const int bars = CountBars();
    const BarGeometry geometry(editor, bars, range);
    if (!geometry.HasRoom()) return false;
    const YPoint pixel = editor.ToLocal(event.position);
    const int index = geometry.IndexAt(pixel.x);
    // Beside the bars the event is still consumed, so a drag that strays outside stays with this
    // graph.
    if (index < 0 || index >= bars) return true;

    // The count may have changed since it was read, but the index is below the fixed size of the
    // numbers, so the write stays within them.
    YLocker locker(lock);
    SetBar(index, draws ? geometry.ValueAt(pixel.y) : base);
    locker.Release();
    OnChange.Post({this, index});
    editor.Invalidate();
    return true;
}

}  // namespace ondrima
