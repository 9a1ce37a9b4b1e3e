/*
 * Checks a selector with three named items that is bound to an integer through a value list. Input
 * and program changes are applied in turn, and the tests compare the cell layout, the bound
 * integer, the number of notifications and the tint of the cells.
 */
#include "base/values/YValueList.h"
#include "gui/controls/YSelector.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

constexpr std::u16string_view kNames[] = {u"Low", u"Medium", u"High"};

class Selector : public GuiTest {
protected:
    Selector() {
        window.windowFlags.autoSaveState = false;
        window.windowFlags.keepWindowSize = true;
        selector.flags.autoSize = false;
        selector.StoreSize({101, 30});
        selector.OnNotify.Connect(&window, [this] { ++notifications; });
        ShowWindow(window);
    }

    // Declared before the window because the selector's value list holds its address, and members
    // are destroyed in reverse order.
    int quality = 1;
    int notifications = 0;
    YWindow window{u"Selector", {.size = {300, 200}}};
    YSelector& selector = window.Add<YSelector>(u"quality", std::make_unique<YValueList>(&quality, kNames));
};

TEST_F(Selector, CellsFillItAndTheLastOnesGetTheSparePixels) {
    // 101 pixels give cells of 33, 34 and 34.
    EXPECT_EQ(selector.GetItemRect(0), (YRect{0, 0, 32, 29}));
    EXPECT_EQ(selector.GetItemRect(1), (YRect{33, 0, 66, 29}));
    EXPECT_EQ(selector.GetItemRect(2), (YRect{67, 0, 100, 29}));
    EXPECT_EQ(selector.GetItemRect(3), YRect{});
    EXPECT_EQ(selector.GetContentSize(), (YSize{3 * 38, 12}));
    selector.vertical = true;
    EXPECT_EQ(selector.GetItemRect(2), (YRect{0, 20, 100, 29}));
    EXPECT_EQ(selector.GetContentSize(), (YSize{38, 3 * 12}));
}

TEST_F(Selector, OnlyAChangeByTheUserWritesTheValueAndNotifies) {
    // This hits the middle cell, which is selected already, so nothing is notified.
    Click(selector, YPoint{50, 5});
    EXPECT_EQ(notifications, 0);
    Click(selector, YPoint{90, 5});
    HitKey(YKey::Right);
    EXPECT_EQ(quality, 2);
    // The click counts once, and Right at the last item not at all. Of the three presses two move,
    // from 2 to 0, which makes three notifications.
    for (int press = 0; press < 3; ++press) HitKey(YKey::Left);
    EXPECT_EQ(quality, 0);
    EXPECT_EQ(notifications, 3);

    quality = 1;
    selector.Redraw();
    EXPECT_EQ(selector.GetSelectedItem(), 1);
    // An index beyond the end selects the last item, and the value follows without a notification.
    selector.LoadXmlState(ParseXmlText(R"(<quality selected="7"/>)"));
    YXmlItem state(u"quality");
    selector.SaveXmlState(state);
    Settle();
    EXPECT_EQ(quality, 2);
    EXPECT_EQ(state.GetAttributeInt(u"selected"), 2);
    EXPECT_EQ(notifications, 3);
}

TEST_F(Selector, SharesItsIndexWithAVariableUntilItIsUnbound) {
    int shared = 9;
    selector.SetSelectedItem(&shared);
    // The variable itself is corrected as soon as it is bound.
    EXPECT_EQ(shared, 2);
    Click(selector, YPoint{5, 5});
    EXPECT_EQ(shared, 0);
    selector.SetSelectedItem({});
    selector.SetSelectedItem(2);
    EXPECT_EQ(shared, 0);
}

TEST_F(Selector, TheSelectedCellIsTintedMoreThanTheHoveredOne) {
    const auto brightness = [&](int item) { return PixelAt(selector, selector.GetItemRect(item).TopLeft()).g; };
    MoveTo(selector, YPoint{90, 5});
    // Item 1 is selected, item 2 hovered and item 0 neither.
    EXPECT_LT(brightness(1), brightness(2));
    EXPECT_LT(brightness(2), brightness(0));
    MoveTo(window, YPoint{250, 150});
    EXPECT_EQ(brightness(2), brightness(0));
}

}  // namespace
}  // namespace ondrima
