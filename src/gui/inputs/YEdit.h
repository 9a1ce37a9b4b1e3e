#pragma once

#include "base/core/YCharFilter.h"
#include "gui/controls/YControl.h"
#include "gui/inputs/LineTable.h"

namespace ondrima {

class YButton;
class YMenu;
class YScrollBar;

/// A box to type in. OnNotify is posted when the user has changed the text, and never for SetText. An index counts
/// UTF-16 units, and a cursor stands before the character of its index.
///
///     auto& name = row.Add<YEdit>(u"Name", preset.name);
///     name.SelectAll();
///     name.OnEnter.Connect(this, &Dialog::Accept);
class YEdit : public YControl {
public:
    /// Both ends belong to it.
    struct SelectionRange {
        int first = 0;
        int last = -1;

        int Length() const { return last - first + 1; }
        bool operator==(const SelectionRange&) const = default;
    };

    /// The keyboard button opens the on-screen keyboard.
    YEdit(YControl* parent, const YString& id, const YString& initialText = {}, bool withKeyboardButton = true);
    ~YEdit() override;

    /// Posted by Enter in a single line. Without a handler, the key goes on to the window's default button.
    YEvent<> OnEnter;

    // Whoever builds the edit sets these directly; they repaint nothing.
    char16_t showCharacter = 0;  ///< If set, a single line shows it for every character, and the text is never saved.
    YString hintText;            ///< Shown while the edit is empty and not focused.
    int wantedLines = 1;         ///< Its least height, in lines.
    bool allowsClipboard = true;

    // ---- The text, the cursor and the selection (YEdit.cpp) ----

    YString GetText() const;
    /// A text that differs only in the case of A to Z is ignored, so that a listener may write back what is being
    /// typed. Neither the filter nor the maximum length applies.
    void SetText(const YString& newText);
    YString GetDisplayText() const;
    /// Replaces the selection, and posts OnNotify. It is for the caller to heed the filter and the maximum length.
    void InsertChar(char16_t character);
    /// Posts nothing.
    void DeleteSelection();

    int GetCursorPos() const { return cursor; }
    void SetCursorPos(int index);
    /// None if no character is selected.
    std::optional<SelectionRange> GetSelectionRange() const;
    /// The characters between the two, which may lie beyond the text. A negative end selects nothing.
    void SetSelection(int anchor, int end);
    /// Also puts the cursor at the end.
    void SelectAll();
    void ClearSelection();
    void ExtendSelectionToCursor();

    int GetMaxLength() const { return maxLength; }
    /// What typing and pasting may reach. A longer text is cut.
    void SetMaxLength(int length);
    const YCharFilter::Interface& GetFilter() const { return *filter; }
    /// Null admits everything.
    void SetFilter(const YCharFilter::Interface* newFilter);
    bool IsReadOnly() const { return readOnly; }
    void SetReadOnly(bool on);
    bool IsMultiLine() const { return multiLine; }
    void SetMultiLine(bool on);
    void SetWrapLines(bool on);
    /// The mouse cannot place the cursor in a centred text.
    void SetCentered(bool on);

    /// The exact text, the cursor, the selection and all settings but read-only. Posts nothing.
    static void CopyEditSettings(const YEdit& source, YEdit& target);

    void LoadXml(const YXmlItem& element) override;
    bool SaveXmlState(YXmlItem& element) override;
    void LoadXmlState(const YXmlItem& element) override;
    void GetUsageHelp(YXmlItem& element) const override;
    bool HasUsageHelp() const override { return true; }

    // ---- Lines, scrolling and painting (YEditView.cpp) ----

    YRect GetTextRect() const { return GetContentRect(); }
    /// Of a multi-line edit.
    const LineTable& GetLines() const { return lines; }
    int GetCursorLine() const { return lines.FindLine(cursor); }
    int GetFirstVisibleLine() const { return firstVisibleLine; }
    /// Breaks the text into lines anew.
    void Reformat();
    /// A single line scrolls by itself, as it is painted.
    void EnsureCursorVisible();
    /// Where a click at that point puts the cursor.
    int GetCharIndexAt(YPoint local) const;

