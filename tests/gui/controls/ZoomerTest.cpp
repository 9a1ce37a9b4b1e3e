/*
 * Tests a zoomer, which shows part of a range and keeps its buttons, its scroll bar and two target
 * variables in step. The range is in doubles while the scroll bar counts in whole units, so much
 * here concerns the mapping between them and its limits. Clicks and drags notify; setting the
 * range from code does not.
 */
#include "gui/controls/Layouts.h"
#include "gui/controls/YScrollBar.h"
#include "gui/controls/YZoomer.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

// The highest unit on the scroll bar. A page that covers everything is one larger, 2 to the 30th,
// which still fits an int.
constexpr int kLastUnit = (1 << 30) - 1;

class Zoomer : public GuiTest {
protected:
    Zoomer() {
        window.windowFlags.keepWindowSize = true;
        window.AddLayout<YLayoutBottom>().AddControl(zoomer);
        zoomer.startTarget = &start;
        zoomer.endTarget = &end;
        zoomer.OnNotify.Connect(&window, [this] { ++notified; });
        ShowWindow(window);
    }

    YControl& Part(const YString& id) { return FindControl(zoomer, id); }
    std::array<bool, 3> EnabledButtons() {
        return {Part("ZoomIn").IsEnabled(), Part("ZoomOut").IsEnabled(), Part("ZoomDefault").IsEnabled()};
    }

    // No valid start or end in the first test, so a target that was never written would show.
    double start = -1;
    double end = -1;
    int notified = 0;
    YWindow window{"zooming", {.size = {400, 100}}};
    // Built after the window that holds it and before the bar, which is looked up among its parts.
    YZoomer zoomer{&window, "zoomer", YDirection::Horizontal, 0, 1, YZoomer::Buttons::All(), 0.1};
    YScrollBar& bar = FindControl<YScrollBar>(zoomer, "ScrollBar");
};

TEST_F(Zoomer, ZoomsAboutTheMiddleBetweenTheWholeRangeAndTheMinimumPage) {
    EXPECT_EQ(EnabledButtons(), (std::array{true, false, false}));
    EXPECT_TRUE(bar.IsEnabled());
    Click(Part("ZoomIn"));
    EXPECT_NEAR(start, 0.1, 1e-12);
    EXPECT_NEAR(end, 0.9, 1e-12);
    Click(Part("ZoomOut"));
    EXPECT_NEAR(start, 0, 1e-12);
    EXPECT_NEAR(end, 1, 1e-12);

    // Each click shrinks the page to 0.8 of itself. Ten clicks give about 0.107 and the eleventh
    // about 0.086, which is raised to 0.1 and disables the button, so the last four clicks do not
    // notify.
    for (int click = 0; click < 15; ++click) Click(Part("ZoomIn"));
    EXPECT_EQ(zoomer.GetVisibleSize(), 0.1);
    EXPECT_EQ(EnabledButtons(), (std::array{false, true, true}));
    Click(Part("ZoomDefault"));
    EXPECT_EQ(std::pair(start, end), std::pair(0.0, 1.0));
    EXPECT_EQ(notified, 2 + 11 + 1) << "0.8 to the 11th is the first below 0.1.";
}

TEST_F(Zoomer, MapsItsRangeOnToTheScrollBarAndBack) {
    // The page is 1 of 3, a third of the units, and the start lies 1.5 of 3 along, which is half
    // of them.
    zoomer.SetRange(1.3, 4.3, 2.8, 1);
    EXPECT_EQ(bar.GetPageSize(), kLastUnit / 3);
    EXPECT_EQ(bar.GetScrollPosition(), kLastUnit / 2);
    EXPECT_NEAR(bar.GetIncrease(), kLastUnit * 0.05, 1);
    Settle();
    EXPECT_EQ(notified, 0);

    Drag(bar, {bar.GetThumb().start + 2, 5}, {1000, 5});
    // Dragging far past either end must give the limits themselves, with no error left over from
    // the whole units.
    EXPECT_DOUBLE_EQ(end, 4.3);
    TurnWheel(bar, -100);
    EXPECT_EQ(start, 1.3);
}

TEST_F(Zoomer, DisablesItsScrollBarWhenTheMinimumPageExceedsTheRange) {
    for (const double maximum : {0.05, 1e-30}) {
        zoomer.SetRange(0, maximum, 5, 5);
        // The page keeps its minimum of 0.1 even though that reaches past the maximum. With 1e-30
        // the ratio of page to range is enormous and must not overflow the units.
        EXPECT_EQ(std::pair(start, end), std::pair(0.0, 0.1));
        EXPECT_EQ(bar.GetPageSize(), kLastUnit + 1);
        EXPECT_FALSE(bar.IsEnabled());
    }
}

TEST_F(Zoomer, RestoresItsRangeButNoNumberThatIsNotFinite) {
    zoomer.SetRange(-2, 2, 1.0 / 3, 0.5);
    YXmlItem state("s");
    EXPECT_TRUE(zoomer.SaveXmlState(state));
    // Moves away from the saved values, so that finding them again proves they were loaded.
    zoomer.SetRange(0, 1, 0, 1);
    zoomer.LoadXmlState(state);

    for (const char* damaged : {"<s/>", R"(<s mmin="-1e999" mmax="1e999" pos="1e999" pagesize="-1e999"/>)",
                                R"(<s mmin="-1e308" mmax="1e308"/>)"}) {
        zoomer.LoadXmlState(ParseXmlText(damaged));
        EXPECT_EQ(zoomer.GetTotalMinimum(), -2) << damaged;
        EXPECT_EQ(zoomer.GetTotalMaximum(), 2) << damaged;
        // The state keeps twelve digits of the third.
        EXPECT_DOUBLE_EQ(start, 0.333333333333) << damaged;
        EXPECT_EQ(zoomer.GetVisibleSize(), 0.5) << damaged;
    }
}

TEST_F(Zoomer, FromADescriptionStandsUprightWithAllThreeButtons) {
    YZoomer described(&window, "described");
    described.LoadXml(ParseXmlText(R"(<zoomer mmax="10" minpagesize="4" pagesize="2" position="9"/>)"));
    EXPECT_EQ(described.GetChildren().size(), 4U);
    EXPECT_FALSE(FindControl<YScrollBar>(described, "ScrollBar").IsHorizontal());
    // The page of 2 is raised to the minimum of 4, and the position 9 is then pulled back to 10 -
    // 4 = 6.
    EXPECT_EQ(std::pair(described.GetVisibleStart(), described.GetVisibleSize()), std::pair(6.0, 4.0));

    YXmlItem help;
    described.GetUsageHelp(help);
    EXPECT_EQ(help.GetAttributeDefault("controlname"), "Zoomer");
    EXPECT_EQ(help.GetSubItemCount(), 3);
}

}  // namespace
}  // namespace ondrima
