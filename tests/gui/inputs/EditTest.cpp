/*
 * Tests line breaking, the single-line and multi-line text boxes and the combo edit through
 * simulated keys, mouse, clipboard and menus. A fixed-width font makes positions computable, so
 * tests turn columns and rows into pixels and compare cursor, selection, scrolling and ink with
 * exact numbers. One test runs thousands of random edits side by side on a real box and on a plain
 * string model, and compares the two after each step. The shared notifications counter shows which
 * changes are reported to listeners.
 */
#include <random>

#include "InputsTest.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YScrollBar.h"
#include "gui/inputs/YComboEdit.h"
#include "support/common/Throws.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

using enum YKey;
using Range = YEdit::SelectionRange;

constexpr YModifiers kCtrl{.ctrl = true};
constexpr YModifiers kShift{.shift = true};

class Edit : public InputsTest {
protected:
    /// Ten characters wide.
    YEdit& ShowLine(const YString& text = {}) { return Show<YEdit>({61, 10}, text, false); }
    /// Ten characters wide and three lines high.
    YEdit& ShowLines(const YString& text = {}) {
        // The bar sizes are styled before the edit is created, so that its layout already uses
        // them.
        style.Of(YControlType::VScrollBar).defaultSize = {10, 10};
        style.Of(YControlType::HScrollBar).defaultSize = {10, 10};
        YEdit& edit = Show<YMultiLineEdit>({61, 30}, text, false);
        // Adds to the width whatever the text rectangle lacks of 61 pixels, so that lines hold as
        // many characters as in ShowLine.
        edit.SetSize({edit.GetSize().width + 61 - edit.GetTextRect().Width(), edit.GetSize().height});
        return edit;
    }

    /// A point on the character in that column and row of what shows.
    static YPoint At(int column, int row = 0) { return {2 + 6 * column + 2, 2 + 10 * row + 4}; }
    bool IsInked(YEdit& edit, YPoint point) { return PixelAt(edit, point) != FixedMetricStyle::kFill; }
};

TEST(LineTable, BreaksAtBlanksAndLineFeedsAndLosesNoLetter) {
    using Lines = std::vector<LineTable::Line>;
    // Each line is a start and a length. At 6 pixels a character, width 30 holds five. The blank
    // or line feed at a break belongs to no line, a final line feed opens an empty line, and a
    // width below one character still yields one per line.
    const struct {
        std::u16string_view text;
        int width;
        Lines lines;
    } cases[] = {
        {u"", 30, {{0, 0}}},
        {u"ab\n", 30, {{0, 2}, {3, 0}}},
        {u"abc def", 30, {{0, 3}, {4, 3}}},
        {u"a\n\nb ", 30, {{0, 1}, {2, 0}, {3, 2}}},
        {u"abcdefg", 30, {{0, 5}, {5, 2}}},
        {u"abc", 2, {{0, 1}, {1, 1}, {2, 1}}},
    };
    const FixedAdvanceFont font;
    for (const auto& [text, width, expected] : cases) {
        const LineTable table = LineTable::Wrap(font, text, width);
        Lines lines;
        for (int index = 0; index < table.Count(); ++index) lines.push_back(table[index]);
        EXPECT_EQ(lines, expected) << YString(text).ToUTF8();
    }
    // Split breaks at line feeds alone, so the widest line keeps all 7 characters, 42 pixels.
    const LineTable unwrapped = LineTable::Split(font, u"ab\nabcdefg\n");
    EXPECT_EQ(unwrapped.Count(), 3);
    EXPECT_EQ(unwrapped.GetWidestWidth(), 42);
}

/// What a text box is expected to do, on a plain string.
struct StringModel {
    static constexpr std::size_t kMaxLength = 40;

