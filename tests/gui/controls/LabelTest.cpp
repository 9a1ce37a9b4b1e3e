#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YPanelGradient.h"
#include "gui/controls/YSpacer.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

class Label : public GuiTest {
protected:
    // The window keeps the size given below, which the pixel tests rely on.
    Label() { window.windowFlags.keepWindowSize = true; }

    YWindow window{"labels", {.size = {208, 108}}};
};

// The nine characters take 54 pixels on one line. Given a width of 40, the single line stays 10
// high, while the other control wraps at the space and needs 20. Its content width is that of the
// longest word: five characters, 30 pixels.
TEST_F(Label, WrapsOnlyIfItIsMultiLine) {
    const YXmlItem description = ParseXmlText(R"(<static text="one three" plastic="1"/>)");
    YStatic single(&window, "single");
    YStaticMultiLine multi(&window, "multi");
    // Without a text the label still has the height of a line.
    EXPECT_EQ(single.GetContentSize(), (YSize{0, 10}));

    single.LoadXml(description);
    multi.LoadXml(description);
    EXPECT_EQ(single.GetContentSize(), (YSize{54, 10}));
    EXPECT_EQ(multi.GetContentSize(), (YSize{30, 10}));
    EXPECT_EQ(single.ComputePlasticSize(YDirection::Horizontal, 40), 10);
    EXPECT_EQ(multi.ComputePlasticSize(YDirection::Horizontal, 40), 20);
    EXPECT_EQ(multi.ComputePlasticSize(YDirection::Vertical, 10), 54);
}

TEST_F(Label, FormsARowWithItsControlAndFollowsIt) {
    auto& gain = window.Add<YButton>("Gain");
    // The label is created after its button and yet stands to the left of it. Its id is that of
    // the button with "Label" added.
    YStatic& label = YStatic::CreateLabel(window, CreateTextContent("Gain"), gain);
    YStatic& second = YStatic::CreateLabel(window, CreateTextContent("Range"), window.Add<YButton>("Range"));
    ShowWindow(window);

    EXPECT_EQ(label.GetId(), "GainLabel");
    EXPECT_LT(label.GetRectInParent().right, gain.GetRectInParent().left);
    EXPECT_GT(second.GetRectInParent().top, gain.GetRectInParent().bottom);
    // The state passes from the control to its label without a call on the label.
    gain.SetEnabled(false);
    EXPECT_FALSE(label.IsEnabled());
}

TEST_F(Label, RepaintsANewContentAndLeavesOtherHoldersAlone) {
    // Aligned to the top, so that the pixel at {1, 1} lies on the text and shows its colour.
    const YContentDataRef shared = CreateTextContent("x", YTextFlags::Top);
    auto& label = window.AddLayout<YLayoutTop>().Add<YStatic>("label", shared);
    ShowWindow(window);
    EXPECT_EQ(PixelAt(label, {1, 1}), YColor::FromRgb(0, 0, 0));

    label.EditContent([](YContentData& content) { content.color = YStdColor::Red; });
    EXPECT_NEAR(PixelAt(label, {1, 1}).r, 255, 1);
    // The edit must have worked on a copy: the shared content, set again, is still black.
    label.SetContent(shared);
    EXPECT_EQ(PixelAt(label, {1, 1}), YColor::FromRgb(0, 0, 0));
}

TEST_F(Label, GradientRunsBetweenItsColoursInsideItsLines) {
    auto& panel = window.Add<YPanelGradient>("gradient", CreateTextContent(""));
    window.SetClientControl(&panel);
    panel.startShade.factor = 2;  // 220 is raised to no more than 255.
    panel.endColor = YColor::FromRgb(0, 0, 100, 1);
    panel.leftLine = {YStdColor::Red, 0.5F};
    panel.bottomLine = {YStdColor::Green};
    ShowWindow(window);

    const int bottom = panel.GetSize().height - 1;
    // The left line has half of red, 0.5 of 255.
    EXPECT_NEAR(PixelAt(panel, {0, 50}).r, 127, 2);
    EXPECT_NEAR(PixelAt(panel, {50, bottom}).g, 255, 2);
    EXPECT_NEAR(PixelAt(panel, {1, 0}).r, 255, 3);
    // The row above the bottom line is the last of the gradient, so it has the end colour: no red
    // and 100 of blue.
    EXPECT_NEAR(PixelAt(panel, {1, bottom - 1}).r, 0, 3);
    EXPECT_NEAR(PixelAt(panel, {1, bottom - 1}).b, 100, 3);
}

TEST_F(Label, GradientNotifiesOfALeftPressAndCanActAsALink) {
    auto& row = window.AddLayout<YLayoutTop>();
    row.Add<YSpacer>("indent", YSize{30, 0});
    auto& heading = row.Add<YPanelGradientBlack>("gradient", "Title");
    int notified = 0;
    heading.OnNotify.Connect(&window, [&] { ++notified; });
    ShowWindow(window);
    // The border of 4, the indent of 30 and the spacing of 4 before the next control.
    EXPECT_EQ(heading.GetPosition().x, 4 + 30 + 4);
    EXPECT_NEAR(PixelAt(heading, {9, 9}).g, 255, 1);

    RightClick(heading);
    Click(heading);
    // The right click has not counted.
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(heading.GetMouseCursor({}).standard, YStdCursor::Arrow);
    heading.SetLinkCursor();
    EXPECT_EQ(heading.GetMouseCursor({}).standard, YStdCursor::Link);
}

}  // namespace
}  // namespace ondrima
