/*
 * Checks how a scroll bar limits its range, places its thumb, and answers mouse, wheel, keys and
 * stored XML. The fixture's range, page and track are chosen so that one pixel of dragging is one
 * position, which lets the expected positions be worked out from mouse coordinates. Tests move the
 * bar silently to a known position, send input and compare the position, and a counter shows which
 * changes notify.
 */
#include <climits>

#include "gui/controls/YScrollBar.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

/// The bar lies, 120 pixels long: two arrows of 10, and a track of 100. Its page of 20 is at 50, in 10 to 109.
class ScrollBar : public GuiTest {
protected:
    ScrollBar() {
        bar.StoreSize({120, 20});
        bar.OnNotify.Connect(&window, [this] { ++notified; });
        ShowWindow(window);
    }

    int Position() const { return bar.GetScrollPosition(); }

    int notified = 0;
    YWindow window{"scrolling", {.size = {300, 100}}};
    YScrollBar bar{&window, "bar", YDirection::Horizontal, 10, 109, 50, 20, 3};
};

TEST_F(ScrollBar, KeepsItsPageInsideAnyRange) {
    bar.SetRange(0, 100, 0, 10);
    bar.ToEnd(false);
    // The last position is the one whose page ends at the maximum: 100 - 10 + 1 = 91.
    EXPECT_EQ(Position(), 91);
    struct Case {
        int minimum, maximum, position, page;
        int keptPosition, keptPage;
        bool enabled;
    };
    // The page is limited to the number of values in the range, then the position to what the page
    // leaves. From 0 to 100 a page of 100 leaves positions 0 and 1, so 5 becomes 1. A bar with a
    // single possible position, or with its limits reversed, is disabled. The last case has a
    // range whose size does not fit into an int.
    for (const Case& c : {Case{0, 100, 100, 10, 91, 10, true},
                          {0, 100, 5, 100, 1, 100, true},
                          {0, 99, 5, 500, 0, 100, false},
                          {0, 9, -5, -5, 0, 0, true},
                          {5, 0, 3, 3, 5, 0, false},
                          {INT_MIN, INT_MAX, INT_MAX, INT_MAX, 1, INT_MAX, true}}) {
        SCOPED_TRACE(testing::Message() << c.minimum << " to " << c.maximum << ", page " << c.page);
        bar.SetRange(c.minimum, c.maximum, c.position, c.page);
        Settle();
        EXPECT_EQ(Position(), c.keptPosition);
        EXPECT_EQ(bar.GetPageSize(), c.keptPage);
        EXPECT_EQ(bar.IsEnabled(), c.enabled);
    }
    // The bar is still at the end of the widest range, where adding the page or this increase to a
    // position would overflow an int.
    bar.SetIncrease(INT_MAX);
    bar.PageForward(false);
    TurnWheel(bar, 5);
    EXPECT_EQ(Position(), 1);
    EXPECT_EQ(notified, 0);
    bar.Reset();
    EXPECT_FALSE(bar.IsEnabled());
}

TEST_F(ScrollBar, PlacesAThumbOfAtLeastTheMinimumInsideTheTrack) {
    struct Case {
        int position, page;
        YScrollBar::Thumb thumb;
    };
    // A page of 20 in 100 values gets 20 of the 100 track pixels. A page of 1 gets the minimum of
    // 8, counted with both ends, so its start travels over 93 pixels: position 50 of 99 lies 47
    // pixels into the track, at 57.
    for (const auto& [position, page, thumb] :
         {Case{40, 20, {50, 70}}, {0, 100, {10, 110}}, {50, 1, {57, 64}}, {0, 1, {10, 17}}, {99, 1, {103, 110}}}) {
        bar.SetRange(0, 99, position, page);
        EXPECT_EQ(bar.PlaceThumb(10, 8), (YRect{thumb.start, 0, thumb.end, 19})) << position;
    }
}

