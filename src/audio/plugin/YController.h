#pragma once

#include <atomic>

#include "audio/plugin/YParameterInfo.h"
#include "base/core/YLock.h"

namespace ondrima {

class EnumNameTable;
class ParameterFinder;
class YXmlStore;

// The three kinds of MIDI assignment. The audio thread reads their fields while automation, a state load and the
// settings window write them, so each is an atomic of its own; a message may meet an assignment half changed.

/// The numbers of the sources that follow the 128 control changes.
inline constexpr int kAftertouchSource = 128;
inline constexpr int kPitchBendSource = 129;
inline constexpr int kVelocitySource = 130;        ///< Of note-ons and note-offs.
inline constexpr int kNoteOnVelocitySource = 131;  ///< Of note-ons alone.

/// Assignments count channels from 1, and this one stands for all.
inline constexpr int kEveryChannel = 0;

/// How a controller's travel is laid around its value.
enum class YRangeMode { UpAndDown, FullRange, UpOnly, DownOnly, Interval };
const EnumNameTable& NamesOf(YRangeMode);

enum class YNoteControllerMode { Linear, Logarithmic, OnOff, OnOffAllOctaves, Switch, SwitchAllOctaves };
const EnumNameTable& NamesOf(YNoteControllerMode);

/// Where a controller at `position`, from -1 to 1, puts its target. The other numbers are from 0 to 1.
double ComputeControllerValue(double position, double value, double maxValue, double range, YRangeMode mode,
                              bool invert);

/// The parameter that an assignment drives. Its identifier is what gets stored, since indexes shift. Any thread.
class ControllerTarget {
public:
    /// Never waits.
    int GetIndex() const { return index; }
    YString GetParameterName() const;
    void Set(int parameter, YString parameterName);

    /// Aims at the parameter that goes best with the name.
    void Resolve(YString parameterName, ParameterFinder& finder);
    void Store(YXmlStore store, ParameterFinder& finder);

private:
    std::atomic<int> index = 0;
    mutable YLock lock;
    YString name;
};

/// What controllers and note controllers share. The records are parameters of the plug-in in their own right.
struct MIDIAssignment {
    MIDIAssignment();

    bool ListensOn(int midiChannel) const;

    YParameterInfo enabled;
    YParameterInfo value;
    YParameterInfo maxValue;
    ControllerTarget target;
    std::atomic<int> channel = kEveryChannel;
};

/// Lets one MIDI source drive one parameter.
struct YController : MIDIAssignment {
    YController();

    /// For a position from -1 to 1.
    double TargetValueAt(double position) const;
    void Store(YXmlStore store, ParameterFinder& finder);

    YParameterInfo range;
    YParameterInfo invert;
    std::atomic<YRangeMode> rangeMode = YRangeMode::Interval;
    std::atomic<int> controller = 1;  ///< The source.
};

/// Lets the keyboard drive one parameter: by its pitch, or as a switch.
struct YNoteController : MIDIAssignment {
    bool FollowsPitch() const;
    /// Lays 20 Hz to 20 kHz over `value` to `maxValue`, and goes on beyond. `pitch` is a note with its bend.
    double TargetValueAt(double pitch) const;
    /// Whether the key is the one that works the switch.
    bool IsTriggeredBy(int key) const;
    /// Whether each press turns the switch over, rather than holding it on.
    bool Toggles() const;
    void Store(YXmlStore store, ParameterFinder& finder);

    std::atomic<YNoteControllerMode> mode = YNoteControllerMode::Logarithmic;
    std::atomic<int> note = 48;
};

/// Lets one MIDI source step through the presets.
struct PresetSwitchTrigger {
    bool ListensOn(int midiChannel) const;
    /// -1 when the source has just entered the lowest third of 0 to 1, 1 for the highest, and else 0. Audio thread.
    int StepFor(double value);
    void Store(YXmlStore store);

    std::atomic<bool> enabled = false;
    std::atomic<int> controller = 0;
    std::atomic<int> channel = kEveryChannel;

private:
    double lastValue = 0.5;
};

/// A switch of these settings is left out when it is off, and only the low byte of a stored number counts.
void StoreSwitch(YXmlStore store, const YString& key, std::atomic<bool>& on);

}  // namespace ondrima