    std::size_t From() const { return std::min(anchor, cursor); }
    std::size_t Selected() const { return std::max(anchor, cursor) - From(); }
    void Move(std::size_t to, bool extend) {
        cursor = to;
        if (!extend) anchor = to;
    }
    void Replace(const std::u16string& with) {
        // Selected text makes room for its replacement: with 38 characters, 3 of them selected,
        // the first 5 of a longer paste fit. This relies on text never exceeding kMaxLength, or
        // the unsigned subtraction would wrap.
        const std::u16string fitting = with.substr(0, kMaxLength - text.size() + Selected());
        text.replace(From(), Selected(), fitting);
        // Moving comes last because From and Selected are computed from the old anchor and cursor.
        Move(From() + fitting.size(), false);
    }
    void Paste(bool multiLine) {
        std::u16string pasted = clipboard;
        // A tab can still get into a single line by Ctrl+Tab; copied and pasted there, it comes
        // back as a blank.
        if (!multiLine) std::ranges::replace(pasted, u'\t', u' ');
        Replace(pasted);
    }
    void Type(char16_t character) {
        // A full text refuses a typed character even when a selection would make room, unlike a
        // paste.
        if (text.size() < kMaxLength) Replace({character});
    }
    // Without Shift, a selection collapses to its near end instead of moving the cursor one
    // further.
    void Left(bool extend) { Move(Selected() && !extend ? From() : cursor - (cursor > 0), extend); }
    void Right(bool extend) {
        Move(Selected() && !extend ? From() + Selected() : cursor + (cursor < text.size()), extend);
    }
    void Erase(bool backwards) {
        // With nothing selected, the neighbouring character is selected first and then replaced by
        // nothing. At either end of the text that selection stays empty and nothing is erased.
        if (!Selected()) backwards ? Left(true) : Right(true);
        Replace({});
    }

    std::u16string text, clipboard = u"start";
    std::size_t anchor = 0, cursor = 0;
};

class EditOfEitherKind : public Edit, public testing::WithParamInterface<bool> {};

TEST_P(EditOfEitherKind, AgreesWithAPlainStringUnderRandomEdits) {
    const bool multiLine = GetParam();
    YEdit& edit = multiLine ? ShowLines() : ShowLine();
    edit.SetMaxLength(StringModel::kMaxLength);
    StringModel model;
    port.clipboard.PutClipboardText(model.clipboard);

    // The fixed seed repeats the same edits on every run, so the step number in a failure can be
    // reproduced.
    std::mt19937 random(7);
    for (int step = 0; step < 3000; ++step) {
        const YModifiers held{.shift = random() % 2 == 0};
        switch (random() % 16) {
            case 0:
            case 1: HitKey(Left, held), model.Left(held.shift); break;
            case 2: HitKey(Right, held), model.Right(held.shift); break;
            case 3: HitKey(Backspace), model.Erase(true); break;
            case 4: HitKey(Delete), model.Erase(false); break;
            case 5:
                HitKey(KeyOf(u'C'), kCtrl);
                if (model.Selected()) model.clipboard = model.text.substr(model.From(), model.Selected());
                break;
            case 6: HitKey(KeyOf(u'V'), kCtrl), model.Paste(multiLine); break;
            case 7:
                if (random() % 8 == 0) HitKey(KeyOf(u'A'), kCtrl), model.anchor = 0, model.cursor = model.text.size();
                break;
            case 8:  // Where these lead depends on the lines, but the selection must follow all the same.
                HitKey(std::array{Home, End, PageUp, PageDown}[random() % (multiLine ? 4 : 2)], held);
                // The model copies the cursor from the edit here. If the key did not move it and a
                // selection remains, the model keeps its own; without Shift the edit may also have
                // dropped it, which the model then follows.
                if (edit.GetCursorPos() != static_cast<int>(model.cursor) || !edit.GetSelectionRange())
                    model.Move(edit.GetCursorPos(), held.shift);
                break;
            case 9:
                if (multiLine) HitKey(Enter), model.Type(u'\n');
                break;
            case 10: HitKey(Tab, kCtrl), model.Type(u'\t'); break;
            default:
                const char16_t character = u"abcDE \u00e9"[random() % 7];
                Type({&character, 1}), model.Type(character);
        }
        ASSERT_EQ(edit.GetText(), model.text) << step;
        ASSERT_EQ(edit.GetCursorPos(), static_cast<int>(model.cursor)) << step;
        // An edit without a selection returns no range; the default range stands in for it with
        // length 0.
        ASSERT_EQ(edit.GetSelectionRange().value_or(Range{}).Length(), static_cast<int>(model.Selected())) << step;
        if (!multiLine) continue;
        ASSERT_TRUE(edit.GetLines()[edit.GetCursorLine()].Holds(edit.GetCursorPos())) << step;
        const int row = edit.GetCursorLine() - edit.GetFirstVisibleLine();
        ASSERT_TRUE(model.Selected() || (row >= 0 && row < 3)) << step;  // Selecting all does not scroll.
    }
}

