/*
 * Draws one cycle of a generator's table as a filled curve around a zero line, and turns the mouse
 * into changes of a linked phase. For painting, SampleCycle copies the values out under the
 * generator's lock, and PaintText then draws from the copy. Mouse events pass through
 * ProcessPhaseEvent to SetPhase, which limits the phase and posts the events. The anchor of a drag
 * is shared by the event handling, DragTo and the choice of the cursor.
 */
#include "editor/generator/YSignalGeneratorViewer.h"

#include "base/core/YLocker.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/YDrawer.h"
#include "gui/graphs/PlotTransform.h"

namespace ondrima {
namespace {

constexpr int kMargin = 5;
constexpr std::uint8_t kZeroLineOpacity = 80, kAreaOpacity = 100, kCurveOpacity = 200;
constexpr double kPhasePerNotch = 0.01;

}  // namespace

YSignalGeneratorViewer::YSignalGeneratorViewer(YControl* parent, const YString& id, YSignalGeneratorHolder shown)
    : YControl(parent, id), generator(std::move(shown)) {
    SetControlType(YControlType::NoBackground);
}

std::vector<float> YSignalGeneratorViewer::SampleCycle(int count) const {
    std::vector<float> values(count);
    // Held over the whole loop, so that all columns come from the same state of the table.
    const YLocker locker(generator->GetLock());
    const YSignalGenerator::Table& table = generator->GetTable();
    const double columnWidth = 1.0 / count;
    for (int column = 0; column < count; ++column) {
        const double position = column * columnWidth * kCycleLength;
        const int index = static_cast<int>(position) % kCycleLength;
        const auto fraction = static_cast<float>(position - static_cast<int>(position));
        // Interpolates linearly: position 2.25 gives 0.75 of entry 2 and 0.25 of entry 3.
        values[column] = (1 - fraction) * table[index] + fraction * table[index + 1];
    }
    return values;
}

void YSignalGeneratorViewer::PaintText(YDrawer& drawer) {
    if (GetContentRect().IsEmpty()) return;
    const YRect plot = GetContentRect().Shrunk(kMargin, kMargin);
    const int zeroRow = GetContentRect().Center().y;
    const YColor color = drawer.GetColor(YStdColor::Shape);
    drawer.MoveTo({plot.left, zeroRow});
    drawer.LineTo({plot.right, zeroRow}, ScaledAlpha(color, kZeroLineOpacity), YColorOp::Alphablend);

    const int amplitude = plot.Height() / 2;
    // Checked only after the zero line is drawn, so a control too small for a curve still shows
    // that line.
    if (plot.Width() <= 0 || amplitude <= 0) return;
    const std::vector<float> values = SampleCycle(plot.Width());
    for (int x = plot.left; x <= plot.right; ++x) {
        // With bottom 85 and amplitude 40, the value -1 lands on row 85, 0 on 45 and 1 on 5.
        const YPointF point{static_cast<double>(x), plot.bottom - amplitude * (values[x - plot.left] + 1.0)};
        if (x == plot.left) drawer.MoveToF(point);
        // Normalized because the curve may lie on either side of the zero row, which would swap
        // top and bottom.
        drawer.FillRectangle(YRect{x, zeroRow, x, NearestPixel(point.y)}.Normalized(), ScaledAlpha(color, kAreaOpacity),
                             YColorOp::Alphablend);
        drawer.LineToF(point, ScaledAlpha(color, kCurveOpacity), YColorOp::Alphablend);
    }
}

bool YSignalGeneratorViewer::ProcessEvent(YSystemEvent& event) {
    return (phase.IsLinked() && ProcessPhaseEvent(event)) || YControl::ProcessEvent(event);
}

bool YSignalGeneratorViewer::ProcessPhaseEvent(const YSystemEvent& event) {
    using enum YSystemEvent::Type;
    switch (event.type) {
        case LeftButtonDown: dragAnchor = ToLocal(event.position); return true;
        case LeftButtonUp: dragAnchor.reset(); return true;
        case MouseLeave: dragAnchor.reset(); return false;  // The capture is lost, and no release will come.
        case LeftDoubleClick: SetPhase(0); return true;
        case MouseWheel: SetPhase(phase.Get() + kPhasePerNotch * GetWheelSteps(event)); return true;
        case MouseMove:
            if (dragAnchor) DragTo(ToLocal(event.position));
            return dragAnchor.has_value();
        default: return false;
    }
}

// A drag across the full width shifts the phase by 1, so 10 pixels in a width of 200 add 0.05.
// Each call adds only the distance from the anchor. If the pointer cannot be put back there, the
// anchor follows it, or the same distance would count again at the next move.
void YSignalGeneratorViewer::DragTo(YPoint pointer) {
    SetPhase(phase.Get() + static_cast<double>(pointer.x - dragAnchor->x) / GetCurrentSize().width);
    // With the pointer put back, the drag never meets the edge of the screen.
    if (pointer != *dragAnchor && !SetCursorPosition(*dragAnchor)) dragAnchor = pointer;
}

// Stops at the limits and does not wrap round. Both events are posted even if the value stays the
// same, as at a limit.
void YSignalGeneratorViewer::SetPhase(double wanted) {
    phase.Set(Limited(wanted, -1.0, 1.0));
    FireClick();
    OnPhaseChange.Post({this});
}

YMouseCursor YSignalGeneratorViewer::GetMouseCursor(YPoint local) {
    if (dragAnchor) return YStdCursor::Hollow;
    return phase.IsLinked() ? YStdCursor::ArrowLR : YControl::GetMouseCursor(local);
}

}  // namespace ondrima
