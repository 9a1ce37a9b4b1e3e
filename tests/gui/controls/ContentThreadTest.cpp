/*
 * Uses contents from two threads at once. One test lets both threads change or drop their shares
 * of one content, and the other replaces a label's content while its window is measured and
 * painted. Both repeat many times, because a clash depends on timing.
 */
#include <gtest/gtest.h>

#include <thread>

#include "base/core/StringFormatter.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YContentDataRef.h"
#include "gui/controls/YStatic.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

TEST(SharedContent, IsCopiedSafelyWhileAnotherThreadChangesOrDropsItsShare) {
    for (int round = 0; round < 200; ++round) {
        YContentDataRef mine = CreateTextContent("shared");
        // The share is taken before the thread starts. Even rounds edit it and then drop it, while
        // odd rounds only drop it.
        std::thread other([theirs = mine, round]() mutable {
            if (round % 2 == 0) theirs.Edit().SetText("theirs");
            theirs = {};
        });
        // Copies or changes in place, depending on whether the other thread still holds its share.
        mine.Edit().spacing = round;
        EXPECT_TRUE(mine->GetText() == "shared");
        other.join();
    }
}

using ContentControl = GuiTest;

// As the texts of a progress window change while its work goes on.
TEST_F(ContentControl, TakesContentsFromAnotherThreadWhileItIsMeasuredAndPainted) {
    YWindow window(u"Progress", {.size = {200, 60}});
    auto& label = window.AddLayout<YLayoutTop>().Add<YStatic>(u"label", CreateTextContent(u"0"));
    ShowWindow(window);
    constexpr int kContents = 300;
    std::atomic<int> given = 0;
    std::jthread worker([&] {
        while (given < kContents) {
            label.SetContent(CreateTextContent(Format(u"{0}", given + 1)));
            label.EditContent([](YContentData& content) { content.fontId = YStdFont::Bold; });
            ++given;
        }
    });
    while (given < kContents) {
        label.Invalidate();
        port.Settle();
        EXPECT_GT(label.GetContentSize().height, 0);
    }
    // The last text is number 300, since the counter rises only after both changes are made.
    worker.join();
    EXPECT_EQ(label.GetContent()->GetText(), Format(u"{0}", kContents));
}

}  // namespace
}  // namespace ondrima