INSTANTIATE_TEST_SUITE_P(, EditOfEitherKind, testing::Bool());

TEST_F(Edit, TheMousePlacesTheCursorAndSelects) {
    YEdit& edit = ShowLine(u"ab cd1, e");
    Click(edit, At(4));
    EXPECT_EQ(edit.GetCursorPos(), 4);
    Drag(edit, At(5), At(1));
    // A Range names its first and last selected character, both included: dragging from position 5
    // back to 1 selects characters 1 to 4.
    EXPECT_EQ(edit.GetSelectionRange(), (Range{1, 4}));
    DoubleClick(edit, At(4));
    // Characters 3 to 5 are "cd1": the word ends before the comma.
    EXPECT_EQ(edit.GetSelectionRange(), (Range{3, 5}));

    Drag(edit, At(9), At(9) + YPoint{1, 0});  // A click with a slight move selects nothing.
    Type(u"f");
    EXPECT_EQ(edit.GetText(), u"ab cd1, ef");

    edit.SetCentered(true);
    // Typing the f left the cursor at 10, and with centring on, a click on the first character
    // must leave it there.
    Click(edit, At(0));
    EXPECT_EQ(edit.GetCursorPos(), 10);
}

TEST_F(Edit, ALongLineScrollsWithTheCursor) {
    YEdit& edit = ShowLine();
    Type(u"0123456789ABCDE");
    // The cursor after 15 characters stands at 90 pixels and needs one more, so the 61 pixel view
    // scrolls by 30, five characters. Points left of the box still map to the hidden ones.
    EXPECT_EQ(edit.GetCharIndexAt(At(0)), 5);
    EXPECT_EQ(edit.GetCharIndexAt(At(-2)), 3);
    HitKey(Home);
    EXPECT_EQ(edit.GetCharIndexAt(At(0)), 0);
}

TEST_F(Edit, AShortTextThatReplacesAScrolledOneIsNotLeftOutOfView) {
    YEdit& edit = ShowLine();
    Type(u"0123456789ABCDE");
    // Both ways of replacing the text, typing over a selection and SetText, have to undo the
    // earlier scrolling.
    edit.SelectAll();
    Type(u"xy");
    EXPECT_EQ(edit.GetCharIndexAt(At(0)), 0);

    Type(u"0123456789ABCDE");
    edit.SetText(u"abc");
    Settle();
    EXPECT_EQ(edit.GetCharIndexAt(At(0)), 0);
}

TEST_F(Edit, SeveralLinesKeepTheColumnAndScroll) {
    YEdit& edit = ShowLines(u"zero\none\ntwo\nthree\nfour\nfive\nsix");
    Click(edit, At(2, 1));
    EXPECT_EQ(edit.GetCursorPos(), 7);
    // A page is the three visible lines: from column 2 of "one" the cursor goes to column 2 of
    // "four", position 21, so character 20 is the last one selected.
    HitKey(PageDown, kShift);
    EXPECT_EQ(edit.GetSelectionRange(), (Range{7, 20}));
    EXPECT_EQ(edit.GetFirstVisibleLine(), 2);
    HitKey(Up);
    HitKey(End);
    EXPECT_EQ(edit.GetCursorPos(), 18);

    TurnWheel(edit, -9);
    EXPECT_EQ(edit.GetFirstVisibleLine(), 4);
    Click(edit, At(0));
    EXPECT_EQ(edit.GetCursorPos(), 19);

    edit.SetWrapLines(false);
    Type(u"0123456789AB");
    // Column 12 lies at 72 pixels; with one pixel for the cursor and 61 visible, that scrolls by
    // 12 pixels, or two characters.
    EXPECT_EQ(FindControl<YScrollBar>(edit, u"HScrollBar").GetScrollPosition(), 12);
    EXPECT_EQ(edit.GetCharIndexAt(At(0, edit.GetCursorLine() - edit.GetFirstVisibleLine())), 21);
}

TEST_F(Edit, WorksWithoutAnyRoomForText) {
    YEdit& edit = ShowLines(u"one\ntwo");
    for (const int width : {20, 3}) {
        edit.SetSize({width, 8});
        // Backspace takes back the line feed from Enter, so the text must come out unchanged.
        for (const YKey key : {PageDown, Down, End, PageUp, Enter, Backspace}) HitKey(key);
        EXPECT_EQ(edit.GetText(), u"one\ntwo");
    }
    // At width 3 the margins exceed the box and the rectangle turns inside out; wrapping then
    // still yields one line for each line feed part.
    EXPECT_LT(edit.GetTextRect().right, edit.GetTextRect().left);
    EXPECT_EQ(edit.GetLines().Count(), 2);
}

