// The VST 3 adapter's parameters.

#include <algorithm>

#include "audio/plugin/ParameterTexts.h"
#include "base/core/Guarded.h"
#include "base/core/NumberText.h"
#include "base/core/Numbers.h"
#include "base/core/StringFormatter.h"
#include "hosts/vst3/YAudioPluginVST3Adapter.h"

namespace ondrima::Vst3 {

// The host's list holds the plug-in's own parameters, then the bypass, then the controller
// proxies, so the last two groups are subtracted. The floor of 0 keeps an empty list from giving a
// negative count.
int YAudioPluginVST3Adapter::PluginParameterCount() const {
    return std::max(hostParameterCount - 1 - kCountCtrlNumber, 0);
}

// With 10 plug-in parameters, index 9 keeps ID 9, index 10 gives kBypassId and index 12 gives
// kFirstProxyId + 1. The index is not checked here, so the caller must do that.
ParamId YAudioPluginVST3Adapter::IdOf(int index) const {
    const int beyond = index - PluginParameterCount();
    return beyond < 0 ? index : beyond == 0 ? kBypassId : kFirstProxyId + beyond - 1;
}

std::optional<int> YAudioPluginVST3Adapter::IndexOf(ParamId id) const {
    // IndexOf undoes IdOf. Without this line the floored count of 0 would let the bypass and the
    // proxies pass as known while the host's list is empty.
    if (hostParameterCount == 0) return std::nullopt;
    if (IsPluginParameter(id)) return id;
    if (id == kBypassId) return PluginParameterCount();
    if (id >= kFirstProxyId && id < kFirstProxyId + kCountCtrlNumber)
        return PluginParameterCount() + 1 + (id - kFirstProxyId);
    return std::nullopt;
}

Result YAudioPluginVST3Adapter::getParameterInfo(std::int32_t index, ParameterInfo* info) {
    if (!info || index < 0 || index >= getParameterCount()) return kResultFalse;
    return Guarded("YAudioPluginVST3Adapter::getParameterInfo", kResultFalse, [&] {
        *info = {.id = IdOf(index), .unitId = kRootUnitId};
        // A field that the chosen branch leaves alone keeps its default, so a proxy does not get
        // the automation flag.
        if (IsPluginParameter(info->id)) {
            CopyText(plugin->GetParameterID(index), info->title);
            info->stepCount = plugin->GetParameterType(index) == AutomationType::Switch;
            info->defaultNormalizedValue = static_cast<float>(plugin->GetParameterDefaultValue(index));
            info->flags = kCanAutomate;
        } else if (info->id == kBypassId) {
            CopyText("Bypass", info->title);
            info->stepCount = 1;
            info->flags = kCanAutomate | kIsBypass;
        } else {
            // Titles count from 1 but IDs from controller 0, so the proxy of controller 7 is
            // titled Controller 8.
            CopyText(Format("Controller {0}", static_cast<int>(info->id - kFirstProxyId) + 1), info->title);
        }
        return kResultOk;
    });
}

Result YAudioPluginVST3Adapter::getParamStringByValue(ParamId id, double value, char16_t* text) {
    if (!text || !IndexOf(id)) return kResultFalse;
    return Guarded("YAudioPluginVST3Adapter::getParamStringByValue", kResultFalse, [&] {
        const std::span buffer(text, kTextLength);
        if (IsPluginParameter(id))
            CopyText(plugin->GetParameterValueNameFrom01(id, value), buffer);
        else if (id == kBypassId)
            CopyText(SwitchText(value > 0.5), buffer);
        else
            CopyText(Format("{0}", value), buffer);
        return kResultOk;
    });
}

Result YAudioPluginVST3Adapter::getParamValueByString(ParamId id, const char16_t* text, double* value) {
    if (!text || !value || !IndexOf(id)) return kResultFalse;
    return Guarded("YAudioPluginVST3Adapter::getParamValueByString", kResultFalse, [&] {
        // A result that is not finite becomes 0 before the clamp, because std::clamp lets NaN
        // through. A parsed 2 ends as 1.
        const double parsed = IsPluginParameter(id) ? plugin->ParseParameterValueName(id, text)
                              : id == kBypassId     ? ParseSwitch(text)
                                                    : TextToDouble(text);
        *value = std::clamp(FiniteOr(parsed, 0), 0.0, 1.0);
        return kResultOk;
    });
}

double YAudioPluginVST3Adapter::getParamNormalized(ParamId id) {
    if (id == kBypassId) return plugin->IsBypassed();
    // No value is kept for a proxy, so it reads as 0, and so does an unknown ID.
    return IsPluginParameter(id) ? plugin->GetParameter(id) : 0;
}

// The host also sends every change to the processor, where it takes effect in step with the audio. Only the bypass
// cannot wait for that: a host may save its project before the next block. It is held as any change is while the
// state is replaced, and a save takes what is held.
Result YAudioPluginVST3Adapter::setParamNormalized(ParamId id, double value) {
    // Exactly 0.5 means off, as in RouteParameterChange, so both paths read a value alike.
    if (id == kBypassId) plugin->SetBypass(value > 0.5);
    return IndexOf(id) ? kResultOk : kResultFalse;
}

Result YAudioPluginVST3Adapter::setComponentHandler(IComponentHandler* handler) {
    HoldHandler(handler);
    return kResultOk;
}

// Latency reports come from a timer, so the handler must live as long as we may call it.
void YAudioPluginVST3Adapter::HoldHandler(IComponentHandler* handler) {
    // The new reference is taken first, so setting the same handler again cannot drop its count to
    // 0 in between. The exchange then gives each former handler to one caller, which releases it
    // once.
    if (handler) handler->addRef();
    if (IComponentHandler* const former = componentHandler.exchange(handler)) former->release();
}

// Bus and channel are ignored, so all channels share one proxy for each controller.
// RouteParameterChange subtracts kFirstProxyId again to get the controller number back.
Result YAudioPluginVST3Adapter::getMidiControllerAssignment(std::int32_t, std::int16_t, std::int16_t controller,
                                                            ParamId* id) {
    if (!id || controller < 0 || controller >= kCountCtrlNumber) return kResultFalse;
    *id = kFirstProxyId + controller;
    return kResultOk;
}

// Callers load the pointer once and test that copy, since the member can change between two loads.
// No reference is added for them.
IComponentHandler* YAudioPluginVST3Adapter::Handler() const {
    return HasEnded() ? nullptr : componentHandler.load();
}

// The index can serve as the ID because the two are equal for plug-in parameters, which the check
// ensures.
void YAudioPluginVST3Adapter::SendAutomation(int index, double value) {
    IComponentHandler* const handler = Handler();
    if (handler && IsPluginParameter(index)) SendWithoutEcho(index, [&] { handler->performEdit(index, value); });
}

void YAudioPluginVST3Adapter::SendBypassAutomation(bool on) {
    if (IComponentHandler* const handler = Handler()) handler->performEdit(kBypassId, on);
}

}  // namespace ondrima::Vst3
