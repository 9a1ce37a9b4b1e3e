/*
 * Shows nested progress while the caller's own loop keeps the thread busy. SetProgress stores a
 * level's value, UpdateBars carries the inner fractions outwards to the bars and the times, and
 * PumpIfDue now and then paints and handles messages. A click on Cancel is handled in such a pump
 * and only sets `cancelled`; the next SetProgress or SetText then throws in the caller's code.
 * Between those calls the window relies on someone else to handle its messages.
 */
#include "gui/dialogs/YProgressWindow.h"

#include <algorithm>
#include <cmath>

#include "base/core/NumberText.h"
#include "base/core/StringFormatter.h"
#include "base/core/YException.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/YPanelGradient.h"
#include "gui/controls/YProgressBar.h"
#include "gui/dialogs/MessageBoxes.h"

namespace ondrima {
namespace {

constexpr int kSecond = 1000;
constexpr int kPumpPeriod = 100;  ///< Milliseconds.
constexpr int kMargin = 8;
constexpr double kLeastChange = 1e-50;
/// Less progress than this says nothing about the time that all will take.
constexpr double kLeastFraction = 1e-8;

YWindowSystem& WindowSystem() {
    return YWindows::Instance().GetWindowSystem();
}

std::int64_t Now() {
    return WindowSystem().GetPort().Now();
}

// After 30 seconds at a fraction of 0.25 the estimate is 30 / 0.25 = 120 seconds, of which 90
// remain. At kLeastFraction or below, both texts stay empty.
YString DescribeTimes(std::int64_t elapsedSeconds, double fraction) {
    YString estimated, remaining;
    if (fraction > kLeastFraction) {
        const auto total = SaturatingInt<std::int64_t>(static_cast<double>(elapsedSeconds) / fraction);
        estimated = FormatDuration(total);
        remaining = FormatDuration(total - elapsedSeconds);
    }
    return Format(Translate("Elapsed: {0}\nEstimated: {1}\nRemaining: {2}"), FormatDuration(elapsedSeconds), estimated,
                  remaining);
}

void ShowLines(YStatic& label, const YString& lines) {
    label.SetContent(CreateTextContent(lines, YTextFlags::VCenter));
}

}  // namespace

YProgressWindow::YProgressWindow(YContentDataRef info, YControl* parent, const YProgressOptions& options)
    : YWindow({},
              {.owner = parent, .caption = options.caption.IsEmpty() ? Translate("Please wait...") : options.caption}),
      minimum(options.minimum),
      maximum(options.maximum),
      startTime(Now()) {
    windowFlags.resizableHorizontally = windowFlags.resizableVertically = false;
    windowFlags.closeOnEscape = false;
    windowFlags.autoSaveState = false;
    // The heading stands in for the style's caption.
    windowFlags.moveByCaptionOnly = false;
    flags.frameFromMetrics = true;
    SetCaptionType(YCaptionType::None);
    SetCaptionButtons({.minimize = true});

    AddHeading();
    AddLayout<YLayoutOccupyBorder>(kMargin, kMargin, kMargin, kMargin);
    AddCancelButton(options.cancellable);
    AddStatistics();
    AddLevels(info);
    // After AddLevels, which sets every value to the minimum, and before SetLevelCount, which
    // passes the values on to the bars.
    levels[0].value = options.initialValue;
    SetLevelCount(options.levelCount);
}

void YProgressWindow::AddHeading() {
    auto& heading = AddLayout<YLayoutTop>().Add<YPanelGradientBlack>(u"gradient", GetCaption());
    heading.EditContent([](YContentData& text) { text.fontId = YStdFont::Large3; });
}

void YProgressWindow::AddCancelButton(bool cancellable) {
    auto& button = AddLayout<YLayoutBottom>().Add<YButton>(
        u"cancel", CreateTextIconContent(Translate("Cancel"), YStdIcon::Cancel));
    button.OnClick.Connect(this, &YProgressWindow::ConfirmCancel);
    button.SetVisible(cancellable);
}

void YProgressWindow::AddStatistics() {
    auto& container = AddLayout<YLayoutBottom>().Add<YContainer>(u"StatisticsContainer");
    container.AddLayout<YLayoutLeft>().Add<YStatic>(u"image", CreateStdBitmapContent(YStdBitmap::Notice));
    auto& row = container.AddLayout<YLayoutHorizontal>();
    statisticsText = &row.Add<YStatic>(u"Statistics");
    statisticsText->layoutHints.minClientSize.width = 250;
    customStatisticsText = &row.Add<YStatic>(u"CustomStatistics");
}

void YProgressWindow::AddLevels(const YContentDataRef& outermostInfo) {
    auto& column = AddLayout<YLayoutVertical>();
    // All kMaxLevels are made at once, so that SetLevelCount only has to show or hide them.
    for (Level& level : levels) {
        level.info = &column.Add<YStatic>(u"info", CreateTextContent({}), true);
        level.info->layoutHints.border = {10, 10};
        level.info->layoutHints.minClientSize.height = 40;
        level.bar = &column.Add<YProgressBar>(u"progress", minimum, maximum);
        level.bar->layoutHints.border = {3, 3};
        level.value = minimum;
    }
    levels[0].info->SetContent(outermostInfo);
}

void YProgressWindow::SetLevelCount(int count) {
    const auto lock = LockExclusive();
    levelCount = std::clamp(count, 1, kMaxLevels);
    for (int index = 0; index < kMaxLevels; ++index) {
        levels[index].info->SetVisible(index < levelCount);
        levels[index].bar->SetVisible(index < levelCount);
    }
    UpdateBars();  // The window is measured with the statistics in it.
    windowFlags.minimumSizeDetected = false;
    Refresh();
}

void YProgressWindow::Arrange() {
    YWindow::Arrange();
    // A window can be arranged repeatedly; the check leaves a timer that already runs alone.
    if (!IsTimerRunning()) StartTimer(kSecond);
    UpdateBars();
}

YProgressWindow::Level& YProgressWindow::LevelAt(int level) {
    // Hidden levels are allowed. Their values are kept, and reach the bars once SetLevelCount
    // shows them.
    if (level < 0 || level >= kMaxLevels) ThrowIndexOutOfRange();
    return levels[level];
}

void YProgressWindow::SetProgress(double value, int level) {
    CheckCancelled();
    double& stored = LevelAt(level).value;
    value = Limited(value, minimum, maximum);
    // Comes before the test for an unchanged value, so that setting the minimum again still
    // restarts the clock. This holds for every level.
    if (value == minimum) startTime = Now();
    if (std::abs(stored - value) < kLeastChange) return;

    stored = value;
    // The finished inner run is now part of the outer value. With a range of 0 to 100, level 0 at
    // 3 and a full level 1 show 3 + 1 = 4; setting level 0 to 4 and level 1 back to 0 shows 4
    // again, so the bar does not jump.
    for (int inner = level + 1; inner < levelCount; ++inner) levels[inner].value = minimum;
    UpdateBars();
    PumpIfDue();
}

void YProgressWindow::AddProgress(double delta, int level) {
    // Starts from the stored value, not from the bar's, which would count the inner share twice.
    SetProgress(LevelAt(level).value + delta, level);
}

void YProgressWindow::SetText(YContentDataRef info, int level) {
    CheckCancelled();
    LevelAt(level).info->SetContent(std::move(info));
    // Unlike PumpIfDue, this does not wait for the period to pass, so each new text costs a paint.
    UpdateNow();
    WindowSystem().ProcessMessages();
}

void YProgressWindow::UpdateBars() {
    double innerFraction = 0;
    // From the inside out, since each bar needs the fraction of the one within it. In a range of 0
    // to 100, level 1 at 50 gives 0.5, and level 0 at 3 then shows 3.5.
    for (int index = levelCount - 1; index >= 0; --index) {
        levels[index].bar->SetValue(levels[index].value + innerFraction);
        innerFraction = levels[index].bar->GetFraction();
    }
    FormatStatistics();
}

void YProgressWindow::FormatStatistics() {
    // The inner share can lift the outermost value past the maximum, as in 100 + 0.5.
    const double fraction = Limited(levels[0].bar->GetFraction(), 0.0, 1.0);
    ShowLines(*statisticsText, DescribeTimes((Now() - startTime) / kSecond, fraction));
    // An empty text leaves the label as it is.
    if (!customStatistics.IsEmpty()) ShowLines(*customStatisticsText, customStatistics);
}

void YProgressWindow::PumpIfDue() {
    const std::int64_t now = Now();
    if (lastPumpTime && now - *lastPumpTime < kPumpPeriod) return;
    // Noted before the messages are handled, so that a handler which calls SetProgress within the
    // period does not pump again. The very first call finds no time and is due at once.
    lastPumpTime = now;
    UpdateNow();
    WindowSystem().ProcessMessages();
}

void YProgressWindow::ConfirmCancel() {
    if (QuestionBox(Translate("Are you sure you want to cancel the operation?"), this)) cancelled = true;
}

void YProgressWindow::CheckCancelled() const {
    // The flag is not cleared again, so after a cancellation every further SetProgress or SetText
    // throws too, also during cleanup.
    if (cancelled) throw YException(Translate("Processing has been cancelled."));
}

}  // namespace ondrima
