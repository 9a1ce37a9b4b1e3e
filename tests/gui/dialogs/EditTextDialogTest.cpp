/*
 * Checks the text entry dialogs with simulated keys and clicks, both through the blocking
 * AskString and through dialogs that a test shows itself. Steps for a blocking call are queued
 * with Then beforehand and run in order while the call waits; for a dialog shown with Show, the
 * test calls Settle before it types. Besides the text handed back, the tests look at what one
 * dialog leaves to the next, such as its position, so the order in which dialogs open and close
 * within a test matters.
 */
#include "gui/dialogs/InstallDialogs.h"
#include "gui/dialogs/YEditTextDialog.h"
#include "gui/inputs/YEdit.h"
#include "gui/lists/YMenu.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

class EditTextDialog : public GuiTest {
protected:
    const YContentDataRef prompt = CreateTextContent(u"Name of the folder");
};

TEST_F(EditTextDialog, TypingReplacesTheTextButOnlyOkHandsItBack) {
    struct Case {
        std::function<void()> finish;
        bool confirmed;
    };
    for (const Case& each : {Case{[&] { HitKey(YKey::Enter); }, true},
                             {[&] { Click(FindControl(FrontWindow(), u"Ok")); }, true},
                             {[&] { Click(FindControl(FrontWindow(), u"Cancel")); }, false},
                             {[&] { HitKey(YKey::Escape); }, false}}) {
        YString text = u"Old";
        Then([&] {
            EXPECT_EQ(FindControl<YEdit>(FrontWindow(), u"Editor").GetText(), u"Old");  // Never the last dialog's.
            Type(u"New");
        });
        Then(each.finish);
        // The text is both the start value and the result. After a cancel it must still be "Old",
        // although "New" had already been typed into the edit.
        EXPECT_EQ(AskString(prompt, text, nullptr), each.confirmed);
        EXPECT_EQ(text, each.confirmed ? u"New" : u"Old");
    }
}

TEST_F(EditTextDialog, TheEnterThatChoseAMenuItemConfirmsNeitherItNorTheDialogBehindTheMenu) {
    // Presses Enter without letting go. The menu returns 7 on the press alone, so the release is
    // still to come and goes to whatever window is in front by then.
    const auto chooseWithEnterHeld = [&](YControl* over) {
        YMenu menu;
        menu.AddMenuItem(u"Rename", std::nullopt, 7);
        Then([&] { port.PressKey(YKey::Enter); });
        EXPECT_EQ(menu.Run(over), 7);
    };
    chooseWithEnterHeld(nullptr);
    YString text;
    // This lets go of the Enter held since the menu. If the dialog took it for a confirmation,
    // AskString would return before "New" is typed. Only the full press and release in the last
    // step may confirm.
    Then([&] { port.ReleaseKey(YKey::Enter); });
    Then([&] { Type(u"New"); });
    Then([&] { HitKey(YKey::Enter); });
    EXPECT_TRUE(AskString(prompt, text, nullptr));
    EXPECT_EQ(text, u"New");

    YEditTextDialog behind(nullptr, prompt, {});
    behind.Show();
    Settle();
    // Now the dialog is already open behind the menu, and the release comes after the menu has
    // closed. It must not close the dialog either.
    chooseWithEnterHeld(&behind);
    port.ReleaseKey(YKey::Enter);
    Settle();
    EXPECT_TRUE(behind.IsWindowVisible());
}

TEST_F(EditTextDialog, TheFullKeyboardStaysOnTheScreenWhereTheNumberPadWasLeft) {
    const YRect screen = YControl::GetWorkArea(nullptr);
    YEditTextDialog numbers(nullptr, prompt, {}, {.filter = &YCharFilter::IntegerFilter});
    numbers.Show();
    // Leaves the pad in the bottom right corner. The next dialog opens where this one was closed
    // but is wider, so at an unchanged position it would run off the right edge.
    numbers.MoveWindowOnScreen(screen.BottomRight());
    numbers.Close();

    YEditTextDialog names(nullptr, prompt, {});
    names.Show();
    Settle();
    // With equal widths the check below would prove nothing.
    ASSERT_GT(names.GetSize().width, numbers.GetSize().width);
    EXPECT_EQ(names.GetRectInParent().right, screen.right);
}

