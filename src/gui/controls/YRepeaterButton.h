#pragma once

#include "gui/controls/YButton.h"

namespace ondrima {

/// Clicks when it is pressed, and then again and again, ever faster, until it is released.
class YRepeaterButton : public YButton {
public:
    using YButton::YButton;

    /// The tick of its timer.
    void RepaintNow() override;

protected:
    void OnMousePress(YPoint position) override { StartRepeat(position); }
    void OnMouseRelease(YPoint) override { StopTimer(); }
    void OnKeyPress(YPoint position) override { StartRepeat(position); }
    void OnKeyRelease(YPoint) override { StopTimer(); }
    void OnPressCancelled() override { StopTimer(); }

private:
    void StartRepeat(YPoint position);
    void ClickAndWait(YPoint position, int milliseconds);

    int delay = 0;  ///< Milliseconds from the last click to the next.
};

}  // namespace ondrima
