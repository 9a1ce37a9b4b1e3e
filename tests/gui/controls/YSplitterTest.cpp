/*
 * Checks how a splitter shares its room among rows and columns, and how the mouse, a saved state
 * and a description change the shares. The fixture starts with cells of 100 x 50, so a press can
 * aim at a bar by its pixels: 100 to 103 across, 50 to 53 down. Rectangles include their last
 * pixel, so a cell from 104 to 203 is 100 wide.
 */
#include "gui/controls/YSplitter.h"

#include "support/common/Throws.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"
#include "support/gui/SizedBox.h"

namespace ondrima {
namespace {

TEST(SplitterAxis, ScalesItsTracksAndMakesUpMinimums) {
    struct Case {
        int room, firstMinimum;
        double first, second;
    };
    // Extents keep the ratio 100:300, so a room of 200 gives 50 and 150. A minimum of 80 lifts the
    // first track to 80 and leaves 120, one of 300 cannot fit and is disregarded, and a negative
    // room still leaves 1 for each track.
    for (const Case& c :
         {Case{400, 1, 100, 300}, {200, 1, 50, 150}, {200, 80, 80, 120}, {200, 300, 50, 150}, {-9, 1, 1, 1}}) {
        SplitterAxis axis{.tracks = {{100, c.firstMinimum}, {300, 1}}, .barSize = 4};
        axis.DistributeExtents(c.room + 4);
        EXPECT_EQ(std::pair(axis.tracks[0].extent, axis.tracks[1].extent), std::pair(c.first, c.second));
    }
}

/// Four cells of 100 x 50, with bars of 4 between them.
class Splitter : public GuiTest {
protected:
    Splitter() {
        window.SetClientControl(&splitter);
        splitter.SetGridSize(2, 2);
        splitter.SetCell(0, 0, &first);
        splitter.SetCell(1, 1, &last);
        splitter.layoutHints.minClientSize = {204, 104};
        ShowWindow(window);
    }

    YWindow window{u"window"};
    YSplitter& splitter = window.Add<YSplitter>(u"splitter");
    SizedBox& first = splitter.Add<SizedBox>(YSize{20, 10});
    SizedBox& last = splitter.Add<SizedBox>(YSize{30, 10});
};

TEST_F(Splitter, BarsFollowThePointerAsFarAsTheMinimumsAllow) {
    EXPECT_EQ(last.GetRectInParent(), (YRect{104, 54, 203, 103}));
    EXPECT_EQ(splitter.GetMouseCursor({102, 52}), YStdCursor::Size);
    EXPECT_EQ(splitter.GetMouseCursor({103, 54}), YStdCursor::ArrowLR);
    EXPECT_EQ(splitter.GetMouseCursor({99, 50}), YStdCursor::ArrowUD);

    Drag(splitter, {102, 52}, {122, 42});
    EXPECT_EQ(first.GetSize(), (YSize{120, 40}));
    EXPECT_EQ(last.GetRectInParent(), (YRect{124, 44, 203, 103}));
    // At height 5 only the bar between the columns is hit, so the height stays 40. The width stops
    // at 21, one more than the box's 20.
    Drag(splitter, {121, 5}, {0, 90});
    EXPECT_EQ(first.GetSize(), (YSize{21, 40}));
    // The bar now covers 21 to 24, so this press lands in a cell and drags nothing.
    Drag(splitter, {100, 5}, {50, 5});
    EXPECT_EQ(first.GetSize(), (YSize{21, 40}));
    Drag(splitter, {21, 5}, {400, 5});
    EXPECT_EQ(last.GetSize().width, 31);

    splitter.layoutHints.minClientSize = {};
    splitter.UpdateLayout();
    EXPECT_EQ(splitter.GetMinimumSize(), (YSize{21 + 4 + 31, 11 + 4 + 11}));
}

TEST_F(Splitter, ADraggedBarIsMarkedUntilTheCaptureIsLost) {
    const YColor marked = style.GetColor(YStdColor::Highlight, {});
    Press(splitter, YPoint{101, 20});
    EXPECT_EQ(PixelAt(splitter, {101, 10}), marked);
    EXPECT_NE(PixelAt(splitter, {10, 51}), marked);
    // Losing the capture has to end the drag, or the move to 150 would still widen the first
    // column.
    port.SetCapture(WindowHandle::None);
    MoveTo(splitter, YPoint{150, 20});
    EXPECT_NE(PixelAt(splitter, {101, 10}), marked);
    EXPECT_EQ(first.GetSize().width, 100);
}

TEST_F(Splitter, ADragOutlivesTheSameGridButNotTheLossOfItsBar) {
    Press(splitter, YPoint{101, 51});
    splitter.SetGridSize(2, 2);
    MoveTo(splitter, YPoint{121, 41});
    EXPECT_EQ(first.GetSize(), (YSize{120, 40}));

    first.Delete();
    splitter.SetGridSize(1, 1);
    MoveTo(splitter, YPoint{150, 20});
    EXPECT_YEXCEPTION(splitter.SetCell(1, 0, &last), u"Index out of range.");
}

TEST_F(Splitter, KeepsItsExtentsInTheState) {
    // 1e999 is infinite as a double, so the rows stay as they were, and columns2 has no column to
    // go to. 1:3 of 200 gives 50 and 150.
    splitter.LoadXmlState(ParseXmlText(R"(<s columns0="1" columns1="3" columns2="9" row0="1e999"/>)"));
    splitter.Refresh();
    YXmlItem state(u"s");
    EXPECT_TRUE(splitter.SaveXmlState(state));
    EXPECT_EQ(ToXmlText(state), R"(<s columns0="50" columns1="150" row0="50" row1="50"/>)");

    // The two widths add up to more than a double holds, yet must still come out equal. The
    // negative row ends at its minimum of 11.
    splitter.LoadXmlState(ParseXmlText(R"(<s columns0="1e308" columns1="1e308" row0="-5"/>)"));
    splitter.Refresh();
    EXPECT_EQ(first.GetSize(), (YSize{100, 11}));
}

TEST_F(Splitter, ADescriptionFillsTheCellsRowByRow) {
    splitter.DeleteChildren();
    // Cells fill from left to right, then downwards, so b lands in the second column and c in the
    // second row. The fifth control finds no cell and is left without a size.
    splitter.LoadXml(ParseXmlText(R"(<splitter columns="2" rows="2"><control/><control id="b"/><control id="c"/>
                                     <control/><control id="spare"/></splitter>)"));
    splitter.Refresh();
    EXPECT_EQ(FindControl(splitter, u"b").GetPosition(), (YPoint{104, 0}));
    EXPECT_EQ(FindControl(splitter, u"c").GetPosition(), (YPoint{0, 54}));
    EXPECT_EQ(FindControl(splitter, u"spare").GetSize(), YSize{});
}

}  // namespace
}  // namespace ondrima
