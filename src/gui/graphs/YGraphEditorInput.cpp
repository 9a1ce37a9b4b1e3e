// The gestures that zoom and scroll the view, and the way of all other input to the graphs.

#include <algorithm>

#include "gui/graphs/YGraphEditor.h"

namespace ondrima {
namespace {

using Type = YSystemEvent::Type;

/// What each digit key shows of the range that the one before it shows.
constexpr double kZoomPerDigit = 0.75;

bool TakesInput(const YGraph& graph) {
    return graph.enabled && graph.visible;
}

}  // namespace

bool YGraphEditor::ProcessEvent(YSystemEvent& event) {
    const ControlRef self(this);
    if (ProcessGesture(event)) return true;
    if (!OfferToGraphs(event)) return ProcessViewEvent(event);
    if (self && !event.IsKeyboard()) YControl::ProcessEvent(event);
    return true;
}

bool YGraphEditor::ProcessGesture(const YSystemEvent& event) {
    if (event.type == Type::MouseLeave && gesture != Gesture::None) {
        gesture = Gesture::None;  // The capture is lost, and no release will come.
        Invalidate();
    }
    if (options.cursorLabel && (event.type == Type::MouseMove || event.type == Type::MouseLeave)) Invalidate();
    if (!options.zoomX || !options.zoomY) return false;

    const YPoint point = ToLocal(event.position);
    if (event.type == Type::LeftButtonUp) return EndGesture();
    if (!HasRoomForGestures()) return false;
    if (event.type == Type::MouseMove) return ContinueGesture(point);
    if (!event.modifiers.alt || !plotArea.Contains(point)) return false;

    if (event.type == Type::LeftDoubleClick) ZoomOutAt(point);
    if (event.type == Type::RightDoubleClick) ZoomInAt(point);
    if (event.type != Type::LeftButtonDown) return false;
    gesture = event.modifiers.ctrl ? Gesture::ViewDrag : Gesture::ZoomRectangle;
    gestureAnchor = gestureEnd = GetTransform().ToValue(point);
    Invalidate();
    return true;
}

bool YGraphEditor::ContinueGesture(YPoint point) {
    if (gesture == Gesture::None) return false;
    gestureEnd = GetTransform().ToValue(point);
    if (gesture == Gesture::ViewDrag) {
        const YPointF moved = gestureEnd - gestureAnchor;
        zoomerX.SetVisibleRange(zoomerX.GetVisibleStart() - moved.x, zoomerX.GetVisibleSize(), false);
        zoomerY.SetVisibleRange(zoomerY.GetVisibleStart() + moved.y, zoomerY.GetVisibleSize(), false);
        ApplyZoomers();
        gestureAnchor = GetTransform().ToValue(point);  // Another place, if the view has met the end of its range.
    }
    Invalidate();
    return true;
}

bool YGraphEditor::EndGesture() {
    if (std::exchange(gesture, Gesture::None) != Gesture::ZoomRectangle) return false;
    const auto [left, right] = std::minmax(gestureAnchor.x, gestureEnd.x);
    const auto [bottom, top] = std::minmax(gestureAnchor.y, gestureEnd.y);
    if (left < right && bottom < top) {
        zoomerX.SetVisibleRange(left, right - left, false);
        zoomerY.SetVisibleRange(1 - top, top - bottom, false);
        ApplyZoomers();
    }
    Invalidate();
    return true;
}

void YGraphEditor::ZoomAt(YPoint point, void (YZoomer::*zoom)(double, bool)) {
    if (!HasRoomForGestures()) return;
    const YPointF place = GetTransform().ToValue(point);
    if (options.zoomX) (zoomerX.*zoom)(place.x, false);
    if (options.zoomY) (zoomerY.*zoom)(1 - place.y, false);
    const YRect plot = plotArea;
    ApplyZoomers();
    // The labels of the new view may need columns of other widths beside the plot, which then moves sideways under
    // the pointer: the view follows it, so that the place stays there.
    if (options.zoomX && (plotArea.left != plot.left || plotArea.right != plot.right)) {
        const double moved = GetTransform().ToValue(point).x - place.x;
        zoomerX.SetVisibleRange(zoomerX.GetVisibleStart() - moved, zoomerX.GetVisibleSize(), false);
        ApplyZoomers();
    }
}

bool YGraphEditor::OfferToGraphs(const YSystemEvent& event) {
    if (!HasRoomForGestures()) return false;
    const auto lock = LockShared();
    const ControlRef self(this);
    // A graph may run a menu, and the editor may be closed meanwhile.
    for (std::size_t index = 0; index < graphs.size(); ++index)
        if (TakesInput(*graphs[index]) && (graphs[index]->ProcessEvent(*this, event) || !self)) return true;
    return false;
}

bool YGraphEditor::ProcessViewEvent(YSystemEvent& event) {
    if (event.type == Type::MouseWheel) {
        // One step for each turn of the wheel, however far it went; an event without any turn is none.
        if (event.wheel != 0)
            ZoomAt(ToLocal(event.position), event.wheel > 0 ? &YZoomer::ZoomInAt : &YZoomer::ZoomOutAt);
        return true;
    }
    if (event.type == Type::Character) return ZoomByDigit(event.character);
    return ScrollByKey(event) || YControl::ProcessEvent(event);
}

bool YGraphEditor::ScrollByKey(const YSystemEvent& event) {
    const bool sideways = event.key == YKey::Left || event.key == YKey::Right;
    if (!event.IsKeyboard() || !(sideways || event.key == YKey::Up || event.key == YKey::Down)) return false;
    if (event.type == Type::KeyUp) return true;
    YZoomer& zoomer = sideways ? zoomerX : zoomerY;
    if (event.key == YKey::Left || event.key == YKey::Up)
        zoomer.ScrollBack();
    else
        zoomer.ScrollForward();
    return true;
}

bool YGraphEditor::ZoomByDigit(char16_t character) {
    const std::size_t steps = std::u16string_view(u"1234567890").find(character);
    if (steps == std::u16string_view::npos || !(options.zoomX || options.zoomY)) return false;
    const double level = std::pow(kZoomPerDigit, static_cast<double>(steps));
    if (options.zoomX) zoomerX.SetZoomLevel(level, true);
    if (options.zoomY) zoomerY.SetZoomLevel(level, true);
    return true;
}

YMouseCursor YGraphEditor::GetMouseCursor(YPoint local) {
    const auto lock = LockShared();
    if (gesture != Gesture::None) return gesture == Gesture::ViewDrag ? YStdCursor::Move : YStdCursor::Cross;
    for (YGraph* graph : graphs) {
        if (!TakesInput(*graph)) continue;
        if (const auto cursor = graph->GetMouseCursor(*this, local)) return *cursor;
    }
    const YModifiers held = GetInputState();
    if (held.alt && (options.zoomX || options.zoomY)) return held.ctrl ? YStdCursor::Move : YStdCursor::Cross;
    return YControl::GetMouseCursor(local);
}

}  // namespace ondrima
