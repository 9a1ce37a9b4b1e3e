// How an edit lays its text out, scrolls it and paints it.

#include "gui/controls/YContentData.h"
#include "gui/controls/YScrollBar.h"
#include "gui/graphics/YFont.h"
#include "gui/inputs/YEdit.h"

namespace ondrima {
namespace {

// Time between two ticks, each of which shows or hides the caret; a full blink takes 400
// milliseconds.
constexpr int kBlinkMilliseconds = 200;

/// Safe to divide by.
int RowHeight(const YFont& font) {
    return std::max(font.GetLineHeight(), 1);
}

/// The room for text. The last column of pixels is kept for the caret.
int TextWidthOf(const YRect& rect) {
    // Both ends belong to the rectangle, so one from 0 to 99 has 100 columns, and 99 remain for
    // the text.
    return SaturatingDifference(rect.right, rect.left);
}

YTextFlags Centered(YTextFlags flags, bool centered) {
    return centered ? flags | YTextFlags::Center : flags;
}

}  // namespace

// ---- Lines ----

YSize YEdit::GetContentSize() {
    // The product is formed in 64 bits, so a huge wantedLines ends at the largest int instead of
    // overflowing. Three lines of 16 pixels ask for 48.
    return {0, SaturatingInt(std::int64_t{wantedLines} * GetFont().GetLineHeight())};
}

// The base class goes first, as Reformat wraps to the text rectangle that results from it.
void YEdit::Arrange() {
    YControl::Arrange();
    Reformat();
}

// The lines are mere positions in the text, so this has to run again whenever the text, the font
// or the width changes.
void YEdit::Reformat() {
    const auto lock = LockExclusive();
    if (multiLine) {
        const YRect rect = GetTextRect();
        const int width = TextWidthOf(rect);
        // Until it is first arranged, there is no width to wrap to.
        lines = wrapLines && width >= 0 ? LineTable::Wrap(GetFont(), text, width) : LineTable::Split(GetFont(), text);
        // The text may have become shorter, and the first visible line must still exist.
        firstVisibleLine = std::min(firstVisibleLine, lines.Count() - 1);
        // A row that fits only in part does not count: 50 pixels hold 3 rows of 16. The least
        // value of 1 keeps paging and EnsureCursorVisible working in a very low edit.
        visibleLineCount = std::max(rect.Height() / RowHeight(GetFont()), 1);
    }
    UpdateScrollBars();
}

std::u16string_view YEdit::TextOf(const LineTable::Line& line) const {
    return text.View().substr(line.start, line.length);
}

// For multi-line mode only, since it relies on the line table.
int YEdit::GetCursorX() const {
    const LineTable::Line line = lines[GetCursorLine()];
    return GetTextWidth(GetFont(), TextOf(line).substr(0, cursor - line.start));
}

int YEdit::GetCharIndexAt(YPoint local) const {
    const auto lock = LockShared();
    // A centred text gives back the present cursor, so a click leaves it where it is.
    if (centered) return cursor;
    const auto [x, y] = local - GetTextRect().TopLeft();
    if (!multiLine) return FindInSingleLine(x);

    const std::int64_t rowHeight = RowHeight(GetFont());
    const int row = SaturatingInt((rowHeight * firstVisibleLine + y) / rowHeight);
    // Clicks below the last line count as clicks into it.
    const LineTable::Line line = lines[std::clamp(row, 0, lines.Count() - 1)];
    return line.start + FindCharacterAt(GetFont(), TextOf(line), SaturatingSum(x, horizontalOffset));
}

// Here horizontalOffset counts characters, so the width of those scrolled out is measured and
// added to x: 5 of them at 8 pixels turn x = 10 into 50. Measuring the displayed text keeps this
// right when showCharacter is set.
int YEdit::FindInSingleLine(int x) const {
    const YString shown = GetDisplayText();
    const int scrolledOut = GetTextWidth(GetFont(), shown.View().substr(0, horizontalOffset));
    return FindCharacterAt(GetFont(), shown, SaturatingSum(x, scrolledOut));
}

// ---- Scrolling ----

void YEdit::UpdateScrollBars() {
    // Showing or hiding a bar arranges the edit again, so the ranges are set only after that.
    horizontalBar.SetVisible(multiLine && !wrapLines);
    verticalBar.SetVisible(multiLine);
    // Leaving here keeps the single line's offset, which counts characters, from being replaced by
    // a bar position in pixels.
    if (!multiLine) return;
    if (!wrapLines) {
        horizontalBar.SetRange(0, lines.GetWidestWidth(), horizontalOffset, TextWidthOf(GetTextRect()));
        // Read back because the bar has the last word on the position within its new range.
        horizontalOffset = horizontalBar.GetScrollPosition();
    }
    verticalBar.SetRange(0, lines.Count() - 1, firstVisibleLine, visibleLineCount);
    firstVisibleLine = verticalBar.GetScrollPosition();
}

void YEdit::OnScrollBarChange() {
    const auto lock = LockExclusive();
    firstVisibleLine = std::clamp(verticalBar.GetScrollPosition(), 0, lines.Count() - 1);
    // While lines are wrapped the bar is hidden, and its position must not shift the text.
    if (horizontalBar.IsVisible()) horizontalOffset = horizontalBar.GetScrollPosition();
    Invalidate();
}

void YEdit::SetHorizontalScroll(int offset) {
    const auto lock = LockExclusive();
    offset = std::max(offset, 0);
    if (std::exchange(horizontalOffset, offset) != offset) UpdateScrollBars();
}

void YEdit::EnsureCursorVisible() {
    const auto lock = LockExclusive();
    if (!multiLine) return;
    const int line = GetCursorLine();
    const int first = std::clamp(firstVisibleLine, line - visibleLineCount + 1, line);
    if (std::exchange(firstVisibleLine, first) != first) {
        UpdateScrollBars();
        Invalidate();
    }
    if (wrapLines) return;
    const int x = GetCursorX();
    // The same in pixels: with room for 200 and the cursor at 350, the offset must lie between 150
    // and 350, so 0 becomes 150.
    SetHorizontalScroll(Limited(horizontalOffset, SaturatingDifference(x, TextWidthOf(GetTextRect())), x));
}

// Lets characters out on the left until the cursor fits. With 50 pixels of room, characters of 10
// and the cursor at 8, the 80 pixels shrink to 50 once three are gone, so first becomes 3.
void YEdit::ScrollSingleLine(const YFont& font, std::u16string_view shown) {
    const int room = TextWidthOf(GetTextRect());
    int first = std::min(horizontalOffset, cursor);
    if (first == std::ssize(shown)) first = 0;  // A text that has shrunk must not leave the edit looking empty.
    int width = GetTextWidth(font, shown.substr(first, cursor - first));
    while (width > room && first < cursor) width -= font.GetCharacterWidth(shown[first++]);
    if (first != horizontalOffset) SetHorizontalScroll(first);
}

// ---- Painting ----

void YEdit::PaintText(YDrawer& drawer) {
    const auto lock = LockShared();
    const YRect rect = GetTextRect();
    // Needed because PaintLines may start left of the rectangle and end with a row that is cut off
    // at the bottom.
    const YClipRectangleSaver clip(drawer, rect);
    // Once focused, an empty edit takes the normal path instead, which paints the caret.
    if (text.IsEmpty() && !IsFocused())
        drawer.AlignedTextOut(drawer.GetStdFont(YStdFont::Italic), rect, hintText, Centered(kLabelTextFlags, centered),
                              GetColor(YStdColor::Text), YColorOp::Alphablend);
    else if (multiLine)
        PaintLines(drawer);
    else
        PaintSingleLine(drawer, GetDisplayText());
}

void YEdit::PaintSingleLine(YDrawer& drawer, const YString& shown) {
    // Must come before the substr below, which throws if the offset lies beyond a text that has
    // shrunk.
    ScrollSingleLine(GetFont(), shown);
    const std::u16string_view visible = shown.View().substr(horizontalOffset);
    drawer.AlignedTextOut(GetFont(), GetTextRect(), visible, Centered(kLabelTextFlags, centered),
                          GetColor(YStdColor::Text), YColorOp::Alphablend);
    PaintMarks(drawer, GetTextRect(), visible, horizontalOffset);
}

void YEdit::PaintLines(YDrawer& drawer) const {
    // The negative margin moves the left edge outwards, so an offset of 30 starts each row 30
    // pixels further left.
    const YRect rect = GetTextRect().Shrunk(-horizontalOffset, 0, 0, 0);
    const int rowHeight = RowHeight(GetFont());
    YRect row = YRect::FromSize(rect.TopLeft(), {rect.Width(), rowHeight});
    for (int index = firstVisibleLine; index < lines.Count() && row.top <= rect.bottom; ++index) {
        const std::u16string_view shown = TextOf(lines[index]);
        drawer.AlignedTextOut(GetFont(), row, shown, Centered(YTextFlags::SingleLine, centered),
                              GetColor(YStdColor::Text), YColorOp::Alphablend);
        PaintMarks(drawer, row, shown, lines[index].start);
        row = row.Moved({0, rowHeight});
    }
}

/// Inverts the selection and the caret, as far as they lie in `shown`: the characters from `start` on that fill `row`.
void YEdit::PaintMarks(YDrawer& drawer, const YRect& row, std::u16string_view shown, int start) const {
    const LineTable::Line line{start, static_cast<int>(shown.size())};
    const YColor color = GetColor(YStdColor::Text);
    // Holds only for an index from `start` to the end of `shown`, so both uses below limit it
    // first.
    const auto xOf = [&](int index) {
        return SaturatingSum(row.left, GetTextWidth(GetFont(), shown.substr(0, index - start)));
    };
    if (const auto selection = GetSelectionRange()) {
        // For characters 3 to 8 selected and a row holding 5 to 14, from is 5 and to is 9, one
        // behind the last. The rectangle includes its right end, hence the - 1 there.
        const int from = std::max(selection->first, start);
        const int to = std::min(selection->last + 1, line.End());
        if (from < to) drawer.FillRectangle({xOf(from), row.top, xOf(to) - 1, row.bottom}, color, YColorOp::Invert);
    }
    if (caretVisible && line.Holds(cursor)) {
        const int x = xOf(cursor);
        drawer.FillRectangle({x, row.top, x, row.bottom}, color, YColorOp::Invert);
    }
}

// ---- The caret ----

void YEdit::StartCaret() {
    // Shown at once, without waiting for the first tick.
    caretVisible = true;
    Invalidate();
    StartTimer(kBlinkMilliseconds);
}

void YEdit::StopCaret() {
    caretVisible = false;
    Invalidate();
    StopTimer();
}

void YEdit::RepaintNow() {
    ToggleCaret();
}

void YEdit::ToggleCaret() {
    // With the timer stopped this is false, so a late repaint cannot bring the caret back after
    // the focus has gone.
    caretVisible = !caretVisible && IsTimerRunning();
    // Calls the base class by name; the edit's own RepaintNow would lead straight back here.
    YControl::RepaintNow();
}

}  // namespace ondrima
