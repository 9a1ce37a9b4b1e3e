#pragma once

#include <span>

#include "gui/graphs/YGraph.h"

namespace ondrima {

class YSynchronizer;

/// Bars over numbers that live elsewhere. The left button draws them, and the right one sets them back to the base.
/// Bars of less than two pixels are neither shown nor edited.
class YBarGraph : public YGraph {
public:
    /// Both are borrowed. The first `shownCount` numbers are shown, however many that is at the time.
    YBarGraph(std::span<float> numbers, const int& shownCount) : values(numbers), count(shownCount) {}

    /// Guards the numbers and their count, if they are shared between threads. Borrowed.
    YSynchronizer* lock = nullptr;
    GraphRange range;  ///< The values at the bottom and at the top.
    double base = 0;   ///< Where the bars start.

    /// Posted after every edit, with the index of the bar.
    YEvent<YOnItemParams<int>> OnChange;

    /// No more than there are numbers.
    int CountBars() const;

    void Paint(YGraphEditor& editor, YDrawer& drawer) override;
    bool ProcessEvent(YGraphEditor& editor, const YSystemEvent& event) override;

protected:
    /// Stores what the user has drawn. The lock is held.
    virtual void SetBar(int index, double value) { values[index] = static_cast<float>(value); }

private:
    const std::span<float> values;
    const int& count;
};

}  // namespace ondrima