TEST_F(Edit, PaintsTheSelectionTheBlinkingCaretAndTheHint) {
    YEdit& edit = ShowLine(u"a  b");
    // SetSelection takes the position after the last character, unlike Range, so just character 1
    // is selected. Characters 1 and 2 are both blanks, so ink on one can come only from the
    // selection.
    edit.SetSelection(1, 2);
    edit.SetCursorPos(3);
    EXPECT_TRUE(IsInked(edit, At(1)));
    EXPECT_FALSE(IsInked(edit, At(2)));

    const YPoint caret{2 + 18, 11};  // Below the letters.
    for (const bool shown : {true, false, true}) {
        EXPECT_EQ(IsInked(edit, caret), shown);
        Advance(200);
    }

    edit.hintText = u"Name";
    edit.SetText({});
    EXPECT_FALSE(IsInked(edit, At(1)));
    window.Add<YButton>(u"Other").StoreSize({5, 5});
    // The hint appears in an empty edit only once the focus has gone elsewhere, and the timer
    // stops then too.
    FindControl(window, u"Other").SetFocus();
    EXPECT_TRUE(IsInked(edit, At(1)));
    EXPECT_FALSE(edit.IsTimerRunning());
}

TEST_F(Edit, TypingAndPastingHeedTheFilterTheLengthAndReadOnly) {
    YEdit& edit = ShowLine();
    port.clipboard.PutClipboardText(u"4a\r\n5678");
    HitKey(KeyOf(u'V'), kCtrl);
    // In a single line the carriage return and the line feed each become a blank.
    EXPECT_EQ(edit.GetText(), u"4a  5678");

    // Lowering the limit cuts the text to "4" for good; raising it again brings nothing back.
    edit.SetMaxLength(1);
    edit.SetMaxLength(5);
    edit.SetFilter(&YCharFilter::IntegerFilter);
    Type(u"x-");
    // The filter works before the length limit: the clipboard comes down to "45678", of which
    // three characters fit after "4-". Cutting first would leave just the 4.
    HitKey(KeyOf(u'V'), kCtrl);
    EXPECT_EQ(edit.GetText(), u"4-456");

    edit.SetMultiLine(true);
    // The text is already at its limit of 5, so neither the line feed nor the tab gets in.
    HitKey(Enter);
    HitKey(Tab, kCtrl);
    edit.SetMaxLength(9);
    // If this selected everything, the tab that follows would replace the whole text.
    HitKey(KeyOf(u'A'), {.ctrl = true, .alt = true});  // AltGr+A is a letter in Polish.
    HitKey(Tab, kCtrl);
    EXPECT_EQ(edit.GetText(), u"4-456\t");

    notifications = 0;
    edit.SetReadOnly(true);
    Type(u"1");
    for (const YKey key : {Backspace, Enter, KeyOf(u'V')}) HitKey(key, kCtrl);
    EXPECT_EQ(edit.GetText(), u"4-456\t");
    EXPECT_EQ(notifications, 0);
}

TEST_F(Edit, EnterGoesToTheDefaultButtonUnlessItHasAHandler) {
    int entered = 0, clicked = 0;
    auto& button = window.AddLayout<YLayoutBottom>().Add<YButton>(u"Ok");
    button.MakeDefaultButton();
    button.OnClick.Connect(&window, [&] { ++clicked; });
    YEdit& edit = ShowLine();
    // This first Enter has no handler to go to and clicks the button; the second must reach the
    // handler alone.
    HitKey(Enter);
    edit.OnEnter.Connect(&window, [&] { ++entered; });
    HitKey(Enter);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(entered, 1);
}

