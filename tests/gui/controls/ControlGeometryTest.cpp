/*
 * Checks where controls are placed, how large they become and what is clipped. A test typically
 * builds a small tree, lays it out by UpdateLayout or by showing a window, and compares the result
 * with sums from the fixed test metrics. Those are a window frame of 4 with a caption of 22, and a
 * frame of 2 around a plain control or Probe. Rectangles include their last pixel, so {10, 20,
 * 109, 39} is 100 x 20.
 */
#include "ProbeControls.h"
#include "gui/controls/Layouts.h"
#include "support/common/Throws.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

using ControlGeometry = GuiTest;

/// Like a wrapping text: it keeps its area.
class Plastic : public YControl {
public:
    Plastic(YControl* parent, int area) : YControl(parent), area(area) { SetControlType(YControlType::Static); }
    YSize GetContentSize() override { return least; }
    // Rounds up so that the whole area fits: 12000 at an extent of 138 gives 87. The extent
    // divides, so it must not be 0.
    int ComputePlasticSize(YDirection, int extent) override { return (area + extent - 1) / extent; }

    int area;
    YSize least{10, 10};
};

TEST_F(ControlGeometry, PlacesAControlInItsSlotByRatioAndPlacement) {
    struct Case {
        YPoint ratio;
        YAlignment placement;
        YRect expected;
    };
    // Less its border the slot is {12, 21, 107, 38}. A ratio of 0 keeps the stored 5, while 1
    // fills the slot just as 100 does. Right and bottom placement end one pixel before the inner
    // edge, at 106 and 37.
    for (const auto& [ratio, placement, expected] : {
             Case{{100, 100}, YAlignment::RightBottom, {12, 21, 107, 38}},
             Case{{0, 0}, YAlignment::LeftTop, {12, 21, 16, 25}},
             Case{{0, 0}, YAlignment::RightBottom, {102, 33, 106, 37}},
             Case{{0, 0}, YAlignment::Center, {57, 27, 61, 31}},
             Case{{0, 1}, YAlignment::Left, {12, 21, 16, 38}},
         }) {
        YControl control;
        control.StoreSize({5, 5});
        control.layoutHints = {.ratio = ratio, .border = {2, 1}, .placement = placement};
        control.PlaceInRectangle({10, 20, 109, 39});
        EXPECT_EQ(control.GetRectInParent(), expected) << static_cast<int>(placement);
    }
}

TEST_F(ControlGeometry, EachKindOfChildHasItsOwnOriginAndClipping) {
    PlainWindow window;
    auto& free = window.Add<Probe>(YPoint{-10, 0});
    auto& overlay = window.Add<Probe>(YPoint{180, -5});
    auto& scrolled = window.Add<Probe>(YPoint{10, 30});
    auto& fixed = window.Add<Probe>(YPoint{10, 30});
    overlay.flags.overlay = true;
    scrolled.flags.placedByLayout = fixed.flags.placedByLayout = fixed.flags.fixed = true;
    // These three start from the window's corner, `free` from the client area's. The offset moves
    // just `scrolled`, from 30 up to 15, so 7 of its rows lie above the client area at 22 and are
    // clipped.
    for (YControl* child : {&overlay, &scrolled, &fixed}) child->SetContentOffset({0, -15});
    ShowWindow(window);

    EXPECT_EQ(free.GetAbsolutePosition(), (YPoint{-6, 22}));
    EXPECT_EQ(free.GetVisibleRect(), (YRect{10, 0, 39, 19}));
    EXPECT_EQ(overlay.GetVisibleRect(), (YRect{0, 5, 19, 19}));
    EXPECT_EQ(scrolled.GetVisibleRect(), (YRect{0, 7, 39, 19}));
    EXPECT_EQ(fixed.GetScreenPosition(), (YPoint{110, 130}));
}

TEST_F(ControlGeometry, TheMinimumCoversVisibleFreeChildrenAndOnlyGrowsTheControl) {
    YControl root;
    auto& panel = root.Add<Probe>(YPoint{}, YSize{100, 10});
    auto& child = panel.Add<Probe>(YPoint{10, 20}, YSize{30, 40});
    panel.UpdateLayout();
    // 2 + 10 + 30 + 2 wide and 2 + 20 + 40 + 2 high. The width was ample and stays 100.
    EXPECT_EQ(panel.GetMinimumSize(), (YSize{44, 64}));
    EXPECT_EQ(panel.GetSize(), (YSize{100, 64}));

    // An overlay does not count towards the minimum, which leaves the bare frame of 4 x 4.
    child.flags.overlay = true;
    panel.flags.shrinkToMinimum = panel.flags.ratioFromMinimumSize = true;
    panel.UpdateLayout();
    EXPECT_EQ(panel.GetSize(), (YSize{4, 4}));
    EXPECT_EQ(panel.layoutHints.ratio, (YPoint{4, 4}));
}

