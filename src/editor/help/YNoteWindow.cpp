/*
 * Builds two modal forms, one for a note and one for sending a preset, from shared helpers for the
 * options, the introduction and the labelled fields. The constructors create the controls and keep
 * plain pointers to the fields, and the getters read the text straight from them. The getters
 * therefore work only while the window exists. Layouts are added in a fixed order, since each new
 * field goes into the one added last.
 */
#include "editor/help/YNoteWindow.h"

#include "base/core/YException.h"
#include "gui/controls/ButtonRow.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YStatic.h"
#include "gui/inputs/YEdit.h"

namespace ondrima {
namespace {

// Used for both sides of the note's field, and as the least width of the preset window's
// introduction.
constexpr int kLeastTextSize = 300;
constexpr int kFieldsMargin = 8;

constexpr char16_t kPresetInfo[] =
    u"If you click OK, the current settings will be sent to Tavrinko. We can then publish them in the next version, or "
    u"even create a template from them. You can add information about yourself, which all users of the preset may see. "
    u"Creators of good presets may also be rewarded with free software.";

/// The window grows around its contents.
YWindowOptions OptionsFor(YControl* owner, const YString& title, const YString& defaultTitle) {
    return {.owner = owner,
            .caption = title.IsEmpty() ? Translate(defaultTitle) : title,
            .appWindow = true,
            .size = {1, 1}};
}

// Returns the control so that each window can add its own layout hints, as the two give it
// different ones.
YControl& AddInfo(YControl& window, const YContentDataRef& content) {
    auto& info = window.AddLayout<YLayoutTop>().Add<YStaticMultiLine>(u"info");
    info.SetContent(content);
    info.layoutHints.ratio = {100, 100};
    info.flags.plasticAdaptSize = true;
    return info;
}

/// As a row of the window's last layout.
YEdit& AddField(YControl& window, const YString& id, const YString& label, const YString& hint = {}) {
    // The edit is created before its label, because the label is made for a given edit.
    auto& edit = window.Add<YEdit>(id);
    edit.hintText = hint;
    YStatic::CreateLabel(window, CreateTextContent(Translate(label)), edit);
    return edit;
}

}  // namespace

YContentDataRef CreateNoticeContent(const YString& text) {
    YContentDataRef content = CreateTextContent(text, YTextFlags::Justify | YTextFlags::VCenter);
    content.Edit().SetStdBitmap(YStdBitmap::Notice);
    return content;
}

YNoteWindow::YNoteWindow(YControl* parent, const YString& id, const YString& title, const YContentDataRef& info)
    : YWindow(id, OptionsFor(parent, title, u"Enter your note")) {
    // Without an introduction no layout is added for it, and the grid comes first.
    if (info) AddInfo(*this, info).layoutHints.plasticAspect = 2;
    // Two columns, for label and field. It must be there before the first AddField, or the fields
    // would land in the layout above.
    AddLayout<YLayoutGrid>(2);
    email = &AddField(*this, u"email", u"E-mail");

    note = &Add<YMultiLineEdit>(u"text");
    note->layoutHints.minClientSize = {kLeastTextSize, kLeastTextSize};
    // Keeps the note out of the saved state, while the e-mail field is left at its default.
    note->flags.enableSaveState = false;
    SetClientControl(note);
    AddOkCancelButtons(*this);
}

YString YNoteWindow::GetEmail() const {
    return email->GetText();
}

YString YNoteWindow::GetNote() const {
    return note->GetText();
}

YNoteWindowWithAttachement::YNoteWindowWithAttachement(const YString& id, const YString& title)
    : YWindow(id, OptionsFor(nullptr, title, u"Submit preset")) {
    // Here the introduction gets a least width, since the window starts at 1 by 1 and has to grow
    // to a readable size.
    AddInfo(*this, CreateNoticeContent(Translate(kPresetInfo))).layoutHints.minClientSize.width = kLeastTextSize;
    AddOkCancelButtons(*this);
    // Added after the buttons and before the grid, so that it takes effect on what follows.
    AddLayout<YLayoutOccupyBorder>(0, kFieldsMargin, 0, kFieldsMargin);

    // A hint only, shown in three of the fields. E-mail goes without it, but nothing here checks
    // that any field is filled in.
    const YString optional = Translate(u"Not required");
    AddLayout<YLayoutGrid>(2);
    name = &AddField(*this, u"name", u"Name", optional);
    email = &AddField(*this, u"email", u"E-mail");
    website = &AddField(*this, u"www", u"Website", optional);
    notes = &AddField(*this, u"note", u"Notes", optional);
}

YString YNoteWindowWithAttachement::GetName() const {
    return name->GetText();
}

YString YNoteWindowWithAttachement::GetEmail() const {
    return email->GetText();
}

YString YNoteWindowWithAttachement::GetWebsite() const {
    return website->GetText();
}

YString YNoteWindowWithAttachement::GetNotes() const {
    return notes->GetText();
}

}  // namespace ondrima
