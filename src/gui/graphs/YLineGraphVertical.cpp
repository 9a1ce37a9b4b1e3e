#include "gui/graphs/YLineGraphVertical.h"

#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/YDrawer.h"
#include "gui/graphs/YGraphEditor.h"

namespace ondrima {
namespace {

constexpr int kReach = 3;  // Pixels to either side at size 1 of the style, and more as it grows.
constexpr std::uint8_t kLineOpacity = 120, kFlankOpacity = 128;

}  // namespace

double YLineGraphVertical::GetColumn(const YGraphEditor& editor) const {
    return editor.GetTransform().x.ToPixel(position.Get());
}

bool YLineGraphVertical::IsWithinReach(const YGraphEditor& editor, YPoint pixel) const {
    return position.IsLinked() && std::abs(WholePixel(GetColumn(editor)) - pixel.x) <= editor.ScaleMark(kReach);
}

void YLineGraphVertical::Paint(YGraphEditor& editor, YDrawer& drawer) {
    if (!position.IsLinked()) return;
    const YRect& plot = editor.GetPlotArea();
    const YClipRectangleSaver clip(drawer, editor.GetFrameRect());  // Zooming may have left it outside.
    const auto drawLine = [&](int x, YColor color) {
        drawer.MoveTo({x, plot.top});
        drawer.LineTo({x, plot.bottom}, color, YColorOp::Alphablend);
    };

    const int column = NearestPixel(GetColumn(editor));
    const YColor color = ScaledAlpha(GetColor(drawer), kLineOpacity);
    drawLine(column, color);
    if (bold)
        for (const int flank : {column - 1, column + 1}) drawLine(flank, ScaledAlpha(color, kFlankOpacity));
    if (dragging) editor.SetLabel(editor.xAxis.TextOf(position.Get()), {});
}

bool YLineGraphVertical::ProcessEvent(YGraphEditor& editor, const YSystemEvent& event) {
    using enum YSystemEvent::Type;
    const YPoint pixel = editor.ToLocal(event.position);
    if (event.type == LeftButtonDown) return dragging = IsWithinReach(editor, pixel);
    if (!dragging) return false;

    if (event.type == MouseMove) {
        position.Set(Limited(editor.GetTransform().x.ToValue(pixel.x), 0.0, 1.0));
        OnChange.Post({this});
    } else if (event.type == LeftButtonUp || event.type == MouseLeave) {  // The latter is a lost capture.
        dragging = false;
    } else {
        return false;
    }
    editor.Invalidate();
    return true;
}

std::optional<YStdCursor> YLineGraphVertical::GetMouseCursor(YGraphEditor& editor, YPoint pixel) {
    return dragging || IsWithinReach(editor, pixel) ? std::optional(YStdCursor::ArrowLR) : std::nullopt;
}

}  // namespace ondrima
