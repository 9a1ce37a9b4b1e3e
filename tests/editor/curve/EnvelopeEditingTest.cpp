/*
 * Plays mouse, wheel and key input into a curve editor and compares the points, flags and change
 * count that result. ShowCurve puts the given points between the two ends of the curve, and
 * Points() lists all coordinates in order. At() takes pixels from the lower left corner of the
 * plot, which read like curve units here because plot and range both measure 200. Gestures change
 * `curve` directly, so each expectation builds on what the earlier gestures in its test left
 * behind.
 */
#include "CurveTest.h"
#include "base/text/YXmlItem.h"

namespace ondrima {
namespace {

using enum YEnvelope::Flag;
using enum YEnvelope::PointType;

class EnvelopeEditing : public CurveTest {
protected:
    /// A straight stroke that visits every column.
    void Stroke(YPoint from, int toX, int slope, YMouseButton button = YMouseButton::Left) {
        Press(editor, At(from.x, from.y), button);
        // The height changes by `slope` per step of travel, so a positive slope rises on the way
        // left too. If toX equals from.x, only a press and a release remain.
        for (int step = 1; step <= std::abs(toX - from.x); ++step)
            MoveTo(editor, At(from.x + (toX > from.x ? step : -step), from.y + slope * step));
        Release(button);
    }