TEST_F(Edit, TheMenuCutsToTheClipboardOrNotAtAll) {
    constexpr int kPaste = 1, kCut = 2, kClear = 3;
    int errors = 0;
    registry.showError = [&](YControl&, const YString&) { ++errors; };
    YEdit& edit = ShowLine(u"abcdef");
    edit.SetSelection(1, 3);
    const auto choose = [&](int row) {
        RightClick(edit);
        ChooseRow(row);
        return edit.GetText();
    };

    // A cut that cannot reach the clipboard must not delete the text, or it would be lost. Each
    // failure shows one error and sends no notification.
    port.clipboard.busy = true;
    EXPECT_EQ(choose(kCut), u"abcdef");
    EXPECT_EQ(choose(kPaste), u"abcdef");
    EXPECT_EQ(errors, 2);
    port.clipboard.busy = false;
    EXPECT_EQ(choose(kCut), u"adef");
    // After the cut nothing is selected, and clearing empties the whole text without touching the
    // clipboard, which still holds "bc".
    EXPECT_EQ(choose(kClear), u"");
    EXPECT_EQ(choose(kPaste), u"bc");
    EXPECT_EQ(notifications, 3);

    edit.SetReadOnly(true);
    edit.SelectAll();
    RightClick(edit);
    for (int row = 0; row < 4; ++row) EXPECT_EQ(OpenMenu().GetItem(row).flags.enabled, row == 0) << row;
}

TEST_F(Edit, ReadsItsDescription) {
    YEdit& edit = Show<YEdit>({100, 10});
    // The cursor position 99 is clamped to the 6 characters, only the first character of showchar
    // is used, and selectionend is the position after the selection, so 4 gives a last character
    // of 3.
    edit.LoadXml(ParseXmlText(R"(<edit text="secret" cursorpos="99" showchar="*?" filter="FLOAT" readonly="2"
                                       selectionstart="1" selectionend="4"/>)"));
    EXPECT_EQ(edit.GetDisplayText(), u"******");
    EXPECT_EQ(edit.GetCursorPos(), 6);
    EXPECT_EQ(edit.GetSelectionRange(), (Range{1, 3}));
    EXPECT_EQ(&edit.GetFilter(), &YCharFilter::FloatFilter);
    EXPECT_FALSE(FindControl(edit, u"Key").IsVisible());
}

TEST_F(Edit, SavedStateReplacesTheTextExactlyAndHoldsNoSecret) {
    YEdit& edit = ShowLines(u"ab");
    YXmlItem state;
    edit.SaveXmlState(state);
    // SetText takes a text that differs only in case as the same and keeps the old one. Loading a
    // state must not do so, which is why "AB" is tried below.
    edit.SetText(u"AB");
    EXPECT_EQ(edit.GetText(), u"ab");

    for (const char16_t* other : {u"one\ntwo\nthree", u"AB"}) {
        // Emptying the text first makes sure that "AB" is really set and not ignored as equal to
        // "ab".
        edit.SetText({});
        edit.SetText(other);
        edit.SelectAll();
        edit.LoadXmlState(state);
        EXPECT_EQ(edit.GetText(), u"ab");
        EXPECT_EQ(edit.GetCursorPos(), 2);
        EXPECT_EQ(edit.GetLines().Count(), 1);
        EXPECT_FALSE(edit.GetSelectionRange());
    }
    Settle();
    EXPECT_EQ(notifications, 0);

    edit.showCharacter = u'*';
    // Saves into the item already used above, so a text left there from before must be gone as
    // well.
    edit.SaveXmlState(state);
    EXPECT_FALSE(state.FindAttribute("text"));
}

TEST_F(Edit, AComboEditTakesTheChosenText) {
    auto& combo = Show<YComboEdit>({150, 20});
    // Element names match in either case, other elements are skipped, and escaped characters
    // arrive decoded.
    combo.LoadXml(ParseXmlText(R"(<c><items><item text="a"/><other/><ITEM text="&lt;b&gt;"/></items></c>)"));
    HitKey(Down);
    EXPECT_EQ(OpenMenu().GetItemCount(), 2);
    ChooseRow(1);
    EXPECT_EQ(combo.GetText(), u"<b>");

    Click(FindControl(combo, u"Menu"));
    EXPECT_NE(&FrontWindow(), &window);
    // Closing the menu without a choice keeps the text chosen before.
    HitKey(Escape);
    EXPECT_EQ(combo.GetText(), u"<b>");
    EXPECT_EQ(notifications, 0);

    EXPECT_YEXCEPTION(combo.LoadXml(ParseXmlText("<c><items><item/></items></c>")),
                      u"Could not find required attribute (text).");
}

}  // namespace
}  // namespace ondrima
