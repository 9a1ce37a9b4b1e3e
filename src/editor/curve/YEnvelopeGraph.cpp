/*
 * Shows and edits one envelope, which belongs either to the caller or to the graph. Changes are
 * made in the envelope itself under `lock`, whereas painting and descriptions work on `plot`, a
 * copy that TakePlot renews at the start of each Paint. AddHandlePlaces and the label of a drag
 * rely on that same copy. A drag remembers points by identity, so it can find them again in a
 * renewed copy. The unit labels are lent to the editor and taken back by the destructor.
 */
#include "editor/curve/YEnvelopeGraph.h"

#include "audio/dsp/EnvelopeCopy.h"
#include "base/core/StringFormatter.h"
#include "base/text/YXmlStore.h"
#include "base/values/ValueTexts.h"
#include "editor/curve/EnvelopePainter.h"
#include "editor/curve/EnvelopePen.h"
#include "editor/curve/EnvelopeScale.h"
#include "gui/controls/UsageHelp.h"
#include "gui/graphics/FramedDrawing.h"
#include "gui/graphs/YGraphEditor.h"

#include <type_traits>
#include <utility>

namespace ondrima {
namespace {

/// Null if the axis keeps the editor's own labels.
YAxisRenderer* LabelUnits(YAxisRendererIntegers& renderer, int units) {
    // A count outside these limits, such as one that was never set to a usable number, leaves the
    // editor's labels alone. Otherwise the marks run from 1 to `units`.
    if (units < YEnvelopeGraph::kFewestUnits || units > YEnvelopeGraph::kMostUnits) return nullptr;
    renderer.BuildMarks(1, units, 1);
    return &renderer;
}

/// The editor's value texts count in its axes' ranges, which need not be the envelope's: the equalizer's curve runs
/// from -1 to 1 under an axis of decibels.
YPointF ToEditorValue(const YGraphEditor& editor, const YEnvelope& envelope, YPointF value) {
    // The value keeps its fraction of the range: 0.5 in an envelope from -1 to 1 lies at 0.75,
    // which on an axis from -12 to 12 is 6.
    const GraphRanges own = RangesOf(envelope);
    return {editor.xAxis.range.At(own.x.FractionOf(value.x)), editor.yAxis.range.At(own.y.FractionOf(value.y))};
}

}  // namespace

YEnvelopeGraph::YEnvelopeGraph() {
    // The other methods dereference `envelope` without a test, so the graph starts with one of its
    // own.
    ResetEnvelope();
}

YEnvelopeGraph::~YEnvelopeGraph() {
    YGraphEditor* editor = GetEditor();
    if (!editor) return;
    // The editor holds plain pointers to members of this graph. They are cleared only if they
    // still point here, because another graph may have put its own in their place.
    if (editor->xAxis.graphRenderer == &unitsX) editor->xAxis.graphRenderer = nullptr;
    if (editor->yAxis.graphRenderer == &unitsY) editor->yAxis.graphRenderer = nullptr;
    if (editor->rendererLock == &ownRendererLock) editor->rendererLock = nullptr;
}

void YEnvelopeGraph::SetEnvelope(YEnvelope& edited) {
    // The graph's own envelope is freed when another takes over, but kept when it is the very one
    // being set, as in the overload below.
    if (&edited != ownEnvelope.get()) ownEnvelope.reset();
    envelope = &edited;
    // A drag names points of the previous envelope by their ids, which mean nothing in the new
    // one.
    drag.reset();
}

void YEnvelopeGraph::SetEnvelope(std::unique_ptr<YEnvelope> owned) {
    // Ownership is taken first, so that the other overload recognizes the envelope as the graph's
    // own and does not free it. `owned` must not be null, as it is dereferenced next.
    ownEnvelope = std::move(owned);
    SetEnvelope(*ownEnvelope);
}

void YEnvelopeGraph::RestoreEnvelope(const YEnvelope& saved) {
    // A block may be waiting for the lock: the copy is made before it, and the points that it replaces are freed
    // after it.
    static_assert(std::is_nothrow_move_assignable_v<YEnvelope>, "a swap under the lock must only move");
    YEnvelope restored = saved;
    // The contents are exchanged and `envelope` keeps its address, so the caller's object stays
    // the one being edited. No change is posted from here.
    WithEnvelope([&](YEnvelope& edited) { std::swap(edited, restored); });
}

void YEnvelopeGraph::CopyEnvelope(YEnvelope& copy) const {
    CopyEnvelopeInRoom(copy, *envelope, lock);
}

void YEnvelopeGraph::NotifyChanged() {
    OnChange.Post({this});
    OnChangeParameter.Post({this});
}

// Without immediateNotify nothing is posted here; the state is only noted in changePending.
void YEnvelopeGraph::SetChanged(bool changed) {
    if (immediateNotify)
        NotifyChanged();
    else
        changePending = changed;
}

std::optional<PointId> YEnvelopeGraph::AddPoint(YGraphEditor& editor, YPoint pixel) {
    YLocker locker(lock);
    EnvelopePen pen(editor, *envelope, maxPoints);
    // A full envelope is left before anything is touched, so it causes neither a repaint nor a
    // notification. If the pen finds no room for the point later on, both still follow, since the
    // list has been normalized by then.
    if (pen.IsFull()) return std::nullopt;
    const std::optional<PointId> added = pen.AddPoint(pixel);
    // The lock is given up before the repaint is requested and the change is posted, so that
    // another thread need not wait for these.
    locker.Release();
    editor.Invalidate();
    SetChanged(true);
    return added;
}

GraphRanges YEnvelopeGraph::GetRanges() const {
    // RangesOf gives its result by value, so it stays valid after the envelope may change again.
    return WithEnvelope(RangesOf);
}

// The result refers to the member `plot`, and the next call overwrites what it holds. Indices
// taken from it should not be kept across calls; ids can be.
EnvelopePlot& YEnvelopeGraph::TakePlot(const YGraphEditor& editor) {
    plot.Update(*envelope, lock, editor);
    return plot;
}

void YEnvelopeGraph::Paint(YGraphEditor& editor, YDrawer& drawer) {
    // The copy is renewed even if nothing gets painted, which keeps `plot` in step for the methods
    // that read it afterwards.
    if (TakePlot(editor).CountPoints() == 0) return;
    const YColor color = GetColor(drawer);
    EnvelopePainter painter(plot, editor, drawer, color);
    if (fillUnderCurve) painter.PaintFill(baseValue);
    painter.PaintCurve(fillUnderCurve ? editor.GetPlotArea() : editor.GetFrameRect(), enabled);
    // A disabled graph and one in drawing mode show the bare curve; AddHandlePlaces leaves under
    // the same condition, so labels do not avoid handles that are not there.
    if (!enabled || plot.GetEnvelope().drawingMode) return;

    painter.PaintPoints(drag ? &*drag : nullptr);
    painter.PaintCurvatureHandles();
    if (!drag) return;
    if (drag->kind == EnvelopeDrag::Kind::Rectangle) {
        const YClipRectangleSaver clip(drawer, editor.GetFrameRect());
        DrawSelectionRectangle(drawer, plot.GetTransform().ToRect(drag->rectStart, drag->rectEnd), YStdColor::Green);
    }
    // An empty text means that the dragged point is gone, and then no label is set.
    if (const YString label = DescribeDrag(editor); !label.IsEmpty()) editor.SetLabel(label, color);
}

void YEnvelopeGraph::AddHandlePlaces(YGraphEditor&, LabelPlaces& places) {
    // The copy is the one that this painting has just shown.
    if (!enabled || plot.GetEnvelope().drawingMode) return;
    // The qualification is needed: within the class, the plain name finds this method and hides
    // the free function.
    ondrima::AddHandlePlaces(plot, places);
    if (drag && drag->kind == EnvelopeDrag::Kind::Rectangle)
        places.TakeBarrier(plot.GetTransform().ToRect(drag->rectStart, drag->rectEnd));
}

YString YEnvelopeGraph::DescribePoint(const YGraphEditor& editor, const YEnvelope::Point& point) const {
    // A text function of the owner gets the point with the envelope's own values, not converted to
    // the editor's axes.
    if (valueTextFunction) return valueTextFunction(point);
    const YPointF value = ToEditorValue(editor, plot.GetEnvelope(), {point.x, point.y});
    return editor.FormatValue(value.x, value.y);
}

YString YEnvelopeGraph::DescribeDrag(const YGraphEditor& editor) const {
    using Kind = EnvelopeDrag::Kind;
    // A drag must be under way, as `drag` is dereferenced without a test; Paint returns earlier if
    // there is none. The rectangle comes first because it is described by its two corners and not
    // by a point.
    if (drag->kind == Kind::Rectangle) {
        const YPointF start = ToEditorValue(editor, plot.GetEnvelope(), drag->rectStart),
                      end = ToEditorValue(editor, plot.GetEnvelope(), drag->rectEnd);
        return Format(u"{0}, {1}\n{2}, {3}", editor.xAxis.TextOf(start.x), editor.yAxis.TextOf(start.y),
                      editor.xAxis.TextOf(end.x), editor.yAxis.TextOf(end.y));
    }
    // The point is looked up by id, since its index may have changed since the drag began. It may
    // also have been deleted in the meantime, which gives an empty text.
    const std::optional<int> index = IndexOf(plot.GetEnvelope(), drag->point);
    if (!index) return {};
    const YEnvelope::Point& point = plot.GetPoint(*index);
    if (drag->kind == Kind::Curvature) return ShapeDescription(point);
    if (drag->kind == Kind::LeftSmoothing) return FormatPercents(point.smoothX1);
    if (drag->kind == Kind::RightSmoothing) return FormatPercents(point.smoothX2);
    // Any kind left over except a segment is described by its one point. A segment goes on to name
    // both of its ends, and gives nothing if the second has gone.
    if (drag->kind != Kind::Segment) return DescribePoint(editor, point);

    const std::optional<int> end = IndexOf(plot.GetEnvelope(), drag->segmentEnd);
    if (!end) return {};
    return Format(u"A = {0}\nB = {1}", DescribePoint(editor, point), DescribePoint(editor, plot.GetPoint(*end)));
}

void YEnvelopeGraph::GetUsageHelp(YXmlItem& element) const {
    for (const char* gesture : {
             "<control>Left mouse button</control> selects points. On a <i>point</i>, you can move it (or the entire "
             "selection) by dragging it. On a <i>curvature circle</i>, you can set the tension by dragging it. On a "
             "<i>line</i>, you can drag both of its end points. On a <i>smoothing controller</i>, you can drag its "
             "size. Hold <control>Shift</control> to drag more accurately. Hold <control>Ctrl</control> to create a "
             "new point and remove any points above or below it.",
             "<control>Left mouse button double click</control> creates a new point. On a <i>point</i>, it removes the "
             "point instead. On a <i>curvature circle</i>, it sets the tension to zero. On a <i>smoothing "
             "controller</i>, it sets the size to zero.",
             "<control>Right mouse button</control> shows a context menu for the object under the pointer or for the "
             "entire selection. Hold <control>Ctrl</control> to create a point or remove any points above or below it.",
             "<control>Middle mouse button</control> drag creates a new point and removes any points above or below "
             "it. It does the same as dragging with the left mouse button while holding Ctrl.",
             "<control>Mouse wheel</control> over a point modifies its smoothing controller. If the point is selected, "
             "the entire selection is modified.",
             "<control>Ctrl+A</control> selects all points. <control>Delete</control> deletes all selected points.",
         })
        AddUsageGesture(element, gesture);
}

void YEnvelopeGraph::Attach(YGraphEditor& editor) {
    // The counts are copied out under the envelope's lock, which is free again before the
    // renderers' lock is taken, so the two are not held together here.
    const auto [countX, countY] =
        WithEnvelope([](const YEnvelope& edited) { return std::pair(edited.overrideUnitsX, edited.overrideUnitsY); });
    // A lock that the editor already has is kept, so that graphs sharing an editor also share the
    // lock for their labels.
    if (!editor.rendererLock) editor.rendererLock = &ownRendererLock;
    const YLocker locker(editor.rendererLock);
    editor.xAxis.graphRenderer = LabelUnits(unitsX, countX);
    editor.yAxis.graphRenderer = LabelUnits(unitsY, countY);
}

bool YEnvelopeGraph::SaveXml(YXmlItem& element) {
    // Only an envelope of the graph's own is stored with it. For one of the caller's, the false
    // result says that nothing was written.
    if (!ownEnvelope) return false;
    WithEnvelope([&](YEnvelope& own) { own.Store(YXmlStore::Saving(element)); });
    return true;
}

void YEnvelopeGraph::LoadXml(const YXmlItem& element) {
    if (!ownEnvelope) return;
    YXmlItem document = element;  // A store takes an element that it could write to.
    // The parsed document is copied before this, so that only the reading into the envelope
    // happens under its lock.
    WithEnvelope([&](YEnvelope& own) { own.Store(YXmlStore::Loading(document)); });
}

}  // namespace ondrima
