// How an edit answers the mouse and the keys, and its dealings with the clipboard and the on-screen keyboard.

#include "base/core/Characters.h"
#include "base/core/YException.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YLayout.h"
#include "gui/controls/YScrollBar.h"
#include "gui/controls/YWindows.h"
#include "gui/inputs/YEdit.h"
#include "gui/inputs/YKeyboardControl.h"
#include "gui/lists/YMenu.h"
#include "gui/window/Clipboard.h"

namespace ondrima {
namespace {

using Type = YSystemEvent::Type;

// Each value goes into the menu as an item's command and comes back as the menu's result in
// OnContextMenuItem.
enum ContextCommand { kCopy, kPaste, kCut, kClear };

bool IsWordCharacter(char16_t character) {
    return IsLetter(character) || IsDigit(character);
}

/// Its character follows as an event of its own.
bool IsTypingKey(YKey key) {
    // PressEditingKey claims these keys without inserting anything, so that the press goes no
    // further up; TypeCharacter does the inserting.
    return key == YKey::Space || (key >= KeyOf(u'A') && key <= KeyOf(u'Z')) ||
           (key >= KeyOf(u'0') && key <= KeyOf(u'9'));
}

/// False if the clipboard failed, which the user has then been told. The edit may be gone by then.
template <class Use>
bool UseClipboard(YEdit& edit, Use use) {
    YWindows& registry = YWindows::Instance();
    try {
        use(registry.GetWindowSystem().GetPort().GetClipboard());
        return true;
    } catch (const YException& failure) {
        if (registry.showError) registry.showError(edit, failure.Message());
        return false;
    }
}

/// Centres the window on the edit, top on top, as far as the work area allows.
void PlaceOver(YControl& window, const YEdit& edit) {
    const YRect area = edit.GetWindowWorkArea();
    const YSize size = window.GetSize();
    // Half the difference in width goes to each side: an edit 200 wide under a window of 500 gives
    // 100 - 250, so the window starts 150 pixels to the left of the edit.
    const YPoint wanted = edit.GetScreenPosition() + YPoint{edit.GetSize().width / 2 - size.width / 2, 0};
    // The ends of a rectangle belong to it, hence the + 1: in an area from 0 to 1919, a window 500
    // wide may start at 1420 at most.
    const YPoint corner{Limited(wanted.x, area.left, area.right - size.width + 1),
                        Limited(wanted.y, area.top, area.bottom - size.height + 1)};
    YWindows::Instance().GetWindowSystem().SetPositionAndSize(window, YRect::FromSize(corner, size));
}

}  // namespace

// Unclaimed events go on to YControl. The focus events leave `consumed` false on purpose, so that
// the base class sees them as well.
bool YEdit::ProcessEvent(YSystemEvent& event) {
    bool consumed = false;
    switch (event.type) {
        case Type::KeyDown:
            // The order matters: moving and copying come first and work in a read-only edit too,
            // while the keys that change the text are tried last and only if it is writable.
            consumed = PressCursorKey(event) || PressShortcut(event) || (!readOnly && PressEditingKey(event));
            break;
        case Type::KeyUp: consumed = !readOnly && SwallowsKeyUp(event); break;
        // The event counts as handled even if TypeCharacter refuses the character.
        case Type::Character: TypeCharacter(event.character); return true;
        case Type::FocusGained: StartCaret(); break;
        case Type::FocusLost: StopCaret(); break;
        default: consumed = ProcessMouse(event);
    }
    return consumed || YControl::ProcessEvent(event);
}

// ---- The mouse ----

bool YEdit::ProcessMouse(YSystemEvent& event) {
    const auto indexAtPointer = [&] { return GetCharIndexAt(ToLocal(event.position)); };
    switch (event.type) {
        case Type::LeftButtonDown: MoveCursor(indexAtPointer(), event.modifiers.shift); return true;
        case Type::LeftDoubleClick: SelectWordAt(indexAtPointer()); return true;
        // Claimed without moving the cursor, so the selection is still there for the menu that
        // opens when the button is released.
        case Type::RightButtonDown: return true;
        case Type::RightButtonUp: ShowContextMenu(); return true;
        case Type::MouseWheel: return multiLine && verticalBar.ProcessEvent(event);
        case Type::MouseMove:
            // Dragging extends the selection from the anchor, just as a click with Shift does.
            if (IsPressed()) MoveCursor(indexAtPointer(), true);
            return IsPressed();
        default: return false;
    }
}

// The cursor moves first, because the selection is extended to wherever it then stands. The index
// is passed on unchecked: Left at the start of the text asks for -1.
void YEdit::MoveCursor(int index, bool extend) {
    const auto lock = LockExclusive();
    SetCursorPos(index);
    extend ? ExtendSelectionToCursor() : ClearSelection();
    EnsureCursorVisible();
}

// Grows both ways from the cursor until a character is neither letter nor digit. In "ab cd" with
// the cursor at 4, start becomes 3 and end 5, which selects characters 3 and 4. Between two other
// characters nothing is selected.
void YEdit::SelectWordAt(int index) {
    const auto lock = LockExclusive();
    MoveCursor(index, false);
    int start = cursor;
    int end = cursor;
    while (start > 0 && IsWordCharacter(text[start - 1])) --start;
    while (end < text.Length() && IsWordCharacter(text[end])) ++end;
    SetSelection(start, end);
}

// ---- Keys ----

bool YEdit::PressCursorKey(const YSystemEvent& event) {
    const bool extend = event.modifiers.shift;
    // A single line has no line table to look into, so its whole text stands in as one line, and
    // Home and End go to its two ends.
    const LineTable::Line line = multiLine ? lines[GetCursorLine()] : LineTable::Line{0, text.Length()};
    switch (event.key) {
        case YKey::Home: MoveCursor(line.start, extend); return true;
        case YKey::End: MoveCursor(line.End(), extend); return true;
        case YKey::Left: MoveSideways(-1, extend); return true;
        case YKey::Right: MoveSideways(1, extend); return true;
        case YKey::Up: return MoveByLines(-1, extend);
        case YKey::Down: return MoveByLines(1, extend);
        case YKey::PageUp: return MoveByLines(-visibleLineCount, extend);
        case YKey::PageDown: return MoveByLines(visibleLineCount, extend);
        default: return false;
    }
}

// Without Shift, a selection collapses to one of its ends instead of moving the cursor by one.
// With characters 1 to 3 selected, Left goes to 1 and Right to 4, just behind the last one.
void YEdit::MoveSideways(int direction, bool extend) {
    const auto selection = GetSelectionRange();
    if (extend || !selection) return MoveCursor(cursor + direction, extend);
    MoveCursor(direction < 0 ? selection->first : selection->last + 1, false);
}

// Keeps the horizontal place in pixels, not in characters, since the characters of two lines may
// differ in width. The target is held within the table: Page Down near the end lands in the last
// line. If the line stays the same, the cursor does too, but the key is still claimed.
bool YEdit::MoveByLines(int count, bool extend) {
    if (!multiLine) return false;
    const int from = GetCursorLine();
    const int to = std::clamp(SaturatingSum(from, count), 0, lines.Count() - 1);
    if (to != from) MoveCursor(lines[to].start + FindCharacterAt(GetFont(), TextOf(lines[to]), GetCursorX()), extend);
    return true;
}

// With the clipboard disallowed, Ctrl+C and Ctrl+V are not claimed here. In a writable edit they
// then reach PressEditingKey, which swallows them as typing keys.
bool YEdit::PressShortcut(const YSystemEvent& event) {
    // AltGr arrives as Ctrl and Alt, and with A, C or V it is a character on many keyboards.
    if (!event.modifiers.ctrl || event.modifiers.alt) return false;
    if (event.key == KeyOf(u'A'))
        SelectAll();
    else if (event.key == KeyOf(u'C') && allowsClipboard)
        Copy();
    else if (event.key == KeyOf(u'V') && allowsClipboard && !readOnly)
        Paste();
    else
        return false;
    return true;
}

// The caller has already ruled out a read-only edit. InsertChar heeds no maximum length, which is
// why HasRoom is asked before each call.
bool YEdit::PressEditingKey(const YSystemEvent& event) {
    switch (event.key) {
        case YKey::Backspace: Erase(cursor - 1); return true;
        case YKey::Delete: Erase(cursor); return true;
        case YKey::Tab:
            // Inserted directly, because TypeCharacter turns away everything below a space.
            // Without Ctrl the key is left unclaimed and goes on to YControl.
            if (event.modifiers.ctrl && HasRoom()) InsertChar(u'\t');
            return event.modifiers.ctrl;
        case YKey::Enter:
            if (!multiLine) return OnEnter.Post({this});
            if (HasRoom()) InsertChar(u'\n');
            return true;
        default: return IsTypingKey(event.key);
    }
}

// Claims the release of keys whose press the edit handles, so that it does not reach anyone else.
// For Enter it only counts the handlers; posting OnEnter here would run them a second time.
bool YEdit::SwallowsKeyUp(const YSystemEvent& event) const {
    switch (event.key) {
        case YKey::Backspace:
        case YKey::Delete:
        case YKey::Home:
        case YKey::End:
        case YKey::Left:
        case YKey::Right: return true;
        case YKey::Up:
        case YKey::Down: return multiLine;
        case YKey::Enter: return multiLine || OnEnter.HandlerCount() > 0;
        default: return IsTypingKey(event.key);
    }
}

// Control characters such as backspace, tab and carriage return lie below the space and are
// dropped here, as PressEditingKey deals with their keys.
void YEdit::TypeCharacter(char16_t character) {
    if (!readOnly && HasRoom() && character >= u' ' && filter->IsAllowed(character)) InsertChar(character);
}

// Turns a lone character into a selection, so that one path deletes both. With the cursor at 5,
// Backspace selects from 4 to 5 and Delete from 5 to 6. DeleteSelection posts nothing, so
// FinishEdit has to follow.
void YEdit::Erase(int index) {
    const auto lock = LockExclusive();
    if (!GetSelectionRange()) SetSelection(index, index + 1);
    DeleteSelection();
    FinishEdit();
}

// ---- The clipboard ----

bool YEdit::Copy() {
    // Without a selection the result is false, and the clipboard is not touched.
    const auto selection = GetSelectionRange();
    return selection && UseClipboard(*this, [&](Clipboard& clipboard) {
               clipboard.PutClipboardText(GetText().SubString(selection->first, selection->Length()));
           });
}

// If the copy fails, the text stays, and no member is touched after the error was shown. Where the
// clipboard is disallowed, this simply deletes the selection.
void YEdit::Cut() {
    if (!allowsClipboard || Copy()) InsertText({});
}

// The clipboard is read before anything changes, so a failure leaves the selected text in place.
void YEdit::Paste() {
    YString pasted;
    if (!UseClipboard(*this, [&](Clipboard& clipboard) { pasted = clipboard.GetClipboardText(); })) return;
    const auto lock = LockExclusive();
    // The selection goes first so that its room counts: a full edit of 10 characters with 4
    // selected can take 4 new ones.
    DeleteSelection();
    // Cutting comes after filtering, so characters that the filter drops do not use up room.
    if (HasRoom()) InsertText(MakePastable(pasted).SubString(0, maxLength - text.Length()));
}

// In a single line, white space turns into plain spaces before the filter is asked, so a filter
// without the space still drops them.
YString YEdit::MakePastable(const YString& pasted) const {
    YString kept;
    for (char16_t character : pasted) {
        if (!multiLine && IsWhiteSpace(character)) character = u' ';
        // Lines end in a line feed alone here; a carriage return would be one more stop for the cursor.
        if (character != u'\r' && filter->IsAllowed(character)) kept += character;
    }
    return kept;
}

// ---- Popups ----

void YEdit::ShowContextMenu() {
    contextMenu = std::make_unique<YMenu>();
    const auto offer = [&](ContextCommand command, const YString& caption, YStdIcon icon, bool enabled) {
        contextMenu->AddMenuItem(Translate(caption), icon, command).flags.enabled = enabled;
    };
    const bool selected = GetSelectionRange().has_value();
    offer(kCopy, u"Copy", YStdIcon::ClipboardCopy, selected && allowsClipboard);
    offer(kPaste, u"Paste", YStdIcon::ClipboardPaste, !readOnly && allowsClipboard);
    // Offered even where the clipboard is disallowed, since Cut then only deletes.
    offer(kCut, u"Cut", YStdIcon::Delete, !readOnly && selected);
    offer(kClear, u"Clear", YStdIcon::Cancel, !readOnly && !text.IsEmpty());
    contextMenu->OnClose.Connect(this, &YEdit::OnContextMenuItem);
    contextMenu->Show(this);
}

// A result that is none of the four commands changes nothing.
void YEdit::OnContextMenuItem() {
    switch (contextMenu->GetResult()) {
        case kCopy: Copy(); break;
        case kPaste: Paste(); break;
        case kCut: Cut(); break;
        case kClear:
            SetText({});
            FireClick();
            break;
        default: break;
    }
}

void YEdit::OpenKeyboardWindow() {
    // Destroys the previous window, together with the copy of the edit inside it, before a new one
    // is built.
    keyboardWindow.reset();
    auto made = std::make_unique<YKeyboardControl>(nullptr, u"Keyboard", filter, multiLine);
    // Taken before the pointer is moved; the object itself stays where it is, so the reference
    // remains good.
    YKeyboardControl& keyboard = *made;
    keyboardWindow = std::move(made);

    // The last argument leaves out the keyboard button, so the copy cannot open a further
    // keyboard.
    auto& mirror = keyboard.topLayout.Add<YEdit>(u"Edit", text, false);
    CopyEditSettings(*this, mirror);
    keyboard.target = &mirror;
    // Like the keys, it takes no focus, which stays in the copy.
    keyboard.bottomLayout.Add<YButton>(u"Close", YButton::KindClose).flags.focusable = false;

    keyboard.OpenWindow({.owner = this, .caption = Translate(u"Keyboard")});
    keyboard.windowFlags.autoSaveState = false;
    keyboard.windowFlags.moveByCaptionOnly = false;
    keyboard.windowFlags.centerOnFirstShow = false;
    // PlaceOver reads the window's size, so the layout has to be settled before.
    keyboard.UpdateLayout();
    keyboard.flags.detectMinimumSize = false;
    PlaceOver(keyboard, *this);

    // The copy is captured by reference. It belongs to the keyboard window, which is kept after
    // closing until the next one is opened, so it still exists when this runs.
    keyboard.OnClose.Connect(this, [this, &mirror] { CopyEditSettings(mirror, *this); });
    mirror.SetFocus();
    keyboard.Show(this);
}

}  // namespace ondrima