TEST_F(ControlGeometry, AWindowTakesItsMinimumWhereNothingCanGrow) {
    struct Wide : YControl {
        using YControl::YControl;
        YSize GetContentSize() override { return {50, 30}; }
        YGrowDirections GetGrowDirections() override { return {.width = true}; }
    };
    YWindow window(u"Sized", {.size = {300, 300}});
    auto& client = window.Add<Wide>();
    client.layoutHints.border = {3, 1};
    window.SetClientControl(&client);
    ShowWindow(window);

    // Frame and caption, the border on both sides, and the content with its own frame give 68 x
    // 62. The width can grow and stays 300, but the height cannot and drops to 62.
    EXPECT_EQ(window.GetMinimumSize(), (YSize{8 + 6 + 54, 26 + 2 + 34}));
    EXPECT_EQ(windowSystem.GetWindowRect(window).Size(), (YSize{300, 62}));
    EXPECT_EQ(client.GetRectInParent(), (YRect{7, 23, 292, 56}));
    EXPECT_TRUE(window.windowFlags.resizableHorizontally);
    EXPECT_FALSE(window.windowFlags.resizableVertically);
}

TEST_F(ControlGeometry, SpacingAfterTheLastBandCountsOnlyIfSomethingFollows) {
    YControl root;
    root.SetControlType(YControlType::Empty);
    root.AddLayout<YLayoutTop>().Add<YControl>().layoutHints.minClientSize = {16, 16};
    root.UpdateLayout();
    EXPECT_EQ(root.GetMinimumSize(), (YSize{20, 20}));
    // The client adds its own 4 and brings in the spacing of 4 below the band; alone, the band
    // needed just 16 + 4.
    root.SetClientControl(&root.Add<YControl>());
    root.UpdateLayout();
    EXPECT_EQ(root.GetMinimumSize(), (YSize{20, 20 + 4 + 4}));
}

TEST_F(ControlGeometry, AdaptingMakesThePresentSizeOfTheClientTheMinimum) {
    YControl root;
    root.SetClientControl(&root.Add<Probe>(YPoint{}, YSize{70, 30}));
    root.AdaptSizes();
    EXPECT_EQ(root.GetMinimumSize(), (YSize{74, 34}));
    EXPECT_EQ(root.GetSize(), (YSize{74, 34}));
}

TEST_F(ControlGeometry, APlasticClientTakesTheShapeThatAddsLeast) {
    // `floor` is room that is there anyway. A height of 40 lets the area of 1200 do with a width
    // of 30, and a width of 60 with a height of 20. Without such room the least width of 10 needs
    // a height of 120.
    for (const auto& [floor, expected] :
         {std::pair<YSize, YSize>{{0, 0}, {10, 120}}, {{0, 40}, {30, 40}}, {{60, 0}, {60, 20}}}) {
        YControl root;
        root.SetControlType(YControlType::Empty);
        root.layoutHints.minClientSize = floor;
        root.SetClientControl(&root.Add<Plastic>(1200));
        root.GetClientControl()->flags.plastic = true;
        root.UpdateLayout();
        EXPECT_EQ(root.GetMinimumSize(), expected) << floor.width << " x " << floor.height;
    }
}

TEST_F(ControlGeometry, PlasticAdaptingApproachesTheShapeOfTheScreen) {
    // Worked by hand for 4 : 3: from the widths 60 and 1500, the rounds try 138, 191, 100 and 119.
    Plastic text(nullptr, 12000);
    text.least.width = 60;
    EXPECT_EQ(text.PlasticAdapt({0, 0}), (YSize{138, 87}));
    // The wanted minimum is laid over the shape already found: at a width of 500 a height of 24
    // would do, yet 87 stays.
    EXPECT_EQ(text.PlasticAdapt({500, 0}), (YSize{500, 87}));

    EXPECT_YEXCEPTION(YControl().ComputePlasticSize(YDirection::Horizontal, 1),
                      u"Service \"compute plastic control size\" is not implemented.");
}

TEST_F(ControlGeometry, CollapsingKeepsTheSizeForLater) {
    PlainWindow window;
    auto& panel = window.Add<Probe>(YPoint{});
    panel.SetCaption(u"Panel", YCaptionType::Small);
    window.SetClientControl(&panel);
    ShowWindow(window);

    panel.SetCollapsed(true);
    window.SetSize({300, 100});
    // While collapsed the panel shows 16 rows, yet its stored size goes on following the window:
    // 300 - 8 by 100 - 22 - 4.
    EXPECT_EQ(panel.GetCurrentSize(), (YSize{292, 16}));
    EXPECT_EQ(panel.GetSize(), (YSize{292, 74}));
    EXPECT_EQ(panel.Count(YSystemEvent::Type::CollapsedChanged), 1);

    window.ToggleCollapsed();
    EXPECT_EQ(windowSystem.GetWindowRect(window).Size(), (YSize{300, 26}));
    window.ToggleCollapsed();
    EXPECT_EQ(windowSystem.GetWindowRect(window).Size(), (YSize{300, 100}));
}

}  // namespace
}  // namespace ondrima
