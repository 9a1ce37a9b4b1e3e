#include "gui/controls/YRepeaterButton.h"

namespace ondrima {
namespace {

// In milliseconds.
constexpr int kInitialDelay = 200;
constexpr int kMinimumDelay = 40;

constexpr double kDelayFactor = 0.9;

}  // namespace

void YRepeaterButton::RepaintNow() {
    // A window keeps its focused control when another takes the keyboard, and with it the release of Enter.
    if (!IsWindowActive()) CancelKeyPress();
    // Neither a plain request to paint nor a tick that was already on its way at the release is a click.
    if (!IsTimerRunning()) return YButton::RepaintNow();
    const auto lock = LockExclusive();
    ClickAndWait(GetCursorPosition(), std::max(static_cast<int>(delay * kDelayFactor), kMinimumDelay));
}

void YRepeaterButton::StartRepeat(YPoint position) {
    if (!IsHeldByMouseAndKey()) ClickAndWait(position, kInitialDelay);
}

void YRepeaterButton::ClickAndWait(YPoint position, int milliseconds) {
    delay = milliseconds;
    StartTimer(delay);
    PerformClick(position);  // Last, because it may destroy the button.
}

}  // namespace ondrima
