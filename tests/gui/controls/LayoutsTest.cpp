/*
 * Tests how layouts divide an area among boxes of known size. Most tests fill a layout and call
 * Arrange with a rectangle, which places the boxes and returns what is left for whatever comes
 * next; an empty result means that the layout took it all. MinimumSize goes the other way and asks
 * how much room the owner needs. Grid is the same fixture under a second name, used for the tests
 * of grids. Rectangles include their last pixel, so an area from 0 to 199 is 200 wide.
 */
#include "gui/controls/Layouts.h"

#include <limits>

#include "gui/controls/ButtonRow.h"
#include "gui/controls/YButton.h"
#include "support/common/Throws.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"
#include "support/gui/SizedBox.h"

namespace ondrima {
namespace {

// A control with this ratio keeps its own size and takes no share of the room.
constexpr YPoint kFixed{0, 0};
// 200 by 100 pixels.
constexpr YRect kArea{0, 0, 199, 99};

/// The style's spacing is 4.
class Layouts : public GuiTest {
protected:
    Layouts() { owner.SetControlType(YControlType::Empty); }

    // The ratio gives the box its share of the width in x and of the height in y. Boxes with equal
    // ratios get equal shares.
    static SizedBox& Put(YLayout& layout, YSize size, YPoint ratio = {100, 100}) {
        return layout.Add<SizedBox>(size, ratio);
    }
    // The corner layout learns the place of a control from the target attribute, so the box goes
    // in by way of XML. It is a child of the owner first and joins the layout after that.
    SizedBox& PutAt(YLayoutCorner& layout, const YString& target, YSize size) {
        auto& box = owner.Add<SizedBox>(size);
        YXmlItem element;
        element.SetAttribute(u"target", target);
        layout.LoadControlXml(box, element);
        return box;
    }
    // The minimum follows from the layouts, so they are brought up to date before it is read.
    YSize MinimumSize() {
        owner.UpdateLayout();
        return owner.GetMinimumSize();
    }

