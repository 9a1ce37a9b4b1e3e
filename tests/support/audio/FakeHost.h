/*
 * Takes the host's side of a plug-in in tests. It registers itself as the plug-in's adapter for
 * its own lifetime, appends what the callbacks bring to one list per kind, in order of arrival,
 * and drives the processing from the caller's thread.
 */
#pragma once

#include <utility>
#include <vector>

#include "audio/plugin/YAudioPlugin.h"

namespace ondrima {

using Channels = std::vector<std::vector<float>>;

/// A host adapter that keeps what it is told, and plays audio through a plug-in.
class FakeHost final : public YAudioPluginAdapter {
public:
    // The plug-in must outlive this host, whose destructor still writes to it.
    explicit FakeHost(YAudioPlugin& hosted) : plugin(hosted) { plugin.hostAdapter = this; }
    ~FakeHost() { plugin.hostAdapter = nullptr; }

    void SendAutomation(int index, double value) override { automation.emplace_back(index, value); }
    void SendBypassAutomation(bool on) override { bypasses.push_back(on); }
    void GenerateMIDIEvent(int, const MIDIMessage& message) override { midi.push_back(message); }
    void ReportLatency() override { latencies.push_back(plugin.GetLatency()); }
    bool ChangeEditorSize(EditorSize size) override {
        editorSizes.push_back(size);
        return true;
    }

    /// Processes the channels of the first bus in place, in blocks of at most `blockFrames`.
    Channels Play(Channels signal, int blockFrames = 50) {
        // Needs at least one channel, and the others at least as long as the first, whose length
        // counts for all.
        const int frames = static_cast<int>(signal.front().size());
        // With 120 frames and blocks of 50, the calls get 50, 50 and 20 frames; blockFrames must
        // be above 0 for the loop to advance.
        for (int start = 0; start < frames; start += blockFrames) {
            InputChannelTable inputs{};
            ChannelTable outputs{};
            for (std::size_t channel = 0; channel < signal.size(); ++channel)
                inputs[channel] = outputs[channel] = &signal[channel][start];
            plugin.Process(inputs, outputs, std::min(blockFrames, frames - start), true);
        }
        return signal;
    }

    std::vector<std::pair<int, double>> automation;
    std::vector<MIDIMessage> midi;
    std::vector<int> latencies;
    std::vector<bool> bypasses;
    std::vector<EditorSize> editorSizes;

private:
    YAudioPlugin& plugin;
};

}  // namespace ondrima
