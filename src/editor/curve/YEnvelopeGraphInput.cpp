// What the mouse and the keyboard do to an envelope.

#include <algorithm>

#include "editor/curve/EnvelopePen.h"
#include "editor/curve/YEnvelopeGraph.h"
#include "editor/curve/YEnvelopeGraphMenu.h"
#include "gui/graphs/YGraphEditor.h"

namespace ondrima {
namespace {

using Point = YEnvelope::Point;
using Kind = EnvelopeDrag::Kind;
using Type = YSystemEvent::Type;

// Twenty notches take a side all the way from 0 to 1.
constexpr double kSmoothingPerNotch = 0.05;

// A negative amount narrows. Both sides stop at 0 and 1, so 0.98 widened by 0.05 gives 1. With
// LockSides the second side copies the first and loses whatever value it had.
void WidenSmoothing(Point& point, double amount) {
    point.smoothX1 = Limited(point.smoothX1 + amount, 0.0, 1.0);
    point.smoothX2 = point.Has(YEnvelope::LockSides) ? point.smoothX1 : Limited(point.smoothX2 + amount, 0.0, 1.0);
}

// Tests in order of priority: a point, a curvature handle, a smoothing zone, a segment. In drawing
// mode, or if nothing is hit, the menu gets the plot's target points. The result holds identities
// instead of indices, because the envelope may change while the menu is open.
YEnvelopeGraphMenu::Subject FindMenuSubject(EnvelopePlot& plot, YPoint pixel) {
    const auto only = [&](int index) { return std::vector{plot.GetId(index)}; };
    if (!plot.GetEnvelope().drawingMode) {
        if (const auto index = plot.PointAt(pixel)) {
            const bool selected = plot.GetPoint(*index).Has(YEnvelope::Selected);
            // An unselected point is edited alone, while a selected one brings the same list as a
            // click on empty ground. The false offPoint keeps "Insert point" out of the menu.
            return {.points = selected ? plot.CollectTargetPoints() : only(*index), .offPoint = false};
        }
        if (const auto index = plot.CurvatureHandleAt(pixel)) return {only(*index)};
        if (const auto hit = plot.SmoothingZoneAt(pixel)) return {only(hit->index)};
        if (const auto index = plot.SegmentAt(pixel)) return {{plot.GetId(*index), plot.GetId(*index + 1)}};
    }
    return {plot.CollectTargetPoints()};
}

}  // namespace

bool YEnvelopeGraph::ProcessEvent(YGraphEditor& editor, const YSystemEvent& event) {
    const YPoint pixel = editor.ToLocal(event.position);
    const YModifiers held = event.modifiers;
    // With Alt, double clicks of either button zoom the editor.
    if (event.type == Type::RightButtonUp && !held.AnyKey()) {
        ShowMenu(editor, pixel);
        return true;
    }

    // Taken after the menu branch has returned, because the menu runs a modal loop and would hold
    // this lock until it closed.
    const auto guiLock = editor.LockExclusive();
    switch (event.type) {
        case Type::LeftButtonDown: return PressLeft(editor, pixel, held);
        case Type::LeftDoubleClick: return !held.alt && DoubleClick(editor, pixel);
        case Type::LeftButtonUp: return ReleaseLeft(editor, held);
        case Type::MiddleButtonDown: return PutPenDown(editor, pixel, YMouseButton::Middle);
        case Type::RightButtonDown: return held.ctrl && PutPenDown(editor, pixel, YMouseButton::Right);
        case Type::RightButtonUp:
        // A right release with no key held has gone to the menu instead. There AbandonGesture
        // announces the pending change, and the pen stays set until MovePointer finds its button
        // up.
        case Type::MiddleButtonUp: pen.reset(); return NotifyPendingChange();
        case Type::MouseMove: MovePointer(editor, pixel, held); return true;
        case Type::MouseLeave: AbandonGesture(editor); return false;
        case Type::MouseWheel: return TurnWheel(editor, pixel, GetWheelSteps(event));
        case Type::KeyUp: return ReleaseKey(editor, event);
        default: return false;
    }
}

std::optional<YStdCursor> YEnvelopeGraph::GetMouseCursor(YGraphEditor& editor, YPoint pixel) {
    if (drag) return drag->GetCursor();
    // Beside the plot a press takes nothing, so the pen shows only while one put down on the plot is held there.
    if (!pen && !IsOnPlot(editor, pixel)) return std::nullopt;
    const YModifiers held = YControl::GetInputState();
    if (held.alt) return std::nullopt;
    if (IsInDrawingMode()) return YStdCursor::Pen;
    // The same hit test as in PressLeft, so the cursor shows what a plain press here would take
    // hold of.
    const EnvelopeDrag offered = EnvelopeDrag::At(TakePlot(editor), pixel);
    return offered.kind == Kind::Rectangle && held.ctrl ? YStdCursor::Pen : offered.GetCursor();
}

bool YEnvelopeGraph::IsInDrawingMode() const {
    return WithEnvelope([](const YEnvelope& edited) { return edited.drawingMode != 0; });
}

bool YEnvelopeGraph::IsOnPlot(const YGraphEditor& editor, YPoint pixel) {
    return editor.GetFrameRect().Contains(pixel);
}

bool YEnvelopeGraph::PressLeft(YGraphEditor& editor, YPoint pixel, YModifiers held) {
    if (!IsOnPlot(editor, pixel)) return false;  // Nor does it announce a change.
    SetChanged(false);
    // MovePointer prefers a drag to the pen, so one left over would keep the pen from drawing.
    drag.reset();
    if (held.ctrl || IsInDrawingMode()) return PutPenDown(editor, pixel, YMouseButton::Left);
    drag = EnvelopeDrag::At(TakePlot(editor), pixel);
    lastPointer = pixel;
    if (drag->kind == Kind::Rectangle && !held.shift) WithEnvelope(std::mem_fn(&YEnvelope::DeselectAllPoints));
    editor.Invalidate();
    return true;
}

bool YEnvelopeGraph::PutPenDown(YGraphEditor& editor, YPoint pixel, YMouseButton button) {
    if (!IsOnPlot(editor, pixel)) return false;
    pen = button;
    // The previous x equals the current one, so the first touch spans no distance.
    if (button == YMouseButton::Right)
        ErasePoints(editor, pixel, pixel.x);
    else
        DrawTo(editor, pixel, pixel.x);
    lastPointer = pixel;
    return true;
}

void YEnvelopeGraph::MovePointer(YGraphEditor& editor, YPoint pixel, YModifiers held) {
    // A pen put down beside the plot, on the labels say, never reaches the curve.
    if (pen && !editor.IsPressed(*pen)) pen.reset();
    if (drag)
        ContinueDrag(editor, pixel, held);
    else if (pen == YMouseButton::Middle || (pen == YMouseButton::Left && (held.ctrl || IsInDrawingMode())))
        DrawTo(editor, pixel, lastPointer.x);
    else if (pen == YMouseButton::Right && held.ctrl)
        ErasePoints(editor, pixel, lastPointer.x);
    // Updated last, since the drag and the pen need the old position, and even while letting go of
    // Ctrl has paused a stroke, so that resuming it does not bridge the gap.
    lastPointer = pixel;
}

void YEnvelopeGraph::ContinueDrag(YGraphEditor& editor, YPoint pixel, YModifiers held) {
    editor.Invalidate();
    if (drag->kind == Kind::Rectangle) {
        // The corner is kept as a value instead of a pixel, because Encloses compares it with
        // points.
        drag->rectEnd = editor.GetTransform(GetRanges()).ToValue(pixel);
        return;
    }
    EnvelopeDrag::Move move{lastPointer, pixel, held, 0};
    if (drag->kind == Kind::Segment) {
        // The curve is sampled from a fresh copy, before the lock is taken for the change itself.
        TakePlot(editor);
        move.curveValue = plot.GetValue(EnvelopeScale(editor, plot.GetEnvelope()).SnappedX(pixel.x));
    }
    // Once Apply gives false the drag is over, and further moves of the held button no longer
    // reach it.
    if (WithEnvelope([&](YEnvelope& edited) { return drag->Apply(edited, EnvelopeScale(editor, edited), move); }))
        SetChanged(true);
    else
        drag.reset();
}

bool YEnvelopeGraph::ReleaseLeft(YGraphEditor& editor, YModifiers held) {
    if (pen == YMouseButton::Left) pen.reset();
    const std::optional<EnvelopeDrag> ended = std::exchange(drag, std::nullopt);
    if (ended && ended->kind == Kind::Rectangle) {
        WithEnvelope([&](YEnvelope& edited) {
            // Shift must be held at both ends to extend a selection: PressLeft clears it without
            // Shift, and so does this. With A selected and a rectangle around B, Shift leaves both
            // selected, otherwise B alone.
            for (Point& point : edited.points)
                point.Set(YEnvelope::Selected,
                          ended->Encloses(point) || (held.shift && point.Has(YEnvelope::Selected)));
        });
    }
    if (ended) editor.Invalidate();
    // The call stands first because `||` would skip it after a drag, and the change would stay
    // unannounced.
    return NotifyPendingChange() || ended;
}

// Changes already made to the envelope stay and are announced, but a rectangle selects nothing.
// The pen is left as it is.
void YEnvelopeGraph::AbandonGesture(YGraphEditor& editor) {
    if (std::exchange(drag, std::nullopt)) editor.Invalidate();
    NotifyPendingChange();
}

bool YEnvelopeGraph::NotifyPendingChange() {
    if (!std::exchange(changePending, false)) return false;
    NotifyChanged();
    return true;
}

// A point is deleted, a curvature handle or smoothing zone is reset, and anything else gets a new
// point. A refused deletion or a locked point falls through to the next case.
bool YEnvelopeGraph::DoubleClick(YGraphEditor& editor, YPoint pixel) {
    if (!IsOnPlot(editor, pixel)) return false;
    lastPointer = pixel;
    if (DeletePointAt(editor, pixel)) return true;

    TakePlot(editor);
    const auto isFree = [&](int index) { return !plot.GetPoint(index).Has(YEnvelope::Locked); };
    if (const auto index = plot.CurvatureHandleAt(pixel); index && isFree(*index)) {
        EditPoint(editor, plot.GetId(*index), [](Point& point) { point.cx = point.c = 0; });
    } else if (const auto hit = plot.SmoothingZoneAt(pixel); hit && isFree(hit->index)) {
        EditPoint(editor, plot.GetId(hit->index), [](Point& point) { point.smoothX1 = point.smoothX2 = 0; });
    } else {
        WithEnvelope(std::mem_fn(&YEnvelope::DeselectAllPoints));
        editor.Invalidate();
        // The button is still down, so the new point can be dragged at once, starting from the
        // lastPointer set above.
        if (const auto added = AddPoint(editor, pixel)) drag = EnvelopeDrag{Kind::Point, *added};
    }
    return true;
}

// The identity comes from the plot's copy, so the point is looked up again under the lock. The
// announcement waits until the lock is released.
void YEnvelopeGraph::EditPoint(YGraphEditor& editor, PointId id, const std::function<void(Point&)>& edit) {
    WithEnvelope([&](YEnvelope& edited) {
        if (Point* point = FindPoint(edited, id)) edit(*point);
    });
    editor.Invalidate();
    NotifyChanged();
}

bool YEnvelopeGraph::TurnWheel(YGraphEditor& editor, YPoint pixel, int steps) {
    if (IsInDrawingMode()) return false;
    const auto hit = TakePlot(editor).SmoothingZoneAt(pixel);
    if (!hit) return false;
    const PointId found = plot.GetId(hit->index);
    // A selected point stands for the whole selection, where each point moves by the same amount
    // from its own value: three notches turn 0.2 into 0.35 and 0.5 into 0.65.
    const bool wholeSelection = plot.GetPoint(hit->index).Has(YEnvelope::Selected);
    WithEnvelope([&](YEnvelope& edited) {
        for (Point& point : edited.points)
            if (wholeSelection ? point.Has(YEnvelope::Selected) : IdOf(point) == found)
                WidenSmoothing(point, steps * kSmoothingPerNotch);
    });
    // A wheel turn has no release that would end a gesture, so it is announced directly.
    NotifyChanged();
    editor.Invalidate();
    return true;
}

bool YEnvelopeGraph::ReleaseKey(YGraphEditor& editor, const YSystemEvent& event) {
    if (event.key == YKey::Delete && WithEnvelope(std::mem_fn(&YEnvelope::CountSelectedPoints)) > 0) {
        WithEnvelope(std::mem_fn(&YEnvelope::DeleteSelectedPoints));
        NotifyChanged();
    } else if (event.key == KeyOf(u'A') && event.modifiers.ctrl) {
        // Selecting does not change the curve, so nothing is announced.
        WithEnvelope(std::mem_fn(&YEnvelope::SelectAllPoints));
    } else {
        return false;
    }
    editor.Invalidate();
    return true;
}

void YEnvelopeGraph::ShowMenu(YGraphEditor& editor, YPoint pixel) {
    // The menu takes over the mouse, so the gesture ends and its change is announced before the
    // window opens.
    AbandonGesture(editor);
    YEnvelopeGraphMenu(editor, *this, pixel, FindMenuSubject(TakePlot(editor), pixel)).ExecuteMenu();
}

// Takes the previous x too, since the pointer may skip many pixels between two events. Each call
// counts as a change, whereas ErasePoints counts one only if something was erased.
void YEnvelopeGraph::DrawTo(YGraphEditor& editor, YPoint pixel, int previousX) {
    WithEnvelope([&](YEnvelope& edited) { EnvelopePen(editor, edited, maxPoints).DrawTo(pixel, previousX); });
    lastPointer = pixel;
    SetChanged(true);
    editor.Invalidate();
}

void YEnvelopeGraph::ErasePoints(YGraphEditor& editor, YPoint pixel, int previousX) {
    const bool erased = WithEnvelope(
        [&](YEnvelope& edited) { return EnvelopePen(editor, edited, maxPoints).ErasePoints(pixel.x, previousX); });
    lastPointer = pixel;
    if (erased) SetChanged(true);
    editor.Invalidate();
}

bool YEnvelopeGraph::DeletePointAt(YGraphEditor& editor, YPoint pixel) {
    const std::optional<int> index = TakePlot(editor).PointAt(pixel);
    if (!index || plot.CountPoints() <= minPoints || !IsErasable(plot.GetPoint(*index))) return false;
    // The index is valid in the copy alone, so the identity goes under the lock. If the point has
    // vanished meanwhile, nothing is erased.
    WithEnvelope([id = plot.GetId(*index)](YEnvelope& edited) {
        std::erase_if(edited.points, [&](const Point& point) { return IdOf(point) == id; });
        edited.NormalizePoints();
    });
    SetChanged(true);
    editor.Invalidate();
    return true;
}

}  // namespace ondrima
