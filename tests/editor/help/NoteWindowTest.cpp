// The forms of the online services. The pictures are for the eye, in "screenshots" beside the program.

#include "editor/help/YNoteWindow.h"

#include "gui/controls/YStatic.h"
#include "gui/inputs/YEdit.h"
#include "gui/styles/YTexturedStyle.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

class NoteWindows : public GuiTestWith<YTexturedStyle> {
protected:
    void ThenFill(const std::vector<std::pair<YString, YString>>& texts, const YString& button) {
        Then([this, texts, button] {
            for (const auto& [id, text] : texts) {
                Click(FindControl(FrontWindow(), id));
                Type(text);
            }
            Click(FindControl(FrontWindow(), button));
        });
    }
};

/// A layout gives a control its least size even where there is no room, so wrong sizes show as overlaps.
void ExpectShownWhole(YControl& control) {
    if (!control.IsShown()) return;
    EXPECT_EQ(control.GetVisibleRect().Size(), control.GetSize()) << control.GetId().ToUTF8();
    for (YControl* child : control.GetChildren()) ExpectShownWhole(*child);
}

TEST_F(NoteWindows, TheAddressComesBackAndTheNoteDoesNot) {
    {
        YNoteWindow form(nullptr, u"note");
        ThenFill({{u"email", u"me@example.org"}, {u"text", u"Hello"}}, u"okbutton");
        ASSERT_EQ(form.ShowModal(), YModalValue::Ok);
        EXPECT_EQ(std::pair(form.GetEmail(), form.GetNote()), std::pair(YString(u"me@example.org"), YString(u"Hello")));
    }
    YNoteWindow again(nullptr, u"note");
    Then([&] { Click(FindControl(FrontWindow(), u"cancelbutton")); });
    EXPECT_EQ(again.ShowModal(), YModalValue::Cancel);
    EXPECT_EQ(std::pair(again.GetEmail(), again.GetNote()), std::pair(YString(u"me@example.org"), YString()));
}

TEST_F(NoteWindows, TheNoteWindowShowsItsExplanationAboveTheFields) {
    YNoteWindow plain(nullptr, u"plain");
    EXPECT_EQ(plain.GetCaption(), u"Enter your note");
    EXPECT_FALSE(TryFindControl(plain, u"info"));

    YNoteWindow note(nullptr, u"note", u"Note", CreateNoticeContent(u"Tell us what you think of the equalizer."));
    ShowWindow(note);
    Screenshot(note, u"note-window");
    ExpectShownWhole(note);
    EXPECT_EQ(note.GetCaption(), u"Note");
    const YControl& info = FindControl(note, u"info");
    EXPECT_LE(info.GetAbsolutePosition().y + info.GetSize().height,
              FindControl(note, u"email").GetAbsolutePosition().y);
}

TEST_F(NoteWindows, OnlyTheAddressOfAPresetIsRequired) {
    YNoteWindowWithAttachement form(u"SendPreset");
    EXPECT_EQ(form.GetCaption(), u"Submit preset");
    ShowWindow(form);
    Screenshot(form, u"preset-form");
    ExpectShownWhole(form);
    for (const auto& [id, hint] : {std::pair{u"name", u"Not required"},
                                   {u"email", u""},
                                   {u"www", u"Not required"},
                                   {u"note", u"Not required"}}) {
        EXPECT_EQ(FindControl<YEdit>(form, id).hintText, hint) << YString(id).ToUTF8();
        EXPECT_TRUE(TryFindControl<YStatic>(form, id + YString(u"Label"))) << YString(id).ToUTF8();
    }
    form.HideWindow();

    ThenFill({{u"name", u"Ann"}, {u"email", u"ann@example.org"}, {u"note", u"Warm"}}, u"okbutton");
    ASSERT_EQ(form.ShowModal(), YModalValue::Ok);
    EXPECT_EQ(std::tuple(form.GetName(), form.GetEmail(), form.GetWebsite(), form.GetNotes()),
              std::tuple(YString(u"Ann"), YString(u"ann@example.org"), YString(), YString(u"Warm")));
}

}  // namespace
}  // namespace ondrima
