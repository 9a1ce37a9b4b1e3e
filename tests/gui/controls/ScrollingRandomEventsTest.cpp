/*
 * Feeds random events to a splitter that holds a scroller, a viewer, a selector and a progress
 * bar, and deletes some of its children on the way. Apart from the final count of selections there
 * is nothing to compare: the test passes if the controls get through it.
 */
#include "gui/controls/Layouts.h"
#include "gui/controls/YProgressBar.h"
#include "gui/controls/YSelector.h"
#include "gui/controls/YSplitter.h"
#include "gui/controls/YViewer.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

class ScrollingChaos : public GuiTest {
protected:
    ScrollingChaos() {
        window.windowFlags.autoSaveState = false;
        window.windowFlags.keepWindowSize = true;
        // A random Escape would otherwise close the window and leave the remaining events without
        // a target.
        window.windowFlags.closeOnEscape = false;
    }

    YSelector& AddSelector(YControl& parent) {
        auto& selector = parent.Add<YSelector>(u"");
        for (const char16_t* name : {u"one", u"two", u"three"}) selector.AddItem(CreateTextContent(name));
        selector.OnNotify.Connect(&window, [this] { ++selections; });
        return selector;
    }

    YScroller& AddScroller(YControl& parent) {
        auto& scroller = parent.Add<YScroller>(u"", YScroller::Bars{true, true});
        YSelector& large = AddSelector(scroller.container);
        large.vertical = large.markerStyle = true;
        // Larger than the window of 240 by 160, so both bars have something to scroll.
        large.layoutHints.minClientSize = {500, 400};
        scroller.container.SetClientControl(&large);
        return scroller;
    }

    int selections = 0;
    YWindow window{u"Chaos", {.size = {240, 160}}};
};

TEST_F(ScrollingChaos, ASplitterAndItsCellsSurviveRandomEventsAndDeletions) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        // The round before may have deleted cells, so each seed starts with a complete tree.
        window.DeleteChildren();
        auto& splitter = window.Add<YSplitter>(u"");
        splitter.SetGridSize(2, 2);
        splitter.SetCell(0, 0, &AddScroller(splitter));
        splitter.SetCell(1, 0, &splitter.Add<YViewer>(u"", CreateTextContent(std::u16string(80, u'\n')), false));
        splitter.SetCell(0, 1, &AddSelector(splitter));
        splitter.SetCell(1, 1, &splitter.Add<YProgressBar>(u""));
        window.SetClientControl(&splitter);
        ShowWindow(window);

        int step = 0;
        FeedRandomEvents(seed, 900, [&] {
            // The child is chosen by the seed, so a failing round can be repeated, and the
            // remainder uses the current number of children.
            if (++step % 400 == 0) splitter.GetChildren()[seed % splitter.GetChildren().size()]->Delete();
        });
    }
    EXPECT_GT(selections, 0);
}

}  // namespace
}  // namespace ondrima
