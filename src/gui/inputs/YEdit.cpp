/*
 * Keeps the text of an edit with its cursor, selection and display settings, and lays it out anew
 * when they change. Typed input runs from InsertChar through InsertText to FinishEdit, which
 * reformats, scrolls to the cursor and posts the change. Text set by code goes through
 * ReplaceText, which posts nothing. Cursor and selection are indexes into the text, so the text is
 * changed first, then the cursor is limited to it, and then the selection is cleared. Methods lock
 * again while their caller holds the lock, so they depend on locks that nest.
 */
#include "gui/inputs/YEdit.h"

#include "base/text/YXmlItem.h"
#include "gui/controls/UsageHelp.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YLayoutSide.h"
#include "gui/controls/YScrollBar.h"
#include "gui/inputs/KeyboardIcons.h"
#include "gui/lists/YMenu.h"

namespace ondrima {
namespace {

const YCharFilter::Interface& ParseFilter(const YString& name) {
    // The case of the name is ignored, and an unknown name gives the filter for all characters.
    if (EqualsNoCase(name, u"int")) return YCharFilter::IntegerFilter;
    return EqualsNoCase(name, u"float") ? YCharFilter::FloatFilter : YCharFilter::AllFilter;
}

}  // namespace

YEdit::YEdit(YControl* parent, const YString& id, const YString& initialText, bool withKeyboardButton)
    : YControl(parent, id),
      text(initialText),
      verticalBar(AddScrollBar(u"VScrollBar", YDirection::Vertical)),
      horizontalBar(AddScrollBar(u"HScrollBar", YDirection::Horizontal)) {
    flags.lookDependsOnState = true;
    layoutHints.ratio.y = 0;
    SetControlType(YControlType::Edit);
    SetDefaultSize();
    if (withKeyboardButton) AddKeyboardButton();
}

YEdit::~YEdit() {
    DisconnectAll();  // A popup that is still open closes as it dies.
}

YMultiLineEdit::YMultiLineEdit(YControl* parent, const YString& id, const YString& initialText, bool withKeyboardButton)
    : YEdit(parent, id, initialText, withKeyboardButton) {
    // Has to follow the base constructor, which builds every edit as a single-line one with a
    // vertical ratio of 0.
    SetMultiLine(true);
    layoutHints.ratio.y = 100;
}

YScrollBar& YEdit::AddScrollBar(const YString& id, YDirection orientation) {
    auto& side = AddLayout<YLayoutSide>(orientation == YDirection::Vertical ? YSide::Right : YSide::Bottom);
    auto& bar = side.Add<YScrollBar>(id, orientation);
    bar.OnNotify.Connect(this, &YEdit::OnScrollBarChange);
    // Both bars start hidden, though they exist and are connected from construction on.
    bar.SetVisible(false);
    return bar;
}

void YEdit::AddKeyboardButton() {
    keyboardButton =
        &AddLayout<YLayoutRight>().Add<YButton>(u"Key", CreateKeyboardIconContent(*this, YKeyboardIcon::Keyboard));
    keyboardButton->SetControlType(YControlType::NoBackground);
    // Keeps the button from taking the keyboard focus away from the text.
    keyboardButton->flags.focusable = false;
    keyboardButton->OnClick.Connect(this, &YEdit::OpenKeyboardWindow);
}

// ---- The text ----

YString YEdit::GetText() const {
    const auto lock = LockShared();
    return text;
}

YString YEdit::GetDisplayText() const {
    const auto lock = LockShared();
    if (multiLine || showCharacter == 0) return text;
    // The mask has as many characters as the text, so indexes mean the same in both: "abc" with
    // the mask '*' shows as "***". A multi-line edit ignores the mask.
    return std::u16string(text.Length(), showCharacter);
}

void YEdit::SetText(const YString& newText) {
    const auto lock = LockExclusive();
    if (newText.ToLower() != text.ToLower()) ReplaceText(newText);
}

// The caller must hold the exclusive lock, as this takes none for the text itself. SetCursorPos
// limits the old cursor to the new text: a cursor at 8 moves to 3 when the text becomes "abc".
void YEdit::ReplaceText(const YString& newText) {
    text = newText;
    SetCursorPos(cursor);
    ClearSelection();
    Reformat();
    Invalidate();
}

void YEdit::InsertChar(char16_t character) {
    InsertText({&character, 1});
}

void YEdit::InsertText(std::u16string_view inserted) {
    const auto lock = LockExclusive();
    // Moves the cursor to the start of the selection, so that the new text takes the place of the
    // selected one.
    DeleteSelection();
    text.Insert(cursor, inserted);
    cursor += static_cast<int>(inserted.size());
    FinishEdit();
}

// Shared ending of an edit. The lines are laid out before the cursor is scrolled into view, since
// its place depends on them, and the notification comes last, when the edit is consistent again.
void YEdit::FinishEdit() {
    ClearSelection();
    Reformat();
    EnsureCursorVisible();
    Invalidate();
    FireClick();
}

// ---- The cursor and the selection ----

void YEdit::SetCursorPos(int index) {
    const auto lock = LockExclusive();
    index = std::clamp(index, 0, text.Length());
    if (std::exchange(cursor, index) != index) Invalidate();
}

// Turns the stored anchor and end, which lie between characters and may be in either order, into
// the first and last selected character. Anchor 5 and end 2 give 2 and 4, which is three
// characters. Both are limited to the text here, because SetSelection stores them unchecked; a
// negative end means that nothing is selected.
std::optional<YEdit::SelectionRange> YEdit::GetSelectionRange() const {
    const auto lock = LockShared();
    const int anchor = std::clamp(selectionAnchor, 0, text.Length());
    const int end = std::min(selectionEnd, text.Length());
    if (end < 0 || end == anchor) return std::nullopt;
    return SelectionRange{std::min(anchor, end), std::max(anchor, end) - 1};
}

void YEdit::SetSelection(int anchor, int end) {
    const auto lock = LockExclusive();
    if (anchor == selectionAnchor && end == selectionEnd) return;
    selectionAnchor = anchor;
    selectionEnd = end;
    Invalidate();
}

void YEdit::SelectAll() {
    const auto lock = LockExclusive();
    // Goes first, as the cursor then serves as the end of the selection. In an empty text both
    // ends are 0, which counts as no selection.
    SetCursorPos(text.Length());
    SetSelection(0, cursor);
}

void YEdit::ClearSelection() {
    const auto lock = LockExclusive();
    // Setting the anchor beforehand lets SetSelection return early if nothing was selected, so a
    // mere move of the anchor causes no repaint. The anchor stays at the cursor, where
    // ExtendSelectionToCursor will start from.
    selectionAnchor = cursor;
    SetSelection(cursor, kNoSelection);
}

void YEdit::ExtendSelectionToCursor() {
    SetSelection(selectionAnchor, cursor);
}

// Posts nothing; InsertText leaves that to FinishEdit. The cursor is moved before ClearSelection,
// which puts the anchor at the cursor.
void YEdit::DeleteSelection() {
    const auto lock = LockExclusive();
    const auto selection = GetSelectionRange();
    if (!selection) return;
    text.Delete(selection->first, selection->Length());
    SetCursorPos(selection->first);
    ClearSelection();
    Reformat();
}

// ---- Settings ----

void YEdit::SetMaxLength(int length) {
    const auto lock = LockExclusive();
    if (std::exchange(maxLength, length) == length) return;
    // A negative length means no limit. A limit of 3 cuts "abcdef" to "abc" without posting a
    // change.
    if (length >= 0 && length < text.Length()) ReplaceText(text.SubString(0, length));
}

void YEdit::SetFilter(const YCharFilter::Interface* newFilter) {
    const auto lock = LockExclusive();
    // Null stands for no restriction, so the stored pointer is not null after this call. The
    // filter is not owned and must outlive its use here.
    if (!newFilter) newFilter = &YCharFilter::AllFilter;
    if (std::exchange(filter, newFilter) != newFilter) Refresh();
}

void YEdit::SetReadOnly(bool on) {
    const auto lock = LockExclusive();
    readOnly = on;
    if (keyboardButton) keyboardButton->SetVisible(!on);
}

void YEdit::SetMultiLine(bool on) {
    SetLineMode(multiLine, on);
}

void YEdit::SetWrapLines(bool on) {
    SetLineMode(wrapLines, on);
}

// Works on the member passed by reference, either multiLine or wrapLines, so that both switches
// reset the scrolling and reformat alike.
void YEdit::SetLineMode(bool& mode, bool on) {
    const auto lock = LockExclusive();
    if (std::exchange(mode, on) == on) return;
    horizontalOffset = 0;  // Its unit may have changed, and wrapped lines have no bar to scroll back with.
    Reformat();
    Invalidate();
}

void YEdit::SetCentered(bool on) {
    const auto lock = LockExclusive();
    if (std::exchange(centered, on) != on) Invalidate();
}

void YEdit::CopyEditSettings(const YEdit& source, YEdit& target) {
    const auto reading = source.LockShared();
    const auto writing = target.LockExclusive();
    target.SetFont(source.GetStdFont());
    // ReplaceText clears the selection and limits the old cursor, so the source's cursor and
    // selection have to be copied after it. The cursor can be assigned directly because both texts
    // are now equal. Whether the target is read-only stays as it was.
    target.ReplaceText(source.text);
    target.cursor = source.cursor;
    target.SetSelection(source.selectionAnchor, source.selectionEnd);
    target.maxLength = source.maxLength;
    target.filter = source.filter;
    target.showCharacter = source.showCharacter;
    target.hintText = source.hintText;
    target.wantedLines = source.wantedLines;
    target.SetMultiLine(source.multiLine);
    target.SetWrapLines(source.wrapLines);
    target.SetCentered(source.centered);
    target.allowsClipboard = source.allowsClipboard;
    target.layoutHints.minClientSize = source.layoutHints.minClientSize;
}

// ---- Descriptions, saved state and help ----

void YEdit::LoadXml(const YXmlItem& element) {
    // A missing attribute falls back to the present setting. The text is set before the cursor and
    // the selection, because a new text limits the one and clears the other.
    const auto lock = LockExclusive();
    YControl::LoadXml(element);
    SetWrapLines(element.GetAttributeInt("wraplines", wrapLines) != 0);
    SetReadOnly(element.GetAttributeInt("readonly", readOnly) != 0);
    SetMultiLine(element.GetAttributeInt("multiline", multiLine) != 0);
    SetCentered(element.GetAttributeInt("centertext", centered) != 0);
    SetMaxLength(element.GetAttributeInt("maxlength", maxLength));
    SetText(element.GetAttributeDefault("text", text));
    SetCursorPos(element.GetAttributeInt("cursorpos", cursor));
    // Only the first character counts as the mask; a missing or empty attribute keeps the present
    // one.
    if (const YString mask = element.GetAttributeDefault("showchar"); !mask.IsEmpty()) showCharacter = mask[0];
    SetSelection(element.GetAttributeInt("selectionstart", selectionAnchor),
                 element.GetAttributeInt("selectionend", selectionEnd));
    if (const YString* name = element.FindAttribute("filter")) SetFilter(&ParseFilter(*name));
}

bool YEdit::SaveXmlState(YXmlItem& element) {
    const auto lock = LockExclusive();
    YControl::SaveXmlState(element);
    if (showCharacter == 0)
        element.SetAttribute("text", text);
    else
        element.RemoveAttribute("text");
    return true;
}

void YEdit::LoadXmlState(const YXmlItem& element) {
    const auto lock = LockExclusive();
    YControl::LoadXmlState(element);
    // Without a saved text, as after saving a masked edit, the present one stays. Loading fires
    // OnStateLoaded and does not go through FinishEdit.
    if (const YString* saved = element.FindAttribute("text")) ReplaceText(*saved);
    OnStateLoaded.Fire({this});
}

void YEdit::GetUsageHelp(YXmlItem& element) const {
    const auto lock = LockShared();
    YControl::GetUsageHelp(element);
    WriteUsageHelp(element, "Edit",
                   "An edit is the standard way to enter any text. The text may be limited in its length, or in the "
                   "characters that it allows.",
                   {"<control>Shift</control> with the <control>arrow keys</control>, <control>Home</control> or "
                    "<control>End</control> modifies the selection.",
                    "<control>Ctrl+C</control> copies the selected text to the clipboard.",
                    "<control>Ctrl+V</control> pastes the text from the clipboard, in place of the selected text or at "
                    "the cursor.",
                    "<control>Ctrl+A</control> selects the whole text.",
                    "<control>Ctrl+Tab</control> inserts a tab character, because the Tab key alone moves the keyboard "
                    "focus to the next control."});
}

}  // namespace ondrima
