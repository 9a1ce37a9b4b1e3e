/*
 * Turns MIDI input into parameter values and keeps the assignments that say how. An assignment
 * first checks its switch and channel, then computes a value from 0 to 1 out of a controller
 * position or a note's pitch, meant for the parameter its target holds. Preset stepping is
 * separate: it remembers the last value and reacts only to a crossing. Each Store function works
 * in both directions, with the store telling whether it loads or saves, so reading and writing
 * share one list of keys and defaults. Targets are saved by name, and loading looks up the index
 * anew.
 */
#include "audio/plugin/YController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/plugin/ParameterFinder.h"
#include "audio/plugin/ParameterPositions.h"
#include "audio/plugin/ParameterTexts.h"
#include "base/core/NoteFrequency.h"
#include "base/core/Numbers.h"
#include "base/text/YXmlStore.h"

namespace ondrima {
namespace {

constexpr double kLowestHertz = 20;
constexpr double kHighestHertz = 20000;
constexpr int kOctave = 12;

YParameterInfo PercentRecord(YString name, double defaultValue) {
    YParameterInfo record = YParameterInfo::Float(std::move(name), {}, 0, 1, defaultValue);
    record.textFunction = ParameterPercentText;
    return record;
}

bool ChannelMatches(int wanted, int channel) {
    return wanted == kEveryChannel || wanted == channel;
}

/// The host reads the record too, so a damaged document must not take it out of its range.
void StorePercent(YXmlStore store, const YString& key, YParameterInfo& record, double omitted) {
    double value = record.real.value;
    store.OptionalAttribute(key, value, omitted);
    // The document's number lands in a local first, so other threads never see it unlimited in the
    // record; a stored 1.7 arrives there as 1.
    if (store.IsLoading()) record.real.value = Limited(value, 0.0, 1.0);
}

}  // namespace

const EnumNameTable& NamesOf(YRangeMode) {
    static const EnumNameTable names{u"Up and down", u"Full range", u"Up only", u"Down only", u"Interval"};
    return names;
}

const EnumNameTable& NamesOf(YNoteControllerMode) {
    static const EnumNameTable names{u"Linear", u"Logarithmic",         u"On/Off", u"On/Off (all octaves)",
                                     u"Switch", u"Switch (all octaves)"};
    return names;
}

double ComputeControllerValue(double position, double value, double maxValue, double range, YRangeMode mode,
                              bool invert) {
    const double swing = invert ? -position : position;
    // Maps the swing from -1..1 to 0..1 for the modes that move to one side only. Inverting has
    // already flipped it, so an inverted controller starts from the far end.
    const double travel = (swing + 1) / 2;
    switch (mode) {
        // The swing is equal both ways and shrinks near an end: value 0.8 with range 1 gives
        // min(0.5, 0.8, 0.2) = 0.2, so the target moves from 0.6 to 1.
        case YRangeMode::UpAndDown: return value + swing * std::min({range / 2, value, 1 - value});
        // Here the centre gives way instead of the range: value 0.9 with range 0.4 is centred on
        // 0.8 and moves from 0.6 to 1.
        case YRangeMode::FullRange: return Limited(value, range / 2, 1 - range / 2) + swing * range / 2;
        case YRangeMode::UpOnly: return value + travel * std::min(range, 1 - value);
        case YRangeMode::DownOnly: return value - travel * std::min(value, range);
        // Takes no notice of range. A maxValue below value runs downwards: from 0.8 to 0.2, the
        // middle position gives 0.5.
        case YRangeMode::Interval: return value + travel * (maxValue - value);
    }
    // Reached by a mode number outside the enumerators, which a cast from a stored number can
    // give; the target then rests at its value.
    return value;
}

void StoreSwitch(YXmlStore store, const YString& key, std::atomic<bool>& on) {
    std::uint8_t byte = on;
    store.OptionalAttribute(key, byte);
    if (store.IsLoading()) on = byte != 0;
}

YString ControllerTarget::GetParameterName() const {
    const YLocker locker(lock);
    return name;
}

void ControllerTarget::Set(int parameter, YString parameterName) {
    // The lock keeps the name whole. GetIndex does not take it, so a reader who asks for index and
    // name separately may get them from two different targets.
    const YLocker locker(lock);
    index = parameter;
    name = std::move(parameterName);
}

void ControllerTarget::Resolve(YString parameterName, ParameterFinder& finder) {
    // Searched before Set takes the lock, so a long search does not hold up GetParameterName, and
    // before the name is moved away.
    const int parameter = finder.FindParameterByName(parameterName);
    Set(parameter, std::move(parameterName));
}

void ControllerTarget::Store(YXmlStore store, ParameterFinder& finder) {
    YString stored = GetParameterName();
    store.Attribute("ParameterName", stored, YString());
    // The loaded name goes in through Resolve, so that the index is renewed along with it.
    if (store.IsLoading()) Resolve(std::move(stored), finder);
}

MIDIAssignment::MIDIAssignment()
    : enabled(YParameterInfo::Switch(u"Enabled", {}, false)),
      value(PercentRecord(u"Value", 0)),
      maxValue(PercentRecord(u"MaxValue", 1)) {}

bool MIDIAssignment::ListensOn(int midiChannel) const {
    return enabled.toggle.on && ChannelMatches(channel, midiChannel);
}

YController::YController() : range(PercentRecord(u"Range", 1)), invert(YParameterInfo::Switch(u"Invert", {}, false)) {}

double YController::TargetValueAt(double position) const {
    return ComputeControllerValue(position, value.real.value, maxValue.real.value, range.real.value, rangeMode,
                                  invert.toggle.on);
}

// Stored documents rely on an absent "MaxValue" and "FullRange" differing from those of a new controller.
void YController::Store(YXmlStore store, ParameterFinder& finder) {
    StoreSwitch(store, "Enabled", enabled.toggle.on);
    target.Store(store, finder);
    StorePercent(store, "Value", value, 0);
    StorePercent(store, "MaxValue", maxValue, 0);
    StorePercent(store, "Range", range, 1);
    store.OptionalAttribute("Channel", channel, kEveryChannel);
    store.OptionalAttribute("Controller", controller, 1);
    int modeNumber = static_cast<int>(rangeMode.load());
    store.Attribute("FullRange", modeNumber, static_cast<int>(YRangeMode::UpOnly));
    if (store.IsLoading()) rangeMode = static_cast<YRangeMode>(modeNumber);
    StoreSwitch(store, "Invert", invert.toggle.on);
}

bool YNoteController::FollowsPitch() const {
    return mode == YNoteControllerMode::Linear || mode == YNoteControllerMode::Logarithmic;
}

// For the modes that follow the pitch; any mode but Linear is computed as logarithmic. A pitch of
// 200 Hz lies at 180 / 19980, about 0.009, on the linear scale, but at (2.301 - 1.301) / 3, a
// third, on the logarithmic one. With value 0.2 and maxValue 0.8 the latter gives 0.4.
double YNoteController::TargetValueAt(double pitch) const {
    const double hertz = NoteToFrequency(pitch);
    const double position =
        mode == YNoteControllerMode::Linear
            ? PositionInRange(hertz, kLowestHertz, kHighestHertz)
            : PositionInRange(std::log10(hertz), std::log10(kLowestHertz), std::log10(kHighestHertz));
    const double low = value.real.value;
    return low + (maxValue.real.value - low) * position;
}

bool YNoteController::IsTriggeredBy(int key) const {
    const bool allOctaves =
        mode == YNoteControllerMode::OnOffAllOctaves || mode == YNoteControllerMode::SwitchAllOctaves;
    // With note 52, key 64 also matches over all octaves, as both leave 4 when divided by 12.
    return allOctaves ? key % kOctave == note % kOctave : key == note;
}

bool YNoteController::Toggles() const {
    return mode == YNoteControllerMode::Switch || mode == YNoteControllerMode::SwitchAllOctaves;
}

void YNoteController::Store(YXmlStore store, ParameterFinder& finder) {
    StoreSwitch(store, "Enabled", enabled.toggle.on);
    target.Store(store, finder);
    store.Attribute("Mode", mode, YNoteControllerMode::Logarithmic);
    // Documents from before the modes have this switch.
    if (store.IsLoading() && store.GetItem().FindAttribute("Logarithmic")) {
        std::atomic<bool> logarithmic = false;
        StoreSwitch(store, "Logarithmic", logarithmic);
        // Overrules the mode just read. The attribute has to be looked for first, because a
        // missing switch reads as off and would turn each newer document to Linear.
        mode = logarithmic ? YNoteControllerMode::Logarithmic : YNoteControllerMode::Linear;
    }
    store.OptionalAttribute("Channel", channel, kEveryChannel);
    store.OptionalAttribute("Note", note, 48);
    StorePercent(store, "Value", value, 0);
    // Here a missing attribute stands for 1, as in a new note controller, whereas YController
    // reads it as 0.
    StorePercent(store, "MaxValue", maxValue, 1);
}

bool PresetSwitchTrigger::ListensOn(int midiChannel) const {
    return enabled && ChannelMatches(channel, midiChannel);
}

// Steps on entering a third, not while staying there: from the initial 0.5, the values 0.2, 0.1,
// 0.9 and 0.95 give -1, 0, 1 and 0. The last value is replaced on each call, whatever the result,
// and is not atomic, so a single thread must make the calls.
int PresetSwitchTrigger::StepFor(double value) {
    constexpr double kLow = 1.0 / 3, kHigh = 2.0 / 3;
    const double before = std::exchange(lastValue, value);
    if (before >= kLow && value < kLow) return -1;
    return before < kHigh && value >= kHigh ? 1 : 0;
}

void PresetSwitchTrigger::Store(YXmlStore store) {
    StoreSwitch(store, "Enabled", enabled);
    store.OptionalAttribute("Controller", controller);
    store.OptionalAttribute("Channel", channel, kEveryChannel);
}

}  // namespace ondrima
