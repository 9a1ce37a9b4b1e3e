// The plug-in's one list of parameters, made of its automation adapters.

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <variant>

#include "audio/plugin/YAudioPlugin.h"
#include "base/core/Guarded.h"

namespace ondrima {
namespace {

constexpr double kSinglePrecisionError = 1e-7;

}  // namespace

void YAudioPlugin::AddAutomationAdapter(AutomationAdapterPtr adapter) {
    const YLocker locker(processingLock);
    adapter->plugin = this;
    adapter->firstIndex = std::numeric_limits<int>::max();  // Out of reach until it is numbered.
    adapters.push_back(std::move(adapter));
}

void YAudioPlugin::NumberParameters() {
    const YLocker locker(processingLock);
    std::ranges::stable_sort(adapters, {}, &AutomationAdapter::orderKey);
    int total = 0;
    for (const AutomationAdapterPtr& adapter : adapters) {
        adapter->firstIndex = total;
        total += adapter->count;
    }
    valueCount = total;
    interpolator.Collect(adapters);
    // The indexes may mean other parameters now.
    heldChanges.MakeRoom(BypassIndex() + 1);
    KnowEveryValue();

    const YLocker pendingLocker(pendingUpdatesLock);
    pendingEditorUpdates.reserve(adapters.size());
}

void YAudioPlugin::ClearAutomationAdapters() {
    const YLocker locker(processingLock);
    ForgetPendingEditorUpdates();
    adapters.clear();
    NumberParameters();
}

AutomationAdapter* YAudioPlugin::FindAdapter(int index) const {
    if (index < 0 || index >= valueCount) return nullptr;
    const auto next = std::ranges::upper_bound(adapters, index, {}, &AutomationAdapter::firstIndex);
    if (next == adapters.begin()) return nullptr;
    AutomationAdapter& adapter = **std::prev(next);
    return index - adapter.firstIndex < adapter.count ? &adapter : nullptr;
}

/// Gives `call(adapter, its own index)`, or the neutral result if there is no such adapter or it fails.
template <class Call>
auto YAudioPlugin::AskAdapter(const char* operation, int index, Call call) const {
    using Result = std::invoke_result_t<Call, AutomationAdapter&, int>;
    AutomationAdapter* const adapter = FindAdapter(index);
    if (!adapter) return Result();
    const auto body = [&] { return std::invoke(call, *adapter, index - adapter->firstIndex); };
    if constexpr (std::is_void_v<Result>)
        return Guarded(operation, body);
    else
        return Guarded(operation, Result(), body);
}

// A block holds the processing lock briefly, a state load or a set-up for as long as it takes: the change is then held
// rather than waited for. One made while the held ones are taken is held too, and taken by the same loop, so that it
// overwrites nothing that is being applied.
void YAudioPlugin::SetParameter(int index, double value, bool quiet) {
    if (std::isnan(value) || !FindAdapter(index)) return;
    Change(index, std::clamp(value, 0.0, 1.0), quiet);
}

void YAudioPlugin::SetBypass(bool on) {
    Change(BypassIndex(), on, false);
}

void YAudioPlugin::Change(int index, double value, bool quiet) {
    const YTryLocker processing(processingLock);
    if (processing && WhatIsTaken() == Taking::Message) return ApplyParameter(index, value, quiet);
    if (!processing || WhatIsTaken() == Taking::Held) {
        // Under the lock, this is the thread that takes.
        heldChanges.Note(index, value, static_cast<bool>(processing));
        return;
    }
    // A replacement in progress on this thread applies its own changes, and leaves the held ones for after it.
    if (Replacements() == 0 && (!heldChanges.IsEmpty() || heldChanges.AnyMarkUnderWay())) {
        heldChanges.Note(index, value);  // After those that came first.
        return TakeHeldUnlessMarked();
    }
    ApplyParameter(index, value, quiet);
}

void YAudioPlugin::TakeHeldUnlessMarked() {
    // It would look over all that is held, on the audio thread too, to claim at most what came before the oldest
    // mark, and the next block's take claims that in one pass.
    if (!heldChanges.AnyMarkUnderWay()) TakeHeldChanges();
}

template <class Message>
void YAudioPlugin::DecodeOrHold(ControllerDecoder& decoder, const Message& message) {
    {
        const YTryLocker processing(processingLock);
        if (processing && WhatIsTaken() == Taking::Nothing && Replacements() == 0) {
            if (heldChanges.IsEmpty() && !heldChanges.AnyMarkUnderWay()) return decoder.Decode(message);
            // After those that came first.
            heldChanges.Note(decoder, message);
            return TakeHeldUnlessMarked();
        }
    }
    heldChanges.Note(decoder, message);
}

void YAudioPlugin::DecodeController(ControllerDecoder& decoder, const ControllerMessage& message) {
    DecodeOrHold(decoder, message);
}

void YAudioPlugin::DecodeNote(ControllerDecoder& decoder, const NoteMessage& message) {
    DecodeOrHold(decoder, message);
}

void YAudioPlugin::SetParameterIfChanged(int index, double value, bool quiet) {
    // While another thread holds the processing, as a load does, or a replacement is under way, as while a host's
    // state is parsed, the value that the change will meet is not known.
    const YTryLocker processing(processingLock);
    if (!processing || heldChanges.AnyMarkUnderWay() ||
        std::abs(std::clamp(value, 0.0, 1.0) - GetParameter(index)) > kSinglePrecisionError)
        SetParameter(index, value, quiet);
}

double YAudioPlugin::GetParameter(int index) const {
    return FindAdapter(index) ? Read(index) : 0;
}

bool YAudioPlugin::IsBypassed() const {
    return Read(BypassIndex()) > 0.5;
}

std::optional<double> YAudioPlugin::HeldOrKnown(int index, const YTryLocker& processing) const {
    // Work that replaces the state reads back what it has set itself, not what is held to apply after it; so does a
    // held message, as a switch that a note turns over, which is decoded before the changes that came after it.
    if (!processing || (Replacements() == 0 && WhatIsTaken() != Taking::Message))
        if (const std::optional<double> held = heldChanges.Find(index)) return held;
    if (!processing) return heldChanges.Known(index);
    return std::nullopt;
}

double YAudioPlugin::Read(int index) const {
    const YTryLocker processing(processingLock);
    if (const std::optional<double> value = HeldOrKnown(index, processing)) return *value;
    return KnowValue(index);
}

double YAudioPlugin::KnowValue(int index) const {
    const double value = ValueOf(index);
    heldChanges.Know(index, value);
    return value;
}

double YAudioPlugin::ValueOf(int index) const {
    if (index == BypassIndex()) return bypass ? 1 : 0;
    return AskAdapter("YAudioPlugin::GetParameter", index, &AutomationAdapter::GetParameter);
}

void YAudioPlugin::ApplyParameter(int index, double value, bool quiet) {
    if (index == BypassIndex())
        bypass = value > 0.5;
    else
        AskAdapter("YAudioPlugin::SetParameter", index,
                   [&](AutomationAdapter& adapter, int own) { adapter.SetParameter(own, value, quiet); });
    KnowValue(index);
}

void YAudioPlugin::TakeHeldChanges() {
    if (WhatIsTaken() != Taking::Nothing || Replacements() > 0) return;
    TakeHeldChanges(std::nullopt);
}

void YAudioPlugin::TakeHeldChanges(std::optional<HeldChanges::Mark> upTo) {
    ONDRIMA_EXPECT(processingLock.IsHeldHere());
    taking = Taking::Held;
    try {
        // Each held MIDI message in its place among the changes, with the assignments as they are now; what it sets
        // applies at once, before the changes that came after it.
        heldChanges.Take([&](int index, double value) { ApplyParameter(index, value, false); },
                         [&](ControllerDecoder& decoder, const HeldMessages::Message& message) {
                             taking = Taking::Message;
                             std::visit([&](const auto& held) { decoder.Decode(held); }, message);
                             taking = Taking::Held;
                         },
                         upTo);
    } catch (...) {
        // A handler threw, and the take ends: a change made from now on is no longer this take's to take.
        taking = Taking::Nothing;
        throw;
    }
    taking = Taking::Nothing;
}

void YAudioPlugin::KnowEveryValue() {
    for (int index = 0; index <= BypassIndex(); ++index) KnowValue(index);
}

YAudioPlugin::Replacement::Replacement(YAudioPlugin& owner) : plugin(&owner), processing(owner.processingLock) {
    ONDRIMA_EXPECT(plugin->processingLock.IsHeldHere());
    if (plugin->replacements++ > 0) return;
    // The destructor of one whose beginning throws never runs: so it ends here what it has begun, and the caller's
    // work, whatever it was to replace, does not begin either. What the take has not reached stays held, for the next.
    try {
        Begin();
    } catch (...) {
        Release();
        throw;
    }
}

void YAudioPlugin::Replacement::Begin() {
    HeldChanges& held = plugin->heldChanges;
    // What came before the replacement applies as if just before it; what comes from another thread while it takes
    // and works is held for after it.
    const std::optional<int> handedOver = held.LatestMarkOfThisThread();
    if (!handedOver) markPlace = held.BeginMark(HeldChanges::Marker::LockHolder);
    const HeldChanges::Mark mark = held.MarkAt(handedOver.value_or(markPlace));
    if (plugin->taking == Taking::Nothing) plugin->TakeHeldChanges(mark);
    // What the take left, as changes that kept renewing one another or those of a take that this work interrupts,
    // came before the replacement, which overwrites it: after it, it would apply over the new state.
    held.Drop(mark);
}

YAudioPlugin::ReplacementAhead::ReplacementAhead(YAudioPlugin& owner) : plugin(owner) {
    // It may wait for a place that only a hand-over whose load waits for this lock would free. Of the plug-in's locks
    // only this one knows its holder, so only this one is checked; the state and plug-in locks are held by no caller.
    ONDRIMA_EXPECT(!plugin.processingLock.IsHeldHere());
    markPlace = plugin.heldChanges.BeginMark(HeldChanges::Marker::HandOver);
}

YAudioPlugin::ReplacementAhead::~ReplacementAhead() {
    plugin.heldChanges.EndMark(markPlace);
}

void YAudioPlugin::Replacement::Release() {
    YAudioPlugin* const held = std::exchange(plugin, nullptr);
    if (!held) return;
    ONDRIMA_EXPECT(held->processingLock.IsHeldHere());
    if (--held->replacements == 0) {
        // What the work has set, which the reads that cannot wait answer until the next change.
        held->KnowEveryValue();
        if (markPlace >= 0) held->heldChanges.EndMark(markPlace);
    }
    processing.Release();
}

YString YAudioPlugin::GetParameterName(int index) const {
    return AskAdapter("YAudioPlugin::GetParameterName", index, &AutomationAdapter::GetParameterName);
}

YString YAudioPlugin::GetParameterID(int index) const {
    return AskAdapter("YAudioPlugin::GetParameterID", index, [](AutomationAdapter& adapter, int own) {
        const YString path = YString::JoinWithDash(adapter.prefix, adapter.GetParameterGroupName(own));
        return YString::JoinWithDash(path, adapter.GetParameterName(own));
    });
}

YString YAudioPlugin::GetParameterValueName(int index) const {
    const YTryLocker processing(processingLock);
    if (const std::optional<double> value = HeldOrKnown(index, processing))
        return GetParameterValueNameFrom01(index, *value);
    return AskAdapter("YAudioPlugin::GetParameterValueName", index, &AutomationAdapter::GetParameterValueName);
}

YString YAudioPlugin::GetParameterValueNameFrom01(int index, double value) const {
    return AskAdapter("YAudioPlugin::GetParameterValueNameFrom01", index, [&](AutomationAdapter& adapter, int own) {
        return adapter.GetParameterValueNameFrom01(own, value);
    });
}

double YAudioPlugin::ParseParameterValueName(int index, const YString& text) const {
    return AskAdapter("YAudioPlugin::ParseParameterValueName", index,
                      [&](AutomationAdapter& adapter, int own) { return adapter.ParseParameterValueName(own, text); });
}

YString YAudioPlugin::GetParameterUnitsName(int index) const {
    return AskAdapter("YAudioPlugin::GetParameterUnitsName", index, &AutomationAdapter::GetParameterUnitsName);
}

AutomationType YAudioPlugin::GetParameterType(int index) const {
    return AskAdapter("YAudioPlugin::GetParameterType", index, &AutomationAdapter::GetParameterType);
}

double YAudioPlugin::GetParameterDefaultValue(int index) const {
    return AskAdapter("YAudioPlugin::GetParameterDefaultValue", index, &AutomationAdapter::GetParameterDefaultValue);
}

}  // namespace ondrima
