/*
 * Checks how a scroller moves content that is larger than its view, and how a text viewer picks
 * its size and scrolls to its end. Content of a known size, and a font of fixed character size,
 * make the expected rectangles computable. The viewer cases rebuild the window's content for each
 * text.
 */
#include "gui/controls/YScroller.h"

#include "gui/controls/YStatic.h"
#include "gui/controls/YViewer.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"
#include "support/gui/SizedBox.h"

namespace ondrima {
namespace {

class Scroller : public GuiTest {
protected:
    YViewer& View(const YString& text) {
        // Removes the viewer of an earlier call, so a reference returned by that call must no
        // longer be used.
        window.DeleteChildren();
        auto& viewer = window.Add<YViewer>(u"viewer", CreateTextContent(text, {}));
        window.SetClientControl(&viewer);
        // The window is used for several texts, and this makes it determine its minimum size again
        // for the new one.
        window.windowFlags.minimumSizeDetected = false;
        ShowWindow(window);
        window.RefreshWindow();
        return viewer;
    }
    static YString Repeated(const YString& piece, int count) {
        YString text;
        for (int index = 0; index < count; ++index) text += piece;
        return text;
    }

    YWindow window{u"window"};
};

TEST_F(Scroller, MovesWhatDoesNotFitUnderItsBars) {
    auto& scroller = window.Add<YScroller>(u"scroller", YScroller::Bars{true, true});
    auto& content = scroller.container.Add<SizedBox>(YSize{50, 500});
    scroller.container.SetClientControl(&content);
    // The bars and borders take 8 pixels each way, which leaves a view of 100 by 100.
    scroller.layoutHints.minClientSize = {108, 108};
    window.SetClientControl(&scroller);
    ShowWindow(window);
    EXPECT_EQ(scroller.GetClientRect().Size(), (YSize{100, 100}));
    // Content narrower than the view is widened to it, so there is nothing to scroll sideways.
    EXPECT_EQ(content.GetSize(), (YSize{100, 500}));
    EXPECT_FALSE(scroller.horizontalBar.IsEnabled());

    TurnWheel(content, -2);
    // Two notches scroll by 32 pixels, 16 for each.
    EXPECT_EQ(content.GetVisibleRect(), (YRect{0, 32, 99, 131}));

    content.needed = {300, 50};
    scroller.Redraw();
    // The new content is lower than the view, so the old offset of 32 goes back to 0.
    EXPECT_EQ(content.GetVisibleRect(), (YRect{0, 0, 99, 99}));
    EXPECT_TRUE(scroller.horizontalBar.IsEnabled());
    EXPECT_EQ(scroller.horizontalBar.GetPageSize(), 100);

    scroller.LoadXml(ParseXmlText(R"(<scroller hscrollbar="256" vscrollbar="-1"/>)"));
    EXPECT_EQ(scroller.GetContentSize(), (YSize{300, 0}));
}

// Half the screen is 800 x 600, and a character 6 x 10.
TEST_F(Scroller, AViewerSuitsItsTextAndScrollsToItsEnd) {
    struct Case {
        YString text;
        YSize wanted;
    };
    // 260 words of 5 characters make 7800 pixels in one line, which takes 24 lines of 10 at a
    // width of 326. 4000 words would need 1500 pixels of height even at a width of 800, so both
    // limits apply.
    for (const Case& c : {Case{u"Short", {200, 10}},
                          {Repeated(u"word ", 260), {326, 240}},
                          {Repeated(u"word ", 4000), {800, 600}},
                          {Repeated(u"word\n", 199) + u"word", {252, 600}}}) {
        YViewer& viewer = View(c.text);
        EXPECT_EQ(viewer.layoutHints.minClientSize, c.wanted);
        EXPECT_LT(window.GetSize().width, c.wanted.width + 120);
        EXPECT_LT(window.GetSize().height, c.wanted.height + 120);

        viewer.verticalBar.ToEnd(true);
        Settle();
        auto& text = FindControl<YStatic>(viewer, u"static");
        EXPECT_EQ(text.GetVisibleRect().bottom, text.GetSize().height - 1);
        // The text is at least as high as its wrapped lines need, so reaching its bottom really
        // shows the last line.
        EXPECT_GE(text.GetSize().height, text.ComputePlasticSize(YDirection::Horizontal, text.GetSize().width));
    }

    style.resources.scaleX = 2;
    EXPECT_EQ(View(u"Short").layoutHints.minClientSize, (YSize{100, 10}));
}

}  // namespace
}  // namespace ondrima
