/*
 * Checks the sizes and rectangles a textured style works out for controls, and the colours it
 * gives their contents. Apart from one test, which lays out a window in the real skin at several
 * text sizes, the tests put a few borders, captions or pictures into the style file, load it and
 * compare the style's answers with sums of those numbers. Caption buttons and inherited inversion
 * reach a control through PrepareControl, which therefore comes before the questions that depend
 * on them.
 */
#include "StyleFixture.h"
#include "base/values/DisplayKinds.h"
#include "base/values/YValueNumber.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YLayoutSide.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/YWindow.h"
#include "gui/graphics/TextLayout.h"
#include "gui/inputs/YKnob.h"
#include "gui/inputs/YTracker.h"

namespace ondrima {
namespace {

using StyleGeometry = StyleTest;
using StyleColors = StyleTest;

TEST_F(StyleGeometry, ACaptionTakesThePlaceOfTheTopFrame) {
    file.Set({}, "windowbordersizex='7' windowbordersizey='1'");
    file.Set({"panel", "image"}, "borderx='3' bordery='2' contentoffsetx='1'");
    file.Set({"panel", "normalcaption"}, "captionheight='16' topborder='4'");
    Load();
    YPanel panel(nullptr, u"Panel");
    panel.StoreSize({106, 72});
    // Without a caption the frame takes 3 pixels on either side and 2 above and below: 100 + 6 by
    // 50 + 4. Collapsed, only the upper and lower border remain, 2 + 2.
    EXPECT_EQ(style.GetOuterSize(panel, {100, 50}, FrameKind::Content), (YSize{106, 54}));
    EXPECT_EQ(style.GetMinimalContentSize(panel), (YSize{6, 8}));
    EXPECT_EQ(style.GetCollapsedSize(panel), (YSize{0, 4}));

    // The caption's 16 and its topborder of 4 replace the upper 2, while the lower border stays:
    // 16 + 4 + 50 + 2 = 72. The client runs from 3 + 1 = 4 to 4 + 100 - 1 = 103, as contentoffsetx
    // moves both edges. Collapsed, the height is 16 + 2, without the topborder.
    panel.SetCaptionType(YCaptionType::Normal);
    EXPECT_EQ(style.GetOuterSize(panel, {100, 50}, FrameKind::Content), (YSize{106, 72}));
    EXPECT_EQ(style.GetContentRects(panel).client, (YRect{4, 20, 103, 69}));
    EXPECT_EQ(style.GetCollapsedSize(panel), (YSize{0, 18}));

    // The borders now come from the windowbordersize attributes: 100 + 2 * 7 wide and 16 + 50 + 1
    // high. The caption is still hit over 16 + 4 rows, 0 to 19.
    panel.flags.frameFromMetrics = true;
    EXPECT_EQ(style.GetOuterSize(panel, {100, 50}, FrameKind::Client), (YSize{114, 67}));
    EXPECT_TRUE(style.IsPointInCaption(panel, {0, 19}));
    EXPECT_FALSE(style.IsPointInCaption(panel, {0, 20}));
    EXPECT_EQ(style.GetCaptionHeight(YControlType::Switcher, YCaptionType::Normal, false), 0);
}

TEST_F(StyleGeometry, AControlIsAtLeastAsWideAsItsCaptionsTextAndButtons) {
    file.Set({"panel", "smallcaption"}, "contentleftborder='9' contentrightborder='3'");
    Load();
    const YString title = u"Maximum (infinite)";
    const int text = GetTextWidth(style.GetStdFont(YStdFont::Normal), title);
    YWindow window(u"Window");
    auto& panel = window.Add<YPanel>(u"Panel");
    panel.SetCaption(title, YCaptionType::Small);
    // With no buttons, the text and the caption's borders alone decide the least width.
    panel.SetCaptionButtons({});
    panel.StoreSize({20, 40});
    style.PrepareControl(panel);
    EXPECT_EQ(style.GetOuterSize(panel, {10, 10}, FrameKind::Content).width, 9 + text + 3);
    EXPECT_EQ(style.GetOuterSize(panel, {500, 10}, FrameKind::Content).width, 500) << "Wider content is not widened.";

    panel.SetCaptionButtons({.help = true});
    // Has to follow the change of buttons: the strip and the button looked up below are there only
    // once the panel is prepared.
    style.PrepareControl(panel);
    // Looks at direct children only, so it is called twice: for the strip in the panel, then for
    // the button in the strip.
    const auto named = [](const YControl& parent, const YString& id) -> const YControl* {
        for (const YControl* child : parent.GetChildren())
            if (child->GetId() == id) return child;
        return nullptr;
    };
    const YControl* strip = named(panel, u"CaptionPanel");
    ASSERT_TRUE(strip);
    const YControl* help = named(*strip, u"Help");
    ASSERT_TRUE(help);
    const int spacing = style.GetMetric(YStyleMetric::DefLayoutSpace);
    // The button adds its own width and one layout space to what the text and the borders of 9 and
    // 3 need.
    EXPECT_EQ(style.GetOuterSize(panel, {10, 10}, FrameKind::Content).width,
              9 + text + help->GetSize().width + spacing + 3);
}

TEST_F(StyleGeometry, AWindowIsAtLeastAsWideAsItsCaptionsTextAndButtons) {
    file.Set({"window", "normalcaption"}, "contentleftborder='5' contentrightborder='2'");
    Load();
    const YString title = u"Select a color";
    YWindow window(u"Window", {.caption = title});
    window.SetCaptionType(YCaptionType::Normal);
    window.SetCaptionButtons({.close = true});
    style.PrepareControl(window);
    const YControl* close = nullptr;
    for (const YControl* child : window.GetChildren())
        if (child->GetId() == u"CaptionPanel")
            for (const YControl* button : child->GetChildren())
                if (button->GetId() == u"Close") close = button;
    // The pointer stays null if the strip or the button in it is missing, and the test ends here
    // before using it.
    ASSERT_TRUE(close);
    const int text = GetTextWidth(style.GetStdFont(YStdFont::Normal), title);
    const int spacing = style.GetMetric(YStyleMetric::DefLayoutSpace);
    EXPECT_EQ(style.GetOuterSize(window, {10, 10}, FrameKind::Client).width,
              5 + text + close->GetSize().width + spacing + 2);
}

TEST_F(StyleGeometry, OnlyAPressedButtonMovesItsContent) {
    file.Set({"button"}, "contentmovex='1' contentmovey='2'");
    Load();
    YButton button(nullptr, u"Button");
    YRect rect{0, 0, 9, 9};
    // The first call must leave the rectangle alone. Had it moved too, the two calls would add up
    // to {2, 4, 11, 13}.
    style.OffsetPressedContent(button, rect);
    button.SetSwitched(true);
    style.OffsetPressedContent(button, rect);
    EXPECT_EQ(rect, (YRect{1, 2, 10, 11}));
}

// At any size the text keeps its place on the plate, which moves right with the face, as wide as the knob is tall.
TEST_F(StyleGeometry, AKnobGrowsAsAWholeAndItsTextKeepsItsPlaceRightOfTheFace) {
    // Only the sizes of these pictures count, not their colour.
    file.AddPicture(u"dial", {48, 48}, {});
    file.AddPicture(u"plate", {132, 48}, {});
    file.Put({"knob"},
             "<image borderx='28' bordery='5' contentoffsetx='26'><normal><image id='dial'/></normal></image>")
        .Put({"knob"}, "<valuebutton><normal><image id='plate'/></normal></valuebutton>");
    struct Case {
        double size;
        YSize knob;
    };
    // Both sides follow ResizeY and are cut to whole pixels: 132 * 0.8 = 105.6 gives 105, and 48 *
    // 0.8 = 38.4 gives 38.
    for (const auto [size, wanted] : {Case{1.0, {132, 48}}, {2.0, {264, 96}}, {0.8, {105, 38}}}) {
        file.Set({}, "ResizeY='" + std::to_string(size) + "'");
        Load();
        YKnob knob(nullptr, u"Knob");
        EXPECT_EQ(style.GetDefaultSize(knob), wanted) << size;
        knob.StoreSize(wanted);
        const int height = wanted.height;
        // The borders are not scaled. At size 1 the left edge is 28 + 26 = 54, which is 48 + 6,
        // and the right one 131 - 28 + 26 = 129. At size 2 the face is 48 pixels wider, and the
        // left edge moves to 102.
        EXPECT_EQ(style.GetContentRects(knob).content, (YRect{height + 6, 5, wanted.width - 3, height - 6})) << size;
    }
}

TEST_F(StyleGeometry, ATrackersValueButtonShortensItsTrackIfThereIsRoomForIt) {
    file.Set({"tracker"}, "bordersize='5' enablevaluebutton='1'")
        .Put({"tracker"}, Part("valuebutton", "0", "width='40'"));
    Load();
    YTracker tracker(nullptr, u"Tracker");
    tracker.StoreSize({151, 20});
    // The box of the value takes the last 40 of the 151 pixels.
    EXPECT_EQ(style.GetContentRects(tracker).content, (YRect{111, 0, 150, 19}));
    // The bar beside the box has 111 - 1 = 110 pixels, and 5 off each end leave a track of 100,
    // from 5 to 105. A point before it gives a negative position, (0 - 5) / 100, which is not cut
    // to 0.
    EXPECT_DOUBLE_EQ(style.GetTrackerPosition(tracker, 105), 1);
    EXPECT_DOUBLE_EQ(style.GetTrackerPosition(tracker, 0), -0.05);

    // At this width the box is dropped, and the track is the whole width without its ends: 51 - 10
    // = 41 pixels, from 5 to 46.
    tracker.StoreSize({51, 20});
    EXPECT_TRUE(style.GetTrackerValueButtonRect(tracker).IsEmpty());
    EXPECT_DOUBLE_EQ(style.GetTrackerPosition(tracker, 46), 1);
    // The two ends of 5 use up all 10 pixels. The length of the track is 0, so the position cannot
    // come from a division by it.
    tracker.StoreSize({10, 20});
    EXPECT_EQ(style.GetTrackerPosition(tracker, 7), 0) << "There is no track.";
}

// The skin's least tracker is 180 pixels wide at every size, and the box of its value 96 at size 1, grown with the
// text: at size 1 the bar left of the box is 83. At the least width a tracker would have a bar of 55 at 1.3, and at 2
// no room for its box.
TEST_F(StyleGeometry, ATrackersBarBesideItsValueIsAtLeastAsLongAsAtSize1AndGrowsWithTheText) {
    constexpr int kLeastTracker = 180, kBarAtSize1 = 83;
    for (const double size : {0.8, 1.0, 1.3, 1.6, 2.0}) {
        SCOPED_TRACE(size);
        SetStyleSize(size);
        // Declared before the window, so it outlives the tracker whose value points to it.
        double value = 128;
        YWindow window(u"Window");
        // A caption would bring a least width of its own, which could widen the column and its
        // bars.
        window.SetCaptionType(YCaptionType::None);
        auto& column = window.AddLayout<YLayoutTop>();
        auto& tracker = column.Add<YTracker>(u"Tracker", std::make_unique<YValueNumber<double>>(&value, 0, 255));
        auto& bare = column.Add<YTracker>(u"Bare");
        bare.showsValueButton = false;
        ShowWindow(window);

        const YRect box = style.GetTrackerValueButtonRect(tracker);
        ASSERT_FALSE(box.IsEmpty());
        // The width of the box is cut to whole pixels: 96 * 1.3 = 124.8 gives 124.
        EXPECT_EQ(box.Width(), static_cast<int>(96 * size));
        const int bar = box.left - 1;
        // This is the stricter bound up to size 1. From 1.3 on the next one is: 0.9 * 83 * 1.3 is
        // about 97, and at size 2 it is about 149.
        EXPECT_GE(bar, kBarAtSize1);
        // The frame round the tracker keeps its width at every size, so the bar grows a little less than the text.
        EXPECT_GE(bar, 0.9 * kBarAtSize1 * std::max(size, 1.0));
        EXPECT_EQ(bare.GetMinimumSize().width, kLeastTracker) << "Without a box, the whole least width is the bar.";
    }
}

TEST_F(StyleColors, FollowTheStateAndTheInversionOfTheNearestTypeThatDecides) {
    file.Set({"colors"}, "disabledalpha='0.5' clickedalpha='0.5' focusedalpha='3'");
    file.Set({"contentrendering", "panel"}, "invert='1' textshadowalpha='300'");
    Load();
    YPanel panel(nullptr, u"Panel");
    auto& button = panel.Add<YButton>(u"Button");
    // The value is kept in a byte, so 300 wraps round to 300 - 256 = 44.
    EXPECT_EQ(style.GetTextShadowAlpha(panel), 44);
    EXPECT_EQ(style.GetColor(YStdColor::Text, nullptr, {}), kOpaqueBlack);
    // This state is clicked and also not enabled, so both factors apply: 255 * 0.5 * 0.5 = 63.75,
    // cut to 3F. Without a control, as above, neither does.
    EXPECT_EQ(style.GetColor(YStdColor::Text, &button, {.clicked = true}), Hex("0000003F"));
    // The factor of 3 for the focus cannot lift alpha above FF.
    EXPECT_EQ(style.GetColor(YStdColor::Red, &button, {.enabled = true, .focused = true}), Hex("AA0000FF"));

    // The button has no entry under contentrendering, so this call gives it the panel's inversion.
    // Black text turns white, while red stays red instead of becoming its complement.
    style.PrepareControl(button);
    EXPECT_EQ(style.GetColor(YStdColor::Text, &button, kEnabled), kOpaqueWhite);
    EXPECT_EQ(style.GetColor(YStdColor::Red, &button, kEnabled), Hex("FF0000FF"));
    // The selected look takes the inversion back, so the text is black again.
    button.flags.selectedLook = true;
    EXPECT_EQ(style.GetColor(YStdColor::Text, &button, kEnabled), kOpaqueBlack);
}

}  // namespace
}  // namespace ondrima
