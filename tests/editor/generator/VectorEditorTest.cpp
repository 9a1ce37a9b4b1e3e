/*
 * Tests a pad that edits a direction as a vector of length one, or zero for none. The value comes
 * from text, a stored state or the mouse, and can be bound to a variable outside the pad.
 */
#include "editor/generator/YVector2DEditor.h"
#include "gui/styles/YTexturedStyle.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

// An event target as well, so that it can connect to the pad's notifications.
class VectorEditor : public GuiTestWith<YTexturedStyle>, public YEventTarget {
protected:
    void ExpectDirection(YPointF expected) {
        EXPECT_NEAR(pad.GetValue().x, expected.x, 1e-9);
        EXPECT_NEAR(pad.GetValue().y, expected.y, 1e-9);
    }

    // Declared before the window, so it outlives the pad that gets bound to it.
    YPointF outside{0, -5};
    YWindow window{u"Host"};
    YVector2DEditor& pad = window.Add<YVector2DEditor>(u"Pad");
};

TEST_F(VectorEditor, ReadsItsValueInEitherFormAndFromTheState) {
    ExpectDirection({0, 0});
    // Values are scaled to length one: 3,4 has length 5 and gives 0.6 and 0.8. A missing y counts
    // as 0, and a number that overflows gives no direction.
    for (const auto& [text, expected] : {std::pair{"3,4", YPointF{0.6, 0.8}},
                                         {"0,0", {0, 0}},
                                         {"-7", {-1, 0}},
                                         {"1e999,1", {0, 0}},
                                         {"4;-3", {0.8, -0.6}}}) {
        pad.LoadXml(ParseXmlText(std::string("<e value=\"") + text + "\"/>"));
        ExpectDirection(expected);
    }
    YXmlItem state(u"State");
    EXPECT_TRUE(pad.SaveXmlState(state));
    // Binding normalizes the variable in place, and loading a state afterwards writes through to
    // it.
    pad.SetValue(&outside);
    EXPECT_EQ(outside, (YPointF{0, -1}));
    pad.LoadXmlState(state);
    EXPECT_NEAR(outside.x, 0.8, 1e-9);
}

TEST_F(VectorEditor, PointsAtThePointerWhileTheButtonIsDown) {
    int changes = 0;
    pad.OnNotify.Connect(this, [&] { ++changes; });
    window.SetClientControl(&pad);
    ShowWindow(window);
    const YPoint center = pad.GetClientRect().Center();
    // The center has no direction, yet the click still notifies.
    Click(pad, center);
    EXPECT_EQ(changes, 1);
    ExpectDirection({0, 0});

    Drag(pad, center + YPoint{-12, 16}, center + YPoint{20, 0});
    // The button is up again, so this move must not turn the pad.
    MoveTo(pad, center + YPoint{0, 20});
    ExpectDirection({1, 0});
    EXPECT_NE(PixelAt(pad, center + YPoint{15, 0}), PixelAt(pad, center - YPoint{15, 0}));
    Screenshot(window, u"vector-editor");
}

}  // namespace
}  // namespace ondrima
