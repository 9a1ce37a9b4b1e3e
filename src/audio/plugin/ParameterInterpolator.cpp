/*
 * Keeps one entry for each ramped value, with where the last block left it and where it stands
 * now. Prepare compares the two and puts changed values back to their start, Advance moves them on
 * by whole sub-blocks, and Finish sets the exact targets and makes them the next start. Advance
 * and Finish belong only after a Prepare that returned true.
 */
#include "audio/plugin/ParameterInterpolator.h"

#include <algorithm>
#include <cmath>

namespace ondrima {
namespace {

constexpr double kSmallestRamp = 1e-5;
constexpr double kRoundingError = 1e-12;

}  // namespace

// Entries hold plain pointers, so collect again whenever the adapters change.
void ParameterInterpolator::Collect(const AutomationAdapters& adapters) {
    entries.clear();
    for (const AutomationAdapterPtr& adapter : adapters)
        for (int index = 0; index < adapter->count; ++index)
            if (adapter->IsParameterInterpolated(index))
                entries.push_back({adapter.get(), index, adapter->GetParameter(index)});
}

void ParameterInterpolator::RecordValues() {
    // Cleared before the values are read, so a Restart that arrives during the loop still counts
    // for the next block.
    restart = false;
    for (Entry& entry : entries) entry.previous = entry.adapter->GetParameter(entry.index);
}

bool ParameterInterpolator::Prepare(int frames) {
    if (restart || frames <= 1) {
        RecordValues();
        return false;
    }

    for (Entry& entry : entries) {
        entry.target = entry.adapter->GetParameter(entry.index);
        entry.changing = std::abs(entry.target - entry.previous) > kSmallestRamp;
    }
    // `previous` stays as it is, so changes too small to ramp add up over the blocks until they
    // exceed the limit.
    if (std::ranges::none_of(entries, &Entry::changing)) return false;

    for (Entry& entry : entries) {
        if (!entry.changing) continue;
        // From 0.2 to 0.6 over 4 frames the step is 0.1, and Advance(2) gives 0.4.
        entry.step = (entry.target - entry.previous) / frames;
        entry.current = entry.previous;
        entry.adapter->SetParameterInterpolation(entry.index, true);
        entry.adapter->SetParameter(entry.index, entry.current, true);
    }
    return true;
}

void ParameterInterpolator::Advance(int frames) {
    for (Entry& entry : entries) {
        if (!entry.changing) continue;
        entry.current += frames * entry.step;
        entry.adapter->SetParameter(entry.index, entry.current, true);
    }
}

void ParameterInterpolator::Finish() {
    for (Entry& entry : entries) {
        entry.previous = entry.target;
        if (!entry.changing) continue;
        entry.adapter->SetParameterInterpolation(entry.index, false);
        // Sets the target itself, which removes the rounding errors of the added steps.
        entry.adapter->SetParameter(entry.index, entry.target, true);
    }
    // A value may have been stopped by a later one that had not arrived yet, as a curve's point is by its neighbour.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if (entry->changing && std::abs(entry->adapter->GetParameter(entry->index) - entry->target) > kRoundingError)
            entry->adapter->SetParameter(entry->index, entry->target, true);
}

}  // namespace ondrima