    std::string Selection() const {
        std::string marks;
        for (const Point& point : curve.points) marks += point.Has(Selected) ? 'x' : '-';
        return marks;
    }
};

TEST_F(EnvelopeEditing, AStraightStrokeLeavesItsTwoEndsInPlaceOfWhatWasThere) {
    curve.drawingMode = 1;
    ShowCurve({{50, 10}, {130, 190}});
    Stroke({30, 40}, 70, 1);
    EXPECT_EQ(Points(), "0,100 30,40 70,80 130,190 200,100");
    // Runs left across 130, so 130,190 goes and only the two ends of the stroke take its place.
    Stroke({160, 20}, 120, 0);
    EXPECT_EQ(Points(), "0,100 30,40 70,80 120,20 160,20 200,100");
    EXPECT_GT(changes, 0);

    Drag(editor, At(180, 50), At(230, 60));
    EXPECT_EQ(curve.points.back().x, 200);
    EXPECT_LE(curve.points.back().y, 60) << "The fixed end takes the pen's height.";
}

TEST_F(EnvelopeEditing, AStrokeKeepsEveryCornerInBothDirectionsOnALogarithmicRange) {
    curve.minX = std::log10(20.0);
    curve.maxX = std::log10(20000.0);
    curve.drawingMode = 1;
    ShowCurve();
    for (const int direction : {1, -1}) {
        const int start = 100 - 80 * direction;
        Press(editor, At(start, 30));
        // Heights alternate between 30 and 60, so no position lies on the line between its
        // neighbours and none can be dropped as redundant. The 161 positions, start included, and
        // the two ends make 163. The second pass runs back from 180 and replaces the same number.
        for (int step = 1; step <= 160; ++step) MoveTo(editor, At(start + direction * step, step % 2 ? 60 : 30));
        Release();
        EXPECT_EQ(curve.points.size(), 163u) << direction;
    }
}

TEST_F(EnvelopeEditing, TheMiddleButtonDrawsAndCtrlRightErases) {
    ShowCurve({{40, 10, Locked}, {44, 10, FixedY}});
    Stroke({100, 50}, 110, 0, YMouseButton::Middle);
    // 42 lies midway between two flagged points. The Locked one takes the new height, the FixedY
    // one keeps its own, and no point appears at 42.
    Holding({YKey::Ctrl}, [&] { Click(editor, At(42, 70)); });
    EXPECT_EQ(Points(), "0,100 40,70 44,10 100,50 110,50 200,100");

    Holding({YKey::Ctrl}, [&] { RightClick(editor, At(101, 0)); });
    EXPECT_EQ(curve.points.size(), 6u) << "An eraser at rest reaches to its right only.";
    // The moving eraser takes 100,50 but spares both flagged points, the end at 0, and 110,50,
    // which lies 5 to the right of its start.
    Holding({YKey::Ctrl}, [&] { Stroke({105, 5}, 0, 0, YMouseButton::Right); });
    EXPECT_EQ(Points(), "0,100 40,70 44,10 110,50 200,100");
}

// Beside the plot lie its labels: a press there, and what the pointer does until the release, leave the curve alone.
TEST_F(EnvelopeEditing, APressBesideThePlotNeverEditsTheCurve) {
    curve.drawingMode = 1;
    ShowCurve({{100, 150}});
    const std::string shown = Points();
    for (const YPoint beside : {YPoint{100, -8}, YPoint{-8, 100}}) {
        // The press has to land inside the editor, or an unchanged curve would prove nothing.
        ASSERT_TRUE(editor.GetClientRect().Contains(At(beside.x, beside.y))) << beside.x << ", " << beside.y;
        for (const YMouseButton button : {YMouseButton::Left, YMouseButton::Middle}) {
            // Forty steps of 2 lead from 100,-8 to 140,72 and from -8,100 to 32,180, so the
            // pointer enters the plot with the button down and would draw there if the press had
            // begun a stroke.
            Stroke(beside, beside.x + 40, 2, button);
            Holding({YKey::Ctrl}, [&] { Stroke(beside, beside.x + 40, 2, button); });
        }
        Holding({YKey::Ctrl}, [&] { Stroke(beside, beside.x + 40, 2, YMouseButton::Right); });
        DoubleClick(editor, At(beside.x, beside.y));
    }
    EXPECT_EQ(Points(), shown);
    EXPECT_EQ(changes, 0);

    Stroke({0, 60}, 40, 0);
    EXPECT_EQ(Points(), "0,60 40,60 100,150 200,100") << "From its very edge the pen draws.";
}

TEST_F(EnvelopeEditing, OnAGridThePenPutsOnePointOnEachLine) {
    curve.drawingMode = curve.snapToGridX = curve.snapToGridY = 1;
    curve.overrideUnitsX = curve.overrideUnitsY = 3;
    ShowCurve();
    // Grid lines lie 25 apart on both axes. Of the columns 45 to 80, those up to 62 snap to 50 and
    // the rest to 75, while the height of 30 snaps to 25.
    Stroke({45, 30}, 80, 0);
    EXPECT_EQ(Points(), "0,100 50,25 75,25 200,100");
    Click(editor, At(70, 170));
    EXPECT_EQ(Points(), "0,100 50,25 75,175 200,100");
}

TEST_F(EnvelopeEditing, PointsAreDraggedAloneOrAsASelection) {
    ShowCurve({{50, 150}, {100, 150}, {150, 30}});
    Drag(editor, At(120, 180), At(30, 130));
    EXPECT_EQ(Selection(), "-xx--");
    // The grabbed point goes to the pointer, from 50 to 60, and the other selected one shifts by
    // the same 10. The height of 230 is held at 200.
    Drag(editor, At(52, 150), At(60, 230));
    Drag(editor, At(150, 30), At(140, 20));
    EXPECT_EQ(Points(), "0,100 60,200 110,200 140,20 200,100");

    // With Shift, a drag over 100 moves the point by only 2, from 20 to 22.
    Holding({YKey::Shift}, [&] { Drag(editor, At(140, 20), At(140, 120)); });
    Drag(editor, At(0, 100), At(20, 80));
    EXPECT_EQ(Points(), "0,80 60,200 110,200 140,22 200,100");

    // The frame holds only 140,22. Shift adds it to the two points selected earlier instead of
    // replacing them.
    Holding({YKey::Shift}, [&] { Drag(editor, At(180, 5), At(130, 35)); });
    EXPECT_EQ(Selection(), "-xxx-");
    Click(editor, At(20, 5));
    EXPECT_EQ(Selection(), "-----");
}

TEST_F(EnvelopeEditing, ADraggedPointStopsAtItsNeighbour) {
    ShowCurve({{50, 150}, {100, 50}});
    Press(editor, At(50, 150));
    // The pointer passes the neighbour at 100, but x stops there so that the points stay sorted.
    // Two points may share an x, and the height still follows.
    MoveTo(editor, At(130, 160));
    EXPECT_EQ(Points(), "0,100 100,160 100,50 200,100");
    MoveTo(editor, At(70, 170));
    Release();
    EXPECT_EQ(Points(), "0,100 70,170 100,50 200,100");
}

TEST_F(EnvelopeEditing, HandlesSetCurvatureSmoothingAndHeight) {
    ShowCurve({{.x = 40, .y = 20, .type = Free1}, {120, 180}});
    // The handle lies in the middle of the segment from 40,20 to 120,180. Moving it by 20 of the
    // half width of 40 gives cx 0.5, and by -40 of the half height of 80 gives c -0.5.
    Drag(editor, At(80, 100), At(100, 60));
    EXPECT_EQ(std::pair(curve.points[1].cx, curve.points[1].c), std::pair(0.5, -0.5));
    Drag(editor, At(160, 140), At(160, 180));
    EXPECT_NEAR(curve.points[2].c, 0.2, 1e-12);
    EXPECT_GT(EnvelopeValueAt(curve, 160), 140) << "The curve follows the pointer.";

    // The pointer ends 20 from the point, half the way to the middle of either 80 wide segment,
    // hence 0.5 on both sides.
    Drag(editor, At(127, 180), At(140, 180));
    EXPECT_EQ(std::pair(curve.points[2].smoothX1, curve.points[2].smoothX2), std::pair(0.5, 0.5));
    TurnWheelAt(At(135, 180), 2);
    EXPECT_NEAR(curve.points[2].smoothX2, 0.6, 1e-12);

    DoubleClick(editor, At(135, 180));
    DoubleClick(editor, At(100, 60));
    EXPECT_EQ(curve.points[2].smoothX1 + curve.points[1].cx + curve.points[1].c, 0);
    // 60,60 lies on the straight line from 40,20 to 120,180, so this grab relies on the double
    // click having reset the curvature. Dragging a segment moves both its points.
    Drag(editor, At(60, 60), At(60, 70));
    EXPECT_EQ(Points(), "0,100 40,30 120,190 200,100");
}

TEST_F(EnvelopeEditing, HandlesWithNoRoomKeepTheirValues) {
    ShowCurve(
        {{.x = 40, .y = 20, .c = 0.5, .type = Sines}, {120, 20}, {150, 180, FixedX}, {150, 60, FixedX | Proportional}});
    curve.points[4].smoothX1 = 0.25;
    // This segment is flat, which leaves no height to measure a vertical drag against. In the next
    // drag both points share x 150, which leaves no width.
    Drag(editor, At(80, 20), At(80, 60));
    Drag(editor, At(143, 60), At(150, 60));
    EXPECT_EQ(curve.points[1].c, 0.5);
    EXPECT_EQ(curve.points[4].smoothX1, 0.25);
}

TEST_F(EnvelopeEditing, DoubleClickAddsAndDeletesWithinTheLimits) {
    ShowCurve({{.x = 50, .y = 150, .flags = Locked, .type = Saw}});
    DoubleClick(editor, At(120, 30));
    ASSERT_EQ(Points(), "0,100 50,150 120,30 200,100");
    // The shape comes from the point to the left, but its Locked flag does not.
    EXPECT_EQ(curve.points[2].type, Saw);
    EXPECT_EQ(curve.points[2].flags, 0);

    // With four points and both limits at four, the next two double clicks can neither delete a
    // point nor add one.
    graph.minPoints = graph.maxPoints = 4;
    DoubleClick(editor, At(120, 30));
    DoubleClick(editor, At(170, 180));
    graph.minPoints = 0;
    DoubleClick(editor, At(50, 150));
    Holding({YKey::Alt}, [&] { DoubleClick(editor, At(120, 30)); });
    Holding({YKey::Alt}, [&] { RightClick(editor, At(120, 30)); });
    EXPECT_EQ(Points(), "0,100 50,150 120,30 200,100");
    DoubleClick(editor, At(120, 30));
    EXPECT_EQ(Points(), "0,100 50,150 200,100");
}

TEST_F(EnvelopeEditing, KeysSelectAllAndDeleteAllButFixedPoints) {
    ShowCurve({{50, 150, Locked}, {100, 20}});
    editor.SetFocus();
    HitKey(YKey::Delete);
    HitKey(KeyOf(u'A'), {.ctrl = true});
    EXPECT_EQ(changes, 0);
    HitKey(YKey::Delete);
    EXPECT_EQ(Points(), "0,100 200,100");
    EXPECT_EQ(changes, 1);
}

TEST_F(EnvelopeEditing, ADragFollowsItsPointAndEndsWhenThatIsGone) {
    ShowCurve({{30, 20, Selected}, {100, 150}, {160, 20}});
    Press(editor, At(100, 150));
    // Deleting the selected 30,20 in mid-drag shifts the dragged point from index 2 to 1. The next
    // move must still reach it and not 160,20.
    HitKey(YKey::Delete);
    MoveTo(editor, At(110, 160));
    EXPECT_EQ(Points(), "0,100 110,160 160,20 200,100");

    curve.points = {{0, 1}, {110, 160}, {200, 3}};  // As a loaded state does.
    // The new list has a point exactly where the dragged one was, yet the drag must not take hold
    // of it.
    editor.Redraw();
    MoveTo(editor, At(120, 170));
    MoveTo(editor, At(130, 180));
    Release();
    EXPECT_EQ(Points(), "0,1 110,160 200,3");
}

TEST_F(EnvelopeEditing, ADeferredChangeIsAnnouncedOnceEvenIfTheCaptureIsLost) {
    graph.immediateNotify = false;
    curve.drawingMode = 1;
    ShowCurve();
    Stroke({20, 20}, 40, 1);
    EXPECT_EQ(changes, 1);
    Press(editor, At(100, 20));
    EXPECT_EQ(changes, 1);
    // Losing the capture ends the stroke without a release, and the change still pending must be
    // announced then.
    port.SwitchAway();
    Settle();
    EXPECT_EQ(changes, 2);
}

TEST_F(EnvelopeEditing, TheCursorTellsWhatAPressWouldTake) {
    ShowCurve({{100, 100}, {150, 20, Locked}});
    for (auto [point, cursor] : {std::pair{At(104, 96), YStdCursor::Move},
                                 {At(50, 103), YStdCursor::Link},
                                 {At(92, 100), YStdCursor::ArrowLR},
                                 {At(25, 102), YStdCursor::ArrowUD},
                                 {At(25, 103), YStdCursor::Arrow},
                                 {At(150, 20), YStdCursor::Arrow}})
        EXPECT_EQ(editor.GetMouseCursor(point).standard, cursor) << point.x;
    curve.drawingMode = 1;
    EXPECT_EQ(editor.GetMouseCursor(At(100, 100)).standard, YStdCursor::Pen);
    // Beside the plot, on its labels, a press draws nothing, unless the pen went down on the plot.
    for (const YPoint beside : {At(100, -8), At(-8, 100)}) {
        ASSERT_TRUE(editor.GetClientRect().Contains(beside));
        EXPECT_EQ(editor.GetMouseCursor(beside).standard, YStdCursor::Arrow) << beside.x << ", " << beside.y;
        Holding({YKey::Ctrl}, [&] { EXPECT_EQ(editor.GetMouseCursor(beside).standard, YStdCursor::Arrow); });
    }
    Press(editor, At(100, 100));
    MoveTo(editor, At(100, -8));
    EXPECT_EQ(editor.GetMouseCursor(At(100, -8)).standard, YStdCursor::Pen);
    Release();
    Holding({YKey::Alt}, [&] {
        Settle();
        EXPECT_EQ(editor.GetMouseCursor(At(100, 100)).standard, YStdCursor::Cross);
    });
}

TEST_F(EnvelopeEditing, WindowStateNeverReplacesABorrowedCurve) {
    ShowCurve();
    graph.ResetEnvelope();
    graph.GetEnvelope().AddFlatLine(0.25, 0.75);
    YXmlItem state(u"state");
    editor.SaveXmlState(state);
    // Empties the graph's own curve, so the two points found below can only come from the state.
    graph.ResetEnvelope();
    editor.LoadXmlState(state);
    EXPECT_EQ(graph.GetEnvelope().points.size(), 2u);

    graph.SetEnvelope(curve);
    editor.LoadXmlState(state);
    EXPECT_EQ(Points(), "0,100 200,100");
}

TEST_F(EnvelopeEditing, RandomInputLeavesAValidCurveAtAnyZoomAndRange) {
    ShowCurve({{.x = 50, .y = 150, .c = 1, .type = Mode3}, {.x = 51, .y = 20, .type = Smooth1}, {120, 20}});
    window->windowFlags.closeOnEscape = false;
    std::uint32_t seed = 0;
    // 1e-310 is smaller than any normal double and its reciprocal overflows to infinity; 0 leaves
    // no range at all.
    for (const double size : {200.0, 1e-310, 0.0}) {
        for (const double zoom : {1.0, 1e-8}) {
            curve.maxX = curve.maxY = size;
            curve.NormalizePoints();
            // True in the second round only, since `seed` counts the rounds already done.
            curve.drawingMode = seed == 1;
            editor.GetZoomerX().SetVisibleRange(0.25, zoom, true);
            editor.GetZoomerY().SetVisibleRange(0.25, zoom, true);
            FeedRandomEvents(++seed, 300);
            EXPECT_TRUE(std::ranges::is_sorted(curve.points, {}, &Point::x)) << Points();
            for (const Point& point : curve.points) {
                EXPECT_TRUE(point.x >= 0 && point.x <= size && point.y >= 0 && point.y <= size) << Points();
                EXPECT_TRUE(std::abs(point.c) <= 1 && std::abs(point.cx) <= 1 && point.smoothX1 <= 1);
            }
        }
    }
}

}  // namespace
}  // namespace ondrima