TEST_F(ScrollBar, StepsOrPagesAtBothPressAndRelease) {
    struct Case {
        int x, position;
        YStdCursor cursor;
    };
    using enum YStdCursor;
    // An arrow steps by 3 twice, from 50 to 44 or 56. At 110 both halves of the click page
    // forward, to 70 and then 90. At 45 the press pages back to 30, which brings the thumb under
    // the mouse, so the release does nothing more.
    for (const auto& [x, position, cursor] :
         {Case{9, 44, Link}, {111, 56, Link}, {110, 90, Arrow}, {45, 30, Arrow}, {50, 50, Move}, {70, 50, Move}}) {
        bar.SetPosition(50, false);
        Settle();
        EXPECT_EQ(bar.GetMouseCursor({x, 5}).standard, cursor) << x;
        Press(bar, YPoint{x, 5});
        Release();
        EXPECT_EQ(Position(), position) << x;
    }
}

TEST_F(ScrollBar, FollowsADraggedThumbUntilTheCaptureIsLost) {
    Press(bar, YPoint{55, 5});
    // Positions are counted from the press at 55, not from the previous move: 62 is 7 further, and
    // 35 is 20 back even after both ends were overshot. The row 50 lies outside the bar, so this
    // also needs the capture.
    for (const auto& [x, position] : {std::pair{62, 57}, {-100, 10}, {400, 90}, {35, 30}}) {
        MoveTo(bar, YPoint{x, 50});
        EXPECT_EQ(Position(), position) << x;
    }
    EXPECT_EQ(notified, 4);

    port.SetCapture(WindowHandle::None);
    MoveTo(bar, YPoint{80, 5});
    EXPECT_FALSE(bar.IsThumbPressed());
    EXPECT_EQ(Position(), 30);
}

TEST_F(ScrollBar, WithoutATrackIsNotDragged) {
    // The two arrows of 10 use up the whole length, so there are no track pixels to convert a
    // mouse distance with.
    bar.SetSize({20, 20});
    Settle();
    Press(bar, YPoint{10, 5});
    ASSERT_TRUE(bar.IsThumbPressed());
    MoveTo(bar, YPoint{15, 5});
    EXPECT_EQ(Position(), 50);
}

TEST_F(ScrollBar, AnswersTheWheelAndTheKeys) {
    using Type = YSystemEvent::Type;
    // Each event starts from position 50 and must be consumed, even where it moves nothing.
    const auto after = [&](YSystemEvent event) {
        bar.SetPosition(50, false);
        EXPECT_TRUE(bar.ProcessEvent(event));
        return Position();
    };
    for (const auto& [key, position] : {std::pair{YKey::PageUp, 30},
                                        {YKey::PageDown, 70},
                                        {YKey::Home, 10},
                                        {YKey::End, 90},
                                        {YKey::Left, 53},
                                        {YKey::Down, 53},
                                        {YKey::Right, 47},
                                        {YKey::Up, 47}}) {
        EXPECT_EQ(after({.type = Type::KeyDown, .key = key}), position);
        EXPECT_EQ(after({.type = Type::KeyUp, .key = key}), 50);
    }
    // A notch of 120 moves by the increase of 3, and half a notch still moves by 3. One and a half
    // are 4.5, and the halves round upwards: 54.5 to 55, 45.5 to 46.
    for (const auto& [wheel, position] : {std::pair{120, 53}, {60, 53}, {180, 55}, {-180, 46}})
        EXPECT_EQ(after({.type = Type::MouseWheel, .wheel = wheel}), position) << wheel;
    bar.SetOrientation(YDirection::Vertical);
    EXPECT_EQ(after({.type = Type::MouseWheel, .wheel = 120}), 47);
}

TEST_F(ScrollBar, TakesADescriptionAsItIsAndCorrectsASavedState) {
    bar.LoadXml(ParseXmlText(R"(<scrollbar mmin="0" mmax="99" pagesize="10" increase="2" position="95"/>)"));
    EXPECT_FALSE(bar.IsHorizontal());
    // A page of 10 would allow at most 90 here. The description's 95 is kept and also saved, and
    // only loading the state corrects it.
    EXPECT_EQ(Position(), 95);

    YXmlItem state("s");
    EXPECT_TRUE(bar.SaveXmlState(state));
    EXPECT_EQ(ToXmlText(state), ToXmlText(ParseXmlText(R"(<s mmax="99" mmin="0" pagesize="10" pos="95"/>)")));
    YScrollBar restored(&window, "restored");
    restored.LoadXmlState(state);
    EXPECT_EQ(restored.GetScrollPosition(), 90);
}

}  // namespace
}  // namespace ondrima