    YSize GetContentSize() override;
    YGrowDirections GetGrowDirections() override { return {.width = true, .height = multiLine}; }
    void Arrange() override;
    void PaintText(YDrawer& drawer) override;
    /// Blinks the caret.
    void RepaintNow() override;

    // ---- Keys, the mouse and the clipboard (YEditInput.cpp) ----

    /// False if the selection did not get to the clipboard. Both show the user what went wrong.
    bool Copy();
    void Paste();
    /// Shows a copy of the edit above an on-screen keyboard, and takes over its text when that window closes.
    void OpenKeyboardWindow();

    bool ProcessEvent(YSystemEvent& event) override;
    YMouseCursor GetMouseCursor(YPoint) override { return YStdCursor::IBeam; }

private:
    static constexpr int kNoSelection = -1;

    YScrollBar& AddScrollBar(const YString& id, YDirection orientation);
    void AddKeyboardButton();
    void ReplaceText(const YString& newText);
    /// Puts it in place of the selection, with the cursor after it, and posts OnNotify.
    void InsertText(std::u16string_view inserted);
    void FinishEdit();
    void SetLineMode(bool& mode, bool on);

    std::u16string_view TextOf(const LineTable::Line& line) const;
    /// Pixels from the start of its line.
    int GetCursorX() const;
    void UpdateScrollBars();
    void OnScrollBarChange();
    void SetHorizontalScroll(int offset);
    int FindInSingleLine(int x) const;
    void ScrollSingleLine(const YFont& font, std::u16string_view shown);
    void PaintSingleLine(YDrawer& drawer, const YString& shown);
    void PaintLines(YDrawer& drawer) const;
    void PaintMarks(YDrawer& drawer, const YRect& row, std::u16string_view shown, int start) const;
    void StartCaret();
    void StopCaret();
    /// Each tick of the timer shows or hides it, and paints at once.
    void ToggleCaret();

    bool ProcessMouse(YSystemEvent& event);
    bool PressCursorKey(const YSystemEvent& event);
    bool PressEditingKey(const YSystemEvent& event);
    bool PressShortcut(const YSystemEvent& event);
    bool SwallowsKeyUp(const YSystemEvent& event) const;
    void MoveCursor(int index, bool extend);
    void MoveSideways(int direction, bool extend);
    /// False in a single line, which has no use for these keys.
    bool MoveByLines(int count, bool extend);
    void SelectWordAt(int index);
    bool HasRoom() const { return text.Length() < maxLength; }
    void TypeCharacter(char16_t character);
    /// The selection or, without one, the character at that index.
    void Erase(int index);
    void Cut();
    YString MakePastable(const YString& pasted) const;
    void ShowContextMenu();
    void OnContextMenuItem();

    YString text;
    int cursor = 0;
    int selectionAnchor = 0;
    int selectionEnd = kNoSelection;
    int maxLength = std::numeric_limits<int>::max();
    const YCharFilter::Interface* filter = &YCharFilter::AllFilter;
    bool readOnly = false;
    bool multiLine = false;
    bool wrapLines = true;
    bool centered = false;

    LineTable lines;
    int firstVisibleLine = 0;
    int visibleLineCount = 1;
    int horizontalOffset = 0;  ///< Characters in a single line, pixels in several.
    bool caretVisible = false;

    YScrollBar& verticalBar;
    YScrollBar& horizontalBar;
    YButton* keyboardButton = nullptr;
    // Each stays, hidden, until the next one is opened.
    std::unique_ptr<YMenu> contextMenu;
    std::unique_ptr<YControl> keyboardWindow;
};

/// An edit that starts in multi-line mode, and takes the height that it is offered.
class YMultiLineEdit : public YEdit {
public:
    YMultiLineEdit(YControl* parent, const YString& id, const YString& initialText = {},
                   bool withKeyboardButton = true);
};

}  // namespace ondrima
