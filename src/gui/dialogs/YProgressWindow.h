#pragma once

#include <array>

#include "gui/controls/YContentDataRef.h"
#include "gui/controls/YWindow.h"
#include "gui/controls/YWindows.h"

namespace ondrima {

class YProgressBar;
class YStatic;

struct YProgressOptions {
    /// The range of every level.
    double minimum = 0;
    double maximum = 100;
    double initialValue = 0;  ///< Of level 0.
    bool cancellable = false;
    int levelCount = 1;
    YString caption{};  ///< Empty for "Please wait...".
};

/// Shows how far a long operation on the user-interface thread has come, and keeps the windows alive meanwhile: its
/// operations handle the waiting messages, so any handler may run inside them. Once the user has cancelled, they throw.
///
///     YProgressWindow progress(CreateTextContent(Translate("Processing presets")), this, {.maximum = 20});
///     progress.Show();
///     for (int index = 0; index < 20; ++index) {
///         Process(index);
///         progress.AddProgress(1);
///     }
///
/// Level 0 is the outermost, and a whole run of a level is one unit of the level around it.
class YProgressWindow : public YWindow {
public:
    static constexpr int kMaxLevels = 4;

    YProgressWindow(YContentDataRef info, YControl* parent, const YProgressOptions& options = {});

    /// Shown beside the times from their next update on, unless it is empty.
    YString customStatistics;

    /// Also starts the inner levels over. The minimum restarts the clock. Paints at most ten times a second.
    void SetProgress(double value, int level = 0);
    void AddProgress(double delta, int level = 0);
    /// Paints at once.
    void SetText(YContentDataRef info, int level = 0);
    /// Limited to 1..kMaxLevels.
    void SetLevelCount(int count);

    bool IsCancelled() const { return cancelled; }
    /// Throws "Processing has been cancelled." if it has.
    void CheckCancelled() const;

    YGrowDirections GetGrowDirections() override { return {}; }
    void Arrange() override;
    /// The tick of its timer.
    void RepaintNow() override { FormatStatistics(); }

private:
    struct Level {
        YStatic* info = nullptr;
        YProgressBar* bar = nullptr;
        double value = 0;  ///< Without the progress of the levels inside it.
    };

    void AddHeading();
    void AddCancelButton(bool cancellable);
    void AddStatistics();
    void AddLevels(const YContentDataRef& outermostInfo);

    /// Throws "Index out of range." for a bad one.
    Level& LevelAt(int level);
    void UpdateBars();
    void FormatStatistics();
    void PumpIfDue();
    void ConfirmCancel();

    const double minimum;
    const double maximum;
    std::array<Level, kMaxLevels> levels;
    int levelCount = 1;
    YStatic* statisticsText = nullptr;
    YStatic* customStatisticsText = nullptr;
    bool cancelled = false;
    // Milliseconds on the window port's clock.
    std::int64_t startTime;
    std::optional<std::int64_t> lastPumpTime;
    const OverrideCursorScope busy{YStdCursor::Wait};
};

}  // namespace ondrima