TEST_F(EditTextDialog, TheNumberPadKeepsItsOwnSizeAfterTheFullKeyboard) {
    const auto shownSize = [&](const YEditTextOptions& options) {
        YEditTextDialog dialog(nullptr, prompt, {}, options);
        dialog.Show();
        Settle();
        const YSize size = dialog.GetSize();
        dialog.Close();
        return size;
    };
    const YEditTextOptions numbers{.filter = &YCharFilter::IntegerFilter};
    // The order pad, full keyboard, pad is the point: the last pad opens after a larger dialog has
    // closed, so a size shared between the two forms would show as a difference.
    const YSize pad = shownSize(numbers);
    ASSERT_GT(shownSize({}).width, pad.width);
    EXPECT_EQ(shownSize(numbers), pad);
}

TEST_F(EditTextDialog, ItsOptionsDecideWhatItHolds) {
    YEditTextDialog dialog(nullptr, CreateTextContent({}), {},
                           {.withCancel = false, .filter = &YCharFilter::IntegerFilter, .password = true});
    dialog.Show();
    Settle();
    EXPECT_EQ(TryFindControl(dialog, u"Info"), nullptr);
    EXPECT_EQ(TryFindControl(dialog, u"Cancel"), nullptr);
    EXPECT_EQ(dialog.GetCaptionType(), YCaptionType::None);
    // The integer filter drops the x, which leaves 42. The password option changes only the
    // display, one dot for each of the two digits, while GetText still returns them.
    Type(u"4x2");
    EXPECT_EQ(dialog.GetText(), u"42");
    EXPECT_EQ(dialog.GetEdit().GetDisplayText(), u"\u25CF\u25CF");

    const YPoint before = dialog.GetPosition();
    // Just below the edit the press meets the dialog itself, which has no caption to be dragged
    // by.
    const YPoint belowEdit{100, dialog.GetEdit().GetRectInParent().bottom + 3};
    Drag(dialog, belowEdit, belowEdit + YPoint{20, 10});
    EXPECT_EQ(dialog.GetPosition(), (before + YPoint{20, 10}));
}

TEST_F(EditTextDialog, TheMultiLineFormKeepsEnterAndTakesTheSpareHeight) {
    YEditTextDialog dialog(nullptr, prompt, {}, {.title = u"Note", .multiLine = true});
    dialog.Show();
    Settle();
    Type(u"a");
    HitKey(YKey::Enter);
    Type(u"b");
    EXPECT_EQ(dialog.GetText(), u"a\nb");
    const YSize edit = dialog.GetEdit().GetSize();
    EXPECT_GE(std::min(edit.width, edit.height), 200);
    // The whole 50 must go to the edit; the other controls keep their heights.
    dialog.SetSize({dialog.GetSize().width, dialog.GetSize().height + 50});
    EXPECT_EQ(dialog.GetEdit().GetSize().height, edit.height + 50);
}

TEST_F(EditTextDialog, AControlsOwnEntryReportsOnlyAConfirmedText) {
    // Has to come before createTextEntry is called below.
    InstallDialogs(registry);
    YWindow owner(u"Owner", {.size = {200, 100}});
    ShowWindow(owner);
    YString entered;
    // The confirmed texts are appended, so a report after Escape would show up as "-6-6".
    for (const YKey key : {YKey::Escape, YKey::Enter}) {
        const auto dialog = registry.createTextEntry(
            {owner, u"Gain", u"0", YCharFilter::FloatFilter, [&](const YString& text) { entered += text; }});
        dialog->Show(&owner);
        Settle();
        Type(u"-6");
        HitKey(key);
        EXPECT_FALSE(dialog->IsWindowVisible());
    }
    EXPECT_EQ(entered, u"-6");
}

}  // namespace
}  // namespace ondrima
