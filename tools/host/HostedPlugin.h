#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/vst2/Abi.h"
#include "hosts/vst3/Interfaces.h"

namespace ondrima::host {

/// The ways into a plug-in library. The native tests, which link the plug-in in, bring their own.
struct EntryPoints {
    Vst2::AEffect* (*VSTPluginMain)(Vst2::Dispatcher host);
    Vst3::IPluginFactory* (*GetPluginFactory)();
};

enum class Interface { Vst2, Vst3 };

using Bytes = std::vector<std::uint8_t>;
using MidiMessage = std::array<std::uint8_t, 3>;

struct EditorSize {
    int width = 0;
    int height = 0;
    bool operator==(const EditorSize&) const = default;
};

/// One plug-in instance as a DAW sees it, whichever interface it came through. Parameters go by index, with values
/// from 0 to 1. Process, SetParameter and SendMidi may be called from an audio thread; the rest belongs to the thread
/// that made the instance. A plug-in that breaks the protocol gets a std::runtime_error.
class HostedPlugin {
public:
    static std::unique_ptr<HostedPlugin> Create(const EntryPoints& library, Interface through);

    virtual ~HostedPlugin() = default;

    /// Stops processing, sets the format and starts again. A new instance runs in stereo at 44100 Hz.
    virtual void Start(double sampleRate, int maximumFrames, int channels = 2) = 0;
    virtual int Latency() = 0;
    /// One buffer a channel of the main bus; inputs and outputs may be the same.
    virtual void Process(std::span<float* const> inputs, std::span<float* const> outputs, int frames) = 0;

    virtual int ParameterCount() = 0;
    virtual std::string ParameterName(int index) = 0;
    virtual std::string ParameterText(int index) = 0;
    virtual double Parameter(int index) = 0;
    /// These two take effect with the next block at the latest.
    virtual void SetParameter(int index, double value) = 0;
    virtual void SendMidi(MidiMessage message) = 0;

    virtual Bytes SaveState() = 0;
    virtual bool LoadState(std::span<const std::uint8_t> state) = 0;

    /// Opens the editor inside a window and gives its size, or nothing if the plug-in has no editor.
    virtual std::optional<EditorSize> OpenEditor(void* parentWindow) = 0;
    virtual void CloseEditor() = 0;
    virtual void Idle() {}
    /// Offers the editor the size that the user dragged its window to, and gives the size that it took.
    virtual EditorSize ResizeEditor(EditorSize wanted) = 0;
    /// A key that the host received for the editor: a character, or 0 and a VST virtual key. True if it was used.
    virtual bool SendKey(char16_t character, int virtualKey) = 0;

    /// The index of the parameter of that name; throws if there is none.
    int FindParameter(const std::string& name);

    std::function<void(int index, double value)> onAutomation = [](int, double) {};
    std::function<void()> onLatencyChanged = [] {};
    std::function<void(EditorSize)> onEditorResized = [](EditorSize) {};
    /// Every call of the plug-in into the host, named as its interface names it, on the thread that makes it.
    std::function<void(std::string_view call)> onHostCall = [](std::string_view) {};
};

}  // namespace ondrima::host
