#pragma once

#include <array>
#include <vector>

#include "base/text/YXmlItem.h"

namespace ondrima {

class PresetSlots;
class YAudioEffectPluginToAudioPluginAdapter;

/// Blends every parameter between its values in the slots A to D, which stand at the corners of a square.
/// User-interface thread.
class SlotMorph {
public:
    static constexpr int kCornerCount = 4;

    /// Both from 0 to 1: A is at (0, 0), B at (1, 0), C at (0, 1) and D at (1, 1).
    struct Position {
        double x = 0.5;
        double y = 0.5;
    };

    /// Stores the live settings in the current slot, and reads the corners as they are then. The slots stay until the
    /// morph ends.
    SlotMorph(YAudioEffectPluginToAudioPluginAdapter& owner, PresetSlots& presetSlots);
    ~SlotMorph();
    SlotMorph(const SlotMorph&) = delete;
    SlotMorph& operator=(const SlotMorph&) = delete;

    /// The slot's corner, or the middle for one that has none.
    static Position PositionOf(int slot);

    /// Sets the parameters, without ramps, and sends those that move to the host.
    void ApplyMorph(Position position);
    /// Brings back the settings from before, for the host too, unless the host has loaded a state of its own since.
    void Cancel();

private:
    using Corners = std::array<double, kCornerCount>;

    /// Gives the indexes of those that moved.
    std::vector<int> SetParameters(Position position);

    YAudioEffectPluginToAudioPluginAdapter& plugin;
    PresetSlots& slots;
    YXmlItem savedSettings;
    int stateLoadsBefore = 0;
    std::vector<Corners> values;  ///< By parameter.
};

}  // namespace ondrima
