/*
 * Runs an effect from the host's side: sends it commands through its interface function, and
 * passes the commands that come back to the registered callbacks. Connect must come first, as it
 * makes the effect and keeps the answer as the context of later commands, and ReadInfo must
 * succeed before GetInfo is used. LoadPlugin takes these steps in order, and the destructor ends
 * the effect.
 */
#include "audio/plugin/YPluginHost.h"

#include "audio/plugin/YAudioEffectPlugin.h"
#include "base/core/Guarded.h"

namespace ondrima {
namespace {

std::int64_t HostCallback(void* host, std::int32_t command, YCommandArguments* arguments, std::int64_t) {
    YCommandArguments none;
    return static_cast<YPluginHost*>(host)->Call(static_cast<HostCommand>(command), arguments ? *arguments : none);
}

}  // namespace

YPluginHost::YPluginHost(YString effectName, YPluginInterfaceFunction function)
    : name(std::move(effectName)), effect{function, nullptr} {}

YPluginHost::~YPluginHost() {
    // A null context would make PluginInterface create a new effect, so Destroy is sent only if
    // Connect has got one.
    if (effect.userData) Guarded("YPluginHost::~YPluginHost", [&] { Send(EffectCommand::Destroy); });
}

std::int64_t YPluginHost::Send(EffectCommand command, YCommandArguments arguments) {
    return InvokeCallback(effect, static_cast<std::int32_t>(command), &arguments);
}

void YPluginHost::SetCallback(HostCommand command, Callback callback) {
    const YLocker locker(callbacksLock);
    callbacks.at(static_cast<int>(command)) = std::move(callback);
}

std::int64_t YPluginHost::Call(HostCommand command, YCommandArguments& arguments) {
    const int number = static_cast<int>(command);
    if (number < 0 || number >= kCommandCount) return kUnknownCommand;
    if (command == HostCommand::Query) return QueryHost(arguments[0].AsInteger());

    YLocker locker(callbacksLock);
    // The copy keeps the function alive while it runs, even if SetCallback replaces it meanwhile.
    const Callback callback = callbacks[number];
    locker.Release();  // Callbacks take locks that other callers may hold.
    if (callback) callback(static_cast<int>(arguments[0].AsInteger()));
    return 0;
}

bool YPluginHost::Connect() {
    YCommandArguments arguments(YCallbackArgument::Borrowed(this),
                                YCallbackArgument::Integer(reinterpret_cast<std::int64_t>(&HostCallback)));
    effect.userData = reinterpret_cast<void*>(Send(EffectCommand::Connect, std::move(arguments)));
    return effect.userData != nullptr;
}

bool YPluginHost::ReadInfo() {
    info = reinterpret_cast<YPluginInfo*>(Send(EffectCommand::GetInfo));
    return info != nullptr;
}

YAudioEffectPluginHost::LoadResult YAudioEffectPluginHost::LoadPlugin(const YString& name,
                                                                      YPluginInterfaceFunction function,
                                                                      std::unique_ptr<YAudioEffectPluginHost>& loaded) {
    if (!function) return LoadResult::NoInterfaceFunction;
    std::unique_ptr<YAudioEffectPluginHost> host(new YAudioEffectPluginHost(name, function));
    if (!host->Connect()) return LoadResult::ConnectingFailed;
    // On an early return `host` is destroyed, and with it the effect, if Connect got one.
    if (!host->ReadInfo()) return LoadResult::NoInformation;
    host->Send(EffectCommand::Initialize);
    loaded = std::move(host);
    return LoadResult::Loaded;
}

YAudioEffectPlugin* YAudioEffectPluginHost::GetPluginObject() {
    // The number holds the address of the YPlugin base, so it must become a YPlugin pointer before
    // the downcast, which can then adjust it.
    return static_cast<YAudioEffectPlugin*>(reinterpret_cast<YPlugin*>(Send(EffectCommand::GetObject)));
}

}  // namespace ondrima
