#pragma once

#include <array>
#include <cstdint>

namespace ondrima {

/// In pixels.
struct EditorSize {
    int width = 0;
    int height = 0;

    bool operator==(const EditorSize&) const = default;
};

/// How a plug-in calls the host adapter that holds it. The calls come on any thread.
class YAudioPluginAdapter {
public:
    /// A parameter has moved to `value`, from 0 to 1.
    virtual void SendAutomation(int index, double value) = 0;
    virtual void SendBypassAutomation(bool on) = 0;
    /// `offset` is in frames from the start of the block.
    virtual void GenerateMIDIEvent(int offset, const std::array<std::uint8_t, 4>& message) = 0;
    /// The plug-in's GetLatency has changed.
    virtual void ReportLatency() = 0;
    /// Asks the host to resize the editor's window; true if it did.
    virtual bool ChangeEditorSize(EditorSize size) = 0;

protected:
    ~YAudioPluginAdapter() = default;
};

}  // namespace ondrima
