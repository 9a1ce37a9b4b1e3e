// The message boxes, the text entry and the progress window in the default skin. The pictures are for the eye, in
// "screenshots" beside the program.

#include "gui/controls/YStatic.h"
#include "gui/dialogs/MessageBoxes.h"
#include "gui/dialogs/YEditTextDialog.h"
#include "gui/dialogs/YProgressWindow.h"
#include "gui/inputs/YEdit.h"
#include "gui/styles/YTexturedStyle.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

using DialogLook = GuiTestWith<YTexturedStyle>;

/// A layout gives a control its least size even where there is no room, so wrong sizes show as overlaps.
void ExpectShownWhole(YControl& control) {
    // A hidden control ends the walk for its whole subtree, so children of a hidden panel are not
    // reported.
    if (!control.IsShown()) return;
    EXPECT_EQ(control.GetVisibleRect().Size(), control.GetSize()) << control.GetId().ToUTF8();
    for (YControl* child : control.GetChildren()) ExpectShownWhole(*child);
}

// Compares the room a control has with the room its content asks for. Spare room passes; only a
// control that is too small fails.
void ExpectRoomForItsText(YControl& label) {
    EXPECT_GE(label.GetContentRect().Width(), label.GetContentSize().width) << label.GetId().ToUTF8();
    EXPECT_GE(label.GetContentRect().Height(), label.GetContentSize().height) << label.GetId().ToUTF8();
}

TEST_F(DialogLook, MessageBoxesShowTheirWholeMessage) {
    // The step has to be queued before QuestionBox is called, because that call returns only once
    // the box is answered. Enter answers it with yes, which the return value confirms.
    Then([&] {
        Screenshot(FrontWindow(), u"question-box");
        ExpectShownWhole(FrontWindow());
        for (const char16_t* id : {u"Button", u"Button1"}) ExpectRoomForItsText(FindControl(FrontWindow(), id));
        HitKey(YKey::Enter);
    });
    EXPECT_TRUE(QuestionBox(u"Do you want to replace the preset \"Warm vocals\"?", nullptr));

    Then([&] {
        YControl& box = FrontWindow();
        Screenshot(box, u"error-box");
        ExpectShownWhole(box);
        YControl& info = FindControl(box, u"Info");
        // The message is long enough to wrap, so the height it needs depends on the width it got.
        // That height is computed from the actual width and compared with what can be seen.
        EXPECT_GE(info.GetVisibleRect().Height(),
                  info.ComputePlasticSize(YDirection::Horizontal, info.GetSize().width));
        HitKey(YKey::Escape);
    });
    ErrorBox(u"The presets file could not be saved, because the disk is full. The changes are kept, and will be saved "
             u"again with the next one.",
             nullptr);
}

TEST_F(DialogLook, TheTextEntryHoldsItsPromptEditKeyboardAndButtons) {
    for (const bool multiLine : {false, true}) {
        YEditTextDialog dialog(nullptr, CreateTextContent(u"Name of the new preset"), u"Warm vocals",
                               {.title = u"New preset", .multiLine = multiLine});
        ShowWindow(dialog);
        Screenshot(dialog, multiLine ? u"text-entry-multi-line" : u"text-entry");
        ExpectShownWhole(dialog);
        // The user must be able to type at once, without clicking the edit first.
        EXPECT_TRUE(dialog.GetEdit().IsFocused());
    }
}

TEST_F(DialogLook, TheProgressWindowShowsItsLevelsTimesAndCancel) {
    YProgressWindow progress(CreateTextContent(u"Processing presets"), nullptr,
                             {.maximum = 20, .cancellable = true, .levelCount = 2});
    progress.Show();
    progress.SetText(CreateTextContent(u"Warm vocals"), 1);
    // Moves the test's clock on by 75 seconds, which the statistics below count as elapsed.
    Advance(75'000);
    progress.SetProgress(5);
    progress.SetProgress(10, 1);
    Screenshot(progress, u"progress-window");
    ExpectShownWhole(progress);
    for (const char16_t* id : {u"gradient", u"Statistics", u"cancel"}) ExpectRoomForItsText(FindControl(progress, id));
    // The outer level stands at 5 of 20 and the inner one halfway through its step, at 10 of 20,
    // which makes 5.5 / 20 = 0.275. 75 s / 0.275 is about 272.7 s, cut to 4 min 32 sec; less the
    // 75 s, 197.7 s remain, cut to 3 min 17 sec.
    EXPECT_EQ(FindControl<YStatic>(progress, u"Statistics").GetContent()->GetText(),
              u"Elapsed: 1 min, 15 sec\nEstimated: 4 min, 32 sec\nRemaining: 3 min, 17 sec");
}

}  // namespace
}  // namespace ondrima
