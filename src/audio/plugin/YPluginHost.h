#pragma once

#include <array>
#include <functional>
#include <memory>

#include "audio/plugin/PluginCommands.h"
#include "base/core/YLock.h"
#include "base/core/YString.h"

namespace ondrima {

class YAudioEffectPlugin;
struct YPluginInfo;

/// The host's end of the line to one effect. It owns the effect, and takes the effect's calls.
class YPluginHost {
public:
    /// Gets the command's argument, on the thread on which the effect calls.
    using Callback = std::function<void(int value)>;

    YPluginHost(const YPluginHost&) = delete;
    YPluginHost& operator=(const YPluginHost&) = delete;
    virtual ~YPluginHost();

    const YString& GetName() const { return name; }
    YPluginInfo& GetInfo() const { return *info; }

    std::int64_t Send(EffectCommand command, YCommandArguments arguments = YCommandArguments());

    /// For any command but the query; null removes it. Any thread.
    void SetCallback(HostCommand command, Callback callback);
    virtual std::int64_t Call(HostCommand command, YCommandArguments& arguments);
    virtual std::int64_t QueryHost(std::int64_t) { return -1; }

protected:
    YPluginHost(YString effectName, YPluginInterfaceFunction function);

    /// Makes the effect; false if there is none.
    bool Connect();
    /// False if the effect tells nothing about itself.
    bool ReadInfo();

private:
    static constexpr int kCommandCount = static_cast<int>(HostCommand::LargestBlockChanged) + 1;

    YString name;
    FunctionCallback effect;
    YPluginInfo* info = nullptr;
    YLock callbacksLock;
    std::array<Callback, kCommandCount> callbacks;
};

class YAudioEffectPluginHost final : public YPluginHost {
public:
    enum class LoadResult { Loaded = 0, NoInterfaceFunction = 4, ConnectingFailed = 5, NoInformation = 6 };

    /// Makes, connects and initialises an audio effect. `loaded` changes only on success.
    static LoadResult LoadPlugin(const YString& name, YPluginInterfaceFunction function,
                                 std::unique_ptr<YAudioEffectPluginHost>& loaded);

    /// For direct calls. It lives as long as the host.
    YAudioEffectPlugin* GetPluginObject();

    int GetTailSize() { return static_cast<int>(Send(EffectCommand::GetTailSize)); }
    void ProcessUpdate() { Send(EffectCommand::ProcessUpdate); }

private:
    YAudioEffectPluginHost(const YString& name, YPluginInterfaceFunction function) : YPluginHost(name, function) {}
};

}  // namespace ondrima