    YControl owner;
};

using Grid = Layouts;

// A stack and the columns of a grid share out the same way: 100 pixels are left once the spacing of 4 is taken.
TEST_F(Layouts, TheLastShareTakesUpTheRounding) {
    struct Case {
        std::array<int, 3> ratios, lengths;
    };
    constexpr int kHuge = std::numeric_limits<int>::max();
    // Three shares of 100 are 33, 33 and the remaining 34. The huge ratios would overflow an int
    // when added up. A ratio of 0 keeps the box at 10, which leaves 90 to split 1 to 3, as 22 and
    // 68. A negative ratio counts as 0.
    for (const auto& [ratios, lengths] : {Case{{100, 100, 100}, {33, 33, 34}},
                                          {{kHuge, kHuge, kHuge}, {33, 33, 34}},
                                          {{100, 0, 300}, {22, 10, 68}},
                                          {{100, -100, 0}, {80, 10, 10}}}) {
        auto& column = owner.AddLayout<YLayoutVertical>();
        auto& grid = owner.AddLayout<YLayoutGrid>(3);
        for (const int ratio : ratios) {
            Put(column, {10, 10}, {100, ratio});
            Put(grid, {10, 10}, {ratio, 100});
        }
        // The height is 108, less two gaps of 4. The stack leaves nothing over.
        EXPECT_EQ(column.Arrange({0, 0, 49, 107}), YRect{});
        grid.Arrange({0, 0, 107, 49});
        for (int index = 0; index < 3; ++index) {
            EXPECT_EQ(column.GetControls()[index]->GetSize(), (YSize{50, lengths[index]})) << ratios[1];
            EXPECT_EQ(grid.GetControls()[index]->GetSize(), (YSize{lengths[index], 10})) << ratios[1];
        }
    }
}

TEST_F(Layouts, AStackSpacesItsVisibleControls) {
    auto& column = owner.AddLayout<YLayoutVertical>();
    auto& first = Put(column, {10, 20}, {100, 0});
    // Hidden, this box takes neither its 50 pixels nor a gap.
    Put(column, {10, 50}, kFixed).SetVisible(false);
    auto& second = Put(column, {10, 30}, kFixed);
    // Comes on top of the usual gap, so the second box starts at 20 + 10 + 4 = 34.
    first.layoutHints.space = 10;
    second.layoutHints.placement = YAlignment::Right;

    column.Arrange({0, 0, 49, 99});
    EXPECT_EQ(first.GetRectInParent(), (YRect{0, 0, 49, 19}));
    EXPECT_EQ(second.GetRectInParent(), (YRect{39, 34, 48, 63}));
}

TEST_F(Layouts, AStackIsLongEnoughForEveryShare) {
    auto& column = owner.AddLayout<YLayoutLeft>();
    Put(column, {10, 38}, kFixed);
    Put(column, {10, 30});
    Put(column, {16, 10}).layoutHints.border.x = 2;
    // The last two boxes have equal shares, so the smaller also needs the 30 of the larger. The
    // width is 16 with the border of 2 on both sides.
    EXPECT_EQ(MinimumSize(), (YSize{20, 38 + 2 * 30 + 2 * 4}));
}

TEST_F(Layouts, CollapsingFixesTheHeightOnly) {
    auto& column = owner.AddLayout<YLayoutVertical>();
    auto& row = owner.AddLayout<YLayoutHorizontal>();
    for (YLayout* layout : std::initializer_list<YLayout*>{&column, &row}) {
        Put(*layout, {10, 10}).SetCollapsed(true);
        Put(*layout, {10, 10});
        layout->Arrange({0, 0, 103, 103});
    }
    // The collapsed box no longer shares the height: 104 - 10 - 4 leaves 90. In the row it still
    // shares the width, half of 104 - 4.
    EXPECT_EQ(column.GetControls()[1]->GetSize().height, 90);
    EXPECT_EQ(row.GetControls()[1]->GetSize().width, 50);
    EXPECT_EQ(MeasureControl(*row.GetControls()[0], YDirection::Vertical, SizeComputer::Minimal), 0);
}

TEST_F(Layouts, ASideTakesABandAndGrowsAlongIt) {
    struct Case {
        YSide side;
        YRect band, rest;
        YGrowDirections growth;
    };
    // The band is as thick as the box and runs along the whole side; the rest begins after a gap
    // of 4. On the left, 30 columns end at 29 and the rest starts at 34. It can grow along the
    // side, not across it.
    for (const Case& c : {Case{YSide::Left, {0, 0, 29, 99}, {34, 0, 199, 99}, {false, true}},
                          {YSide::Top, {0, 0, 199, 19}, {0, 24, 199, 99}, {true, false}},
                          {YSide::Right, {170, 0, 199, 99}, {0, 0, 165, 99}, {false, true}},
                          {YSide::Bottom, {0, 80, 199, 99}, {0, 0, 199, 75}, {true, false}}}) {
        auto& layout = owner.AddLayout<YLayoutSide>(c.side);
        auto& box = Put(layout, {30, 20});
        EXPECT_EQ(layout.Arrange(kArea), c.rest);
        EXPECT_EQ(box.GetRectInParent(), c.band);
        EXPECT_EQ(layout.GetGrowDirections(), c.growth);

        box.SetVisible(false);
        // A hidden box takes its gap with it.
        EXPECT_EQ(layout.Arrange(kArea), kArea);
    }

    // No such side exists. This goes unnoticed while the layout is empty, and throws once there is
    // a control to place.
    auto& nowhere = owner.AddLayout<YLayoutSide>(static_cast<YSide>(4));
    EXPECT_EQ(nowhere.Arrange(kArea), kArea);
    Put(nowhere, {1, 1});
    EXPECT_YEXCEPTION(nowhere.Arrange(kArea), u"Invalid side-layout direction.");
}

TEST_F(Layouts, TheSpacingAfterABandCountsOnlyIfSomethingFollows) {
    Put(owner.AddLayout<YLayoutLeft>(), {50, 10});
    EXPECT_EQ(MinimumSize().width, 50);
    owner.SetClientControl(&owner.Add<SizedBox>(YSize{100, 10}));
    // Now something follows the band, so the gap counts: 50 + 4 + 100.
    EXPECT_EQ(MinimumSize().width, 154);

    owner.DeleteChildren();
    Put(owner.AddLayout<YLayoutTop>(), {200, 10});
    Put(owner.AddLayout<YLayoutLeft>(), {50, 30});
    // The bands lie in different directions: the heights add up to 10 + 4 + 30, while the width is
    // the larger of 200 and 50.
    EXPECT_EQ(MinimumSize(), (YSize{200, 44}));
}

TEST_F(Layouts, APlasticControlTakesOneExtentFromTheOther) {
    auto& top = owner.AddLayout<YLayoutTop>();
    Put(top, {40, 50}).flags.plastic = true;
    // The box keeps its surface of 40 * 50 = 2000 pixels, so at a width of 200 it is 10 high.
    EXPECT_EQ(top.Arrange(kArea).top, 2000 / 200 + 4);
    owner.layoutHints.minClientSize.width = 50;
    style.resources.scaleX = 2;
    // The minimum width is scaled to 100 first, and the height then follows from it: 2000 / 100.
    EXPECT_EQ(MinimumSize(), (YSize{100, 20}));

    auto& column = owner.AddLayout<YLayoutVertical>();
    auto& text = Put(column, {40, 50}, kFixed);
    text.flags.plastic = true;
    auto& filler = Put(column, {1, 1});
    column.Arrange(kArea);
    EXPECT_EQ(text.GetRectInParent(), (YRect{0, 0, 199, 9}));
    EXPECT_EQ(filler.GetRectInParent(), (YRect{0, 14, 199, 99}));
}

TEST_F(Layouts, AControlHasOnePlaceAndLeavesItWhenItDies) {
    auto& first = owner.AddLayout<YLayoutTop>();
    auto& second = owner.AddLayout<YLayoutGrid>();
    second.defaultBorderX = 3;
    auto& box = Put(first, {10, 10});
    box.layoutHints.border = {7, 7};
    // Adding a control takes it out of the layout that held it, and adding it twice to the same
    // one leaves a single entry.
    for (YLayout* layout : std::initializer_list<YLayout*>{&first, &second, &second}) layout->AddControl(box);
    EXPECT_TRUE(first.GetControls().IsEmpty());
    EXPECT_EQ(second.GetControls().Count(), 1);
    // The second layout put its default into x and left y alone.
    EXPECT_EQ(box.layoutHints.border, (YPoint{3, 7}));
    EXPECT_YEXCEPTION(first.RemoveControl(box), u"Index out of range.");
    EXPECT_EQ(box.GetOwnerLayout(), &second);

    // A deleted control leaves its layout by itself; otherwise Arrange would reach a dead box.
    box.Delete();
    EXPECT_EQ(second.Arrange(kArea), kArea);
}

TEST_F(Layouts, ASwitchShowsTheFirstVisibleControlAndMeasuresAll) {
    auto& pages = owner.AddLayout<YLayoutSwitch>();
    auto& large = Put(pages, {200, 10});
    auto& small = Put(pages, {30, 20}, kFixed);
    // A box with shares fills the area and leaves nothing.
    EXPECT_EQ(pages.Arrange(kArea), YRect{});
    EXPECT_EQ(large.GetRectInParent(), kArea);

    large.SetVisible(false);
    EXPECT_EQ(pages.Arrange(kArea), (YRect{33, 23, 199, 99}));
    EXPECT_EQ(small.GetRectInParent(), (YRect{0, 0, 29, 19}));
    // The hidden page counts too: the width of 200 is from the large box and the height of 20 from
    // the small one. The minimum thus does not change with the page that shows.
    EXPECT_EQ(MinimumSize(), (YSize{200, 20}));
}

TEST_F(Layouts, ABorderStaysFree) {
    auto& border = owner.AddLayout<YLayoutOccupyBorder>(10, 0, 0, 0);
    // Attributes that are missing leave the constructor's values, so the left border stays 10.
    border.LoadXml(ParseXmlText(R"(<occupyborder y1="20" x2="30" y2="40"/>)"));
    EXPECT_EQ(border.Arrange(kArea), (YRect{10, 20, 169, 59}));
    // The borders need more than these 20 pixels. The far edges are held at the near ones, so the
    // result never turns inside out.
    EXPECT_EQ(border.Arrange({0, 0, 19, 19}), (YRect{10, 20, 10, 20}));
    EXPECT_EQ(MinimumSize(), (YSize{40, 120}));
    EXPECT_YEXCEPTION(Put(border, {1, 1}), u"Service \"add control to occupy-space layout\" is not implemented.");
}

TEST_F(Layouts, ACornerLayoutFramesItsArea) {
    auto& frame = owner.AddLayout<YLayoutCorner>();
    EXPECT_EQ(frame.Arrange(kArea), kArea);

    auto& replaced = PutAt(frame, u"corner0", {90, 90});
    // Targets are read without regard to case, so this takes the place of the box before it. That
    // one leaves the layout but remains a child of the owner.
    auto& topLeft = PutAt(frame, u"Corner0", {20, 10});
    auto& bottomRight = PutAt(frame, u"corner3", {5, 5});
    auto& left = PutAt(frame, u"LEFT", {8, 30});
    auto& bottom = PutAt(frame, u"bottom", {50, 16});
    EXPECT_FALSE(replaced.GetOwnerLayout());
    replaced.Delete();

    // A side counts with 4 more than its box, and the larger of side and corner sets the band. On
    // the left that is the corner's 20, not 8 + 4, and the gap makes it 24.
    EXPECT_EQ(frame.Arrange(kArea), (YRect{24, 14, 190, 75}));
    EXPECT_EQ(topLeft.GetRectInParent(), (YRect{0, 0, 19, 9}));
    EXPECT_EQ(bottomRight.GetRectInParent(), (YRect{195, 80, 199, 99}));
    EXPECT_EQ(left.GetRectInParent(), (YRect{0, 14, 19, 79}));
    EXPECT_EQ(bottom.GetRectInParent(), (YRect{20, 80, 190, 99}));
    EXPECT_EQ(MinimumSize(), (YSize{20 + 5 + 4 + 50, 10 + 20 + 4 + 30}));

    topLeft.Delete();
    // Without the corner the left band is 8 + 4, and the gap makes it 16. Nothing is left at the
    // top, so no gap remains there.
    EXPECT_EQ(frame.Arrange(kArea), (YRect{16, 0, 190, 75}));
    EXPECT_YEXCEPTION(PutAt(frame, u"corner4", {}), u"Invalid target for corner layout.");
}

TEST_F(Grid, ColumnsAreFixedOrShareTheRest) {
    auto& grid = owner.AddLayout<YLayoutGrid>(3);
    auto& label = Put(grid, {30, 10}, kFixed);
    auto& narrow = Put(grid, {10, 20});
    auto& wide = Put(grid, {60, 10}, {300, 100});
    // Starts the second row. Although hidden, it holds its cell, and its 92 pixels still widen the
    // first column when arranging: 200 - 92 - 8 leaves 100, split into 25 and 75.
    auto& hidden = Put(grid, {92, 50}, kFixed);
    auto& below = Put(grid, {25, 15});
    hidden.SetVisible(false);

    EXPECT_EQ(grid.Arrange(kArea), (YRect{0, 43, 199, 99}));
    // The fixed label keeps its 30 by 10 and is centred in a row 20 high.
    EXPECT_EQ(label.GetRectInParent(), (YRect{0, 5, 29, 14}));
    EXPECT_EQ(narrow.GetRectInParent(), (YRect{96, 0, 120, 19}));
    EXPECT_EQ(wide.GetRectInParent(), (YRect{125, 0, 199, 19}));
    EXPECT_EQ(below.GetRectInParent(), (YRect{96, 24, 120, 38}));
    // Here the hidden box does not count, so the first column is 30. The 25 of the box below sets
    // the size of a share, and three of them make 75.
    EXPECT_EQ(MinimumSize(), (YSize{30 + 25 + 75 + 8, 39}));
    EXPECT_EQ(grid.GetGrowDirections(), (YGrowDirections{true, false}));
}

TEST_F(Grid, ASpanningControlWidensItsColumnsAndCoversItsRows) {
    auto& grid = owner.AddLayout<YLayoutGrid>(4);
    auto& first = Put(grid, {10, 10}, kFixed);
    auto& second = Put(grid, {10, 10}, kFixed);
    auto& third = Put(grid, {10, 10}, kFixed);
    auto& tall = Put(grid, {10, 500});
    // More rows than the grid has. The span ends with the second row, so the height is 10 + 4 + 20
    // = 34, and its own 500 plays no part.
    tall.layoutHints.rowSpan = 9;
    grid.SpanColumns(Put(grid, {40, 20}, kFixed), 3);

    grid.Arrange(kArea);
    EXPECT_EQ(first.GetPosition().x, 0);
    // The 40 pixels of the spanning box are split over its columns as 14, 13 and 13, with the gaps
    // on top.
    EXPECT_EQ(second.GetPosition().x, 14 + 4);
    EXPECT_EQ(third.GetPosition().x, 14 + 13 + 8);
    EXPECT_EQ(tall.GetRectInParent(), (YRect{52, 0, 199, 33}));
}

TEST_F(Grid, ASpanThatIsCutStillMovesTheCursor) {
    auto& grid = owner.AddLayout<YLayoutGrid>(3);
    grid.SpanColumns(Put(grid, {1, 10}), 2);
    // Placed in the third column, it covers just that one, but the cursor still moves on by three:
    // from cell 2 to cell 5, the last of the second row.
    grid.SpanColumns(Put(grid, {1, 10}), 3);
    auto& last = Put(grid, {1, 10});
    grid.Arrange({0, 0, 100, 99});
    // The second column is empty, and follows one without a width of its own.
    EXPECT_EQ(last.GetRectInParent(), (YRect{54, 14, 100, 23}));
}

TEST_F(Grid, RowsFillTheHeightOrFollowTheWidth) {
    auto& grid = owner.AddLayout<YLayoutGrid>(1);
    grid.verticalFill = true;
    Put(grid, {10, 20}, {100, 0});
    auto& small = Put(grid, {10, 50});
    auto& large = Put(grid, {10, 5}, {100, 200});
    // The rows fill all 100 pixels. The fixed one takes 20 and the gaps 8, and the other 72 are
    // split 1 to 2, whatever heights the boxes have themselves.
    EXPECT_EQ(grid.Arrange(kArea).top, 104);
    EXPECT_EQ(small.GetSize().height, 24);
    EXPECT_EQ(large.GetSize().height, 48);
    EXPECT_EQ(grid.GetGrowDirections(), (YGrowDirections{true, true}));

    grid.verticalFill = false;
    auto& text = Put(grid, {40, 50});
    text.flags.plastic = true;
    grid.Arrange(kArea);
    EXPECT_EQ(text.GetSize(), (YSize{200, 10}));
}

TEST_F(Grid, AGroupWithAFixedColumnIsFixedThroughout) {
    auto& grid = owner.AddLayout<YLayoutGrid>(4);
    // Columns two apart form a group, so the first and third are tied, as are the second and
    // fourth. The fixed 30 holds for both of its group, and the others halve 200 - 60 - 12 = 128.
    grid.columnSpanCount = 2;
    Put(grid, {30, 10}, kFixed);
    auto& first = Put(grid, {1, 10});
    auto& tied = Put(grid, {1, 10});
    Put(grid, {1, 10});
    grid.Arrange(kArea);
    EXPECT_EQ(tied.GetSize().width, 30);
    EXPECT_EQ(first.GetSize().width, 64);
}

TEST_F(Grid, TheCursorStaysInsideWhenCellsGo) {
    auto& grid = owner.AddLayout<YLayoutGrid>(99);
    // The number of columns is cut to 32.
    EXPECT_EQ(grid.GetColumnCount(), 32);
    Put(grid, {1, 10}).Delete();
    EXPECT_EQ(grid.GetRowCount(), 0);

    auto& kept = Put(grid, {1, 10});
    auto& dropped = Put(grid, {1, 10});
    // Cut to one column, which pushes out the box in the second. The next box goes to a new row.
    grid.SetColumnCount(-1);
    EXPECT_FALSE(dropped.GetOwnerLayout());
    auto& cutOff = Put(grid, {1, 10});
    EXPECT_EQ(kept.GetOwnerLayout(), &grid);
    EXPECT_EQ(grid.GetRowCount(), 2);

    // Drops the second row, and the cursor must come back with it, so that the next box lands
    // there again, at y = 14.
    grid.SetRowCount(1);
    auto& last = Put(grid, {1, 10}, {-5, -5});
    // Negative spans count as one cell, and the negative ratios above count as fixed.
    last.layoutHints.columnSpan = last.layoutHints.rowSpan = -1;
    cutOff.Delete();
    grid.Arrange(kArea);
    EXPECT_EQ(last.GetRectInParent(), (YRect{0, 14, 0, 23}));
    // A negative number of rows throws, where a negative number of columns was corrected.
    EXPECT_YEXCEPTION(grid.SetRowCount(-1), u"Index out of range.");
}

TEST_F(Grid, AControlPutIntoAFilledCellTakesItsPlace) {
    auto& grid = owner.AddLayout<YLayoutGrid>(2);
    auto& first = Put(grid, {1, 10});
    auto& displaced = Put(grid, {1, 10});
    Put(grid, {1, 10}).Delete();
    ASSERT_EQ(grid.GetRowCount(), 1);

    // The cursor went up with the row, to the second cell of the first.
    auto& taker = Put(grid, {1, 10});
    EXPECT_FALSE(displaced.GetOwnerLayout());
    EXPECT_EQ(grid.GetControls().Count(), 2);
    EXPECT_EQ(grid.GetRowCount(), 1);
    grid.Arrange(kArea);
    EXPECT_EQ(first.GetRectInParent(), (YRect{0, 0, 97, 9}));
    EXPECT_EQ(taker.GetRectInParent(), (YRect{102, 0, 199, 9}));
}

TEST_F(Grid, ARowWithoutHeightTakesNoRoom) {
    auto& grid = owner.AddLayout<YLayoutGrid>(1);
    auto& above = Put(grid, {10, 10});
    auto& hidden = Put(grid, {10, 10});
    auto& below = Put(grid, {10, 10});
    hidden.SetVisible(false);
    // A hidden box keeps the height of its row, so it has to be made 0 for the row to vanish along
    // with its gap.
    hidden.StoreSize({10, 0});

    EXPECT_EQ(grid.Arrange(kArea), (YRect{0, 28, 199, 99}));
    EXPECT_EQ(above.GetRectInParent().top, 0);
    EXPECT_EQ(below.GetRectInParent().top, 14);
    LayoutSums sums;
    grid.GetMinimalSize(sums);
    // Two rows of 10, each followed by a gap of 4.
    EXPECT_EQ(std::tuple(sums.usedHeight, sums.clientWidth), std::tuple(28, 10));

    // Only rigid rows ask for room; plastic ones are still placed.
    for (YControl* control : {&above, &below}) control->flags.plastic = true;
    LayoutSums none;
    grid.GetMinimalSize(none);
    EXPECT_EQ(none, LayoutSums{});
    EXPECT_EQ(grid.Arrange(kArea).top, 100 + 4 + 100 + 4);
}

TEST_F(Layouts, TheStandardButtonsEndADialog) {
    YWindow dialog(u"dialog");
    const ButtonRow row = AddOkCancelButtons(dialog);
    // Enter works without a click because OK is the default button. The same dialog can then be
    // run a second time.
    Then([&] { HitKey(YKey::Enter); });
    EXPECT_EQ(dialog.ShowModal(), YModalValue::Ok);
    Then([&] { Click(FindControl(dialog, u"cancelbutton")); });
    EXPECT_EQ(dialog.ShowModal(), YModalValue::Cancel);
    EXPECT_LT(row.defaultButton->GetPosition().x, row.cancelButton->GetPosition().x);

    EXPECT_EQ(AddOkCancelButtons(owner, false).layout->GetControls().Count(), 1);
    EXPECT_TRUE(AddCloseButton(owner).defaultButton->IsDefaultButton());
}

}  // namespace
}  // namespace ondrima
