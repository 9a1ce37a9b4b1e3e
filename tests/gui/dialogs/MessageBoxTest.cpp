/*
 * Drives the modal message boxes and the viewer window as a user would. The calls that open them
 * return only once the window has closed, so a test first queues its steps with Then and makes the
 * blocking call after that. The steps run while the box is open and act on FrontWindow; what the
 * call returns or leaves behind is checked afterwards.
 */
#include "gui/controls/YScrollBar.h"
#include "gui/controls/YStatic.h"
#include "gui/dialogs/InstallDialogs.h"
#include "gui/dialogs/MessageBoxes.h"
#include "gui/dialogs/YViewerWindow.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

YString Repeated(const YString& text, int count) {
    YString all;
    while (count-- > 0) all += text;
    return all;
}

using MessageBoxes = GuiTest;

TEST_F(MessageBoxes, AQuestionIsTrueOnlyForYesAndIgnoresEscape) {
    struct Case {
        bool yesIsDefault;
        std::vector<YKey> keys;
        bool answer;
    };
    using enum YKey;
    // Escape changes nothing in the first case, so Enter still presses the default Yes. In the
    // third, Tab has moved the focus off Yes, and in the fourth, Left has moved it from No to Yes.
    for (const Case& each : {Case{true, {Escape, Enter}, true},
                             {false, {Enter}, false},
                             {true, {Tab, Enter}, false},
                             {false, {Left, Enter}, true}}) {
        Then([&] { EXPECT_EQ(FrontWindow().GetCaption(), u"Question"); });
        // The key is copied because its step runs inside QuestionBox, when this inner loop has
        // already ended.
        for (const YKey key : each.keys) Then([this, key] { HitKey(key); });
        EXPECT_EQ(QuestionBox(u"Really?", nullptr, each.yesIsDefault), each.answer);
    }
    // Closing the window without pressing a button counts as No.
    Then([&] { FrontWindow().Close(); });
    EXPECT_FALSE(QuestionBox(u"Really?", nullptr));
}

TEST_F(MessageBoxes, ALongMessageWrapsAndIsShownWhole) {
    const YContentDataRef message = CreateTextContent(Repeated(u"The file could not be read. ", 30));
    Then([&] {
        YControl& box = FrontWindow();
        auto& info = FindControl<YStatic>(box, u"Info");
        EXPECT_EQ(box.GetCaption(), u"Error");
        EXPECT_TRUE(OffScreenPort::kScreen.Contains(YRect::FromSize(box.GetPosition(), box.GetSize())));
        // The visible part must be at least as high as the text needs at the label's own width, or
        // lines would be cut off.
        EXPECT_GE(info.GetVisibleRect().Height(),
                  info.ComputePlasticSize(YDirection::Horizontal, info.GetSize().width));
        EXPECT_GT(info.GetSize().height, 50);
        Click(FindControl(box, u"Button"));
    });
    ErrorBox(message, nullptr);
    EXPECT_EQ(message->textFlags, kLabelTextFlags);
}

TEST_F(MessageBoxes, TheWaitCursorPausesWhileABoxIsOpen) {
    YWindow parent(u"Parent", {.size = {200, 100}});
    ShowWindow(parent);
    const OverrideCursorScope busy(YStdCursor::Wait);
    Then([&] {
        // The box suspends the override that busy still holds, and must restore it on closing.
        EXPECT_EQ(registry.GetOverrideCursor(), std::nullopt);
        EXPECT_EQ(FrontWindow().GetCaption(), u"Saved");
        EXPECT_EQ(FrontWindow().GetOwnerWindow(), &parent);
        EXPECT_EQ(FrontWindow().GetSize().width, OffScreenPort::kScreen.Width() / 4);
        HitKey(YKey::Escape);
    });
    InformationBox(u"Done.", &parent, u"Saved");
    EXPECT_EQ(registry.GetOverrideCursor(), YStdCursor::Wait);
}

TEST_F(MessageBoxes, OnceInstalledTheyLetTheUserRefuseToCloseAWindow) {
    InstallDialogs(registry);
    YWindow window(u"Careful", {.size = {200, 100}});
    window.windowFlags.confirmClose = true;
    ShowWindow(window);
    // The refusal comes first, since the second round needs a window that is still open.
    for (const bool stays : {true, false}) {
        Then([&] { Click(FindControl(FrontWindow(), stays ? u"Button1" : u"Button")); });
        CloseButtonClicked(window);
        EXPECT_EQ(window.IsWindowVisible(), stays);
    }
}

using ViewerWindow = GuiTest;

TEST_F(ViewerWindow, ALongTextScrollsAboveTheOkButton) {
    YViewerWindow window(nullptr, u"Help", CreateStmlContent(Repeated(u"<p>A line of help.", 200)));
    Then([&] {
        EXPECT_EQ(window.GetCaption(), u"Information");
        EXPECT_TRUE(window.windowFlags.resizableVertically);
        EXPECT_TRUE(OffScreenPort::kScreen.Contains(YRect::FromSize(window.GetPosition(), window.GetSize())));
        EXPECT_TRUE(FindControl<YScrollBar>(window, u"vscrollbar").IsEnabled());
        HitKey(YKey::Enter);
    });
    EXPECT_EQ(window.ShowModal(), YModalValue::Ok);
}

}  // namespace
}  // namespace ondrima
