/*
 * Paints the graph by itself into a bitmap and judges the picture by the bounds of its ink or by
 * single pixels. Each call of Ink, ColorAt or Picture paints afresh, so a change to the curve or
 * to a gesture in progress shows at once. The label tests replace the text functions and record
 * the values these are asked for.
 */
#include <set>

#include "CurveTest.h"
#include "editor/curve/EnvelopePainter.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "support/gui/Pictures.h"

namespace ondrima {
namespace {

using enum YEnvelope::PointType;

class EnvelopePainting : public CurveTest {
protected:
    /// The graph alone, on black.
    YBitmap Picture(std::optional<YRect> clip = {}) {
        graph.ownColor = kOpaqueWhite;
        YBitmap picture = FilledBitmap(editor.GetSize(), kOpaqueBlack);
        YDrawerUsingStyle drawer(picture, style.resources, {});
        if (clip) drawer.SetClipRect(*clip);
        graph.Paint(editor, drawer);
        return picture;
    }

    YRect Ink() { return InkBounds(Picture(), kOpaqueBlack); }
    // Plot heights grow upwards and bitmap rows downwards, so the corners may come in either order
    // and are sorted here.
    YRect Between(YPoint a, YPoint b) const { return YRect{a.x, a.y, b.x, b.y}.Normalized(); }
    YColor ColorAt(YPoint pixel) { return Picture().ColorAt(pixel.x, pixel.y); }
};

TEST_F(EnvelopePainting, ShowsHandlesOnlyWhereTheyCanBeUsed) {
    ShowPlot();
    EXPECT_TRUE(Ink().IsEmpty());
    curve.points = {{50, 120}, {150, 120}};
    graph.baseValue = 70;
    curve.drawingMode = 1;
    // The fill spans the whole plot from the curve at 120 to the base at 70. In drawing mode there
    // are no handles that would reach above 120.
    EXPECT_EQ(Ink(), Between(At(0, 120), At(200, 70)));

    graph.fillUnderCurve = false;
    curve.drawingMode = 0;
    // Without the fill the line runs only from point to point. The handles add 9 beyond each outer
    // point and 5 above and below.
    EXPECT_EQ(Ink(), Between(At(41, 125), At(159, 115)));
    graph.enabled = false;
    // A disabled graph shows no handles, which leaves a flat line one pixel high.
    EXPECT_EQ(Ink().Height(), 1);
}

TEST_F(EnvelopePainting, MarksLockedPointsAndThoseAboutToBeSelected) {
    ShowCurve({{50, 150, YEnvelope::Locked}, {120, 30}});
    Press(editor, At(150, 10));
    MoveTo(editor, At(100, 50));
    // The graph's own colour is white, with equal red and green, so a difference this large means
    // another colour: red for the locked point, green for the one inside the frame still being
    // drawn.
    EXPECT_GT(ColorAt(At(50, 150)).r - ColorAt(At(50, 150)).g, 250);
    EXPECT_GT(ColorAt(At(120, 30)).g - ColorAt(At(120, 30)).r, 250);
    Release();
}

TEST_F(EnvelopePainting, AZoomedOrPartlyRepaintedCurveHasNoStrayLineAtItsEdge) {
    curve.drawingMode = 1;
    graph.fillUnderCurve = false;
    curve.points = {{0, 0}, {200, 200}};
    ShowPlot();
    const YRect middle = Between(At(100, 200), At(120, 0));
    const YRect ink = InkBounds(Picture(middle), kOpaqueBlack);
    // The curve is the diagonal, so between 100 and 120 its height is the same as its x. One pixel
    // is allowed for the width of the line.
    EXPECT_TRUE(Between(At(100, 99), At(120, 121)).Contains(ink)) << testing::PrintToString(ink);
    EXPECT_TRUE(InkBounds(Picture(YRect{0, 0, 10, 10}), kOpaqueBlack).IsEmpty());

    // The plot now shows a hundred-millionth of the range, which puts both points about 1e10
    // pixels outside, more than a 32 bit integer holds. What is left looks like a level line at
    // 100 and must still cross the whole plot.
    editor.GetZoomerX().SetVisibleRange(0.5, 1e-8, true);
    Settle();
    EXPECT_TRUE(Between(At(0, 99), At(200, 101)).Contains(Ink()));
    EXPECT_GE(Ink().Width(), 200);
}

TEST_F(EnvelopePainting, LabelsTheDraggedPointOutsideTheLock) {
    struct Counted : YSynchronizer {
        // `depth` counts the locks held, so zero in the text function means that it is called with
        // none.
        LockResult Lock(int) override { return ++depth, LockResult::Acquired; }
        void Unlock() override { --depth; }
        int depth = 0;
    } counted;
    std::vector<double> labelled;
    ShowCurve({{50, 150}});
    graph.lock = &counted;
    graph.valueTextFunction = [&](const Point& point) {
        EXPECT_EQ(counted.depth, 0);
        labelled.push_back(point.x);
        return YString(u"label");
    };
    Press(editor, At(50, 150));
    MoveTo(editor, At(60, 150));
    // The dragged point vanishes before the next painting, which then must not ask for a label.
    // The list below would otherwise have a third entry.
    curve.points.erase(curve.points.begin() + 1);
    editor.Redraw();
    Release();
    EXPECT_EQ(labelled, (std::vector{50.0, 60.0}));
}

TEST_F(EnvelopePainting, LabelsAGestureInTheUnitsOfTheEditorsAxes) {
    editor.yAxis.range = {-24, 24};  // As the equalizer shows its curve of -1 to 1 in decibels.
    std::multiset<double> texts;     // In whatever order the arguments of the label's format are worked out
    editor.xAxis.scale.text = [&](double x, double) { return texts.insert(x), YString(u"x"); };
    editor.yAxis.scale.text = [&](double y, double) { return texts.insert(y), YString(u"y"); };
    ShowCurve({{50, 150}});  // With the room that these texts need beside the plot.
    const auto labelled = [&] {
        texts.clear();
        Picture();
        return texts;
    };
    Press(editor, At(50, 150));
    // On an axis from -24 to 24 the height 150 of 200 reads -24 + 48 * 150 / 200 = 12. In the
    // frame below, 50 reads -12 and 100 reads 0.
    EXPECT_EQ(labelled(), (std::multiset{12.0, 50.0}));
    Release();
    Press(editor, At(25, 50));
    MoveTo(editor, At(150, 100));
    EXPECT_EQ(labelled(), (std::multiset{-12.0, 0.0, 25.0, 150.0}));
    Release();
}

TEST(ShapeDescription, NamesWhatTheCurvatureMeans) {
    struct Case {
        YEnvelope::Point point;
        const char* text;
    };
    // The counts agree with 64 * c * c: 0.25 gives 4, 0.1 gives 0.64 and is shown as 1, and -1
    // gives 64, so the sign has no effect. Halves are rounded upwards, which turns 12.5 into 13
    // but -12.5 into -12.
    for (const Case& c : {Case{{.c = 0.25, .type = Sines}, "4 waves"},
                          {{.c = 0.1, .type = Saw}, "1 tooth"},
                          {{.c = -1, .type = Saw}, "64 teeth"},
                          {{.cx = -0.5, .c = 0.125, .type = Free1}, "-50% x 13%"},
                          {{.c = -0.125}, "-12%"},
                          {{.c = 1, .type = Smooth2}, ""}})
        EXPECT_EQ(ShapeDescription(c.point).ToUTF8(), c.text);
}

}  // namespace
}  // namespace ondrima
