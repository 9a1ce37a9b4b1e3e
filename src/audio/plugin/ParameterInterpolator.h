#pragma once

#include <atomic>
#include <vector>

#include "audio/plugin/AutomationAdapter.h"

namespace ondrima {

/// Turns the jump that a parameter has made between two blocks into a ramp over the second: Prepare, Advance between
/// the sub-blocks, Finish. All its changes are quiet ones. Guarded by the processing lock; allocates in Collect alone.
class ParameterInterpolator {
public:
    /// Finds the values that want ramps.
    void Collect(const AutomationAdapters& adapters);

    /// The next block takes the values as it finds them. Any thread.
    void Restart() { restart = true; }
    /// For a block that gets no ramps: the next ones start from here.
    void RecordValues();

    /// Sets every value that has moved back to where it was. False if there is nothing to ramp.
    bool Prepare(int frames);
    void Advance(int frames);
    void Finish();

private:
    struct Entry {
        AutomationAdapter* adapter;
        int index;
        double previous = 0, target = 0, current = 0;
        double step = 0;  ///< For each frame
        bool changing = false;
    };

    std::vector<Entry> entries;
    std::atomic<bool> restart = true;
};

}  // namespace ondrima
