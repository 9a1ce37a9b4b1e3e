#pragma once

#include <vector>

#include "audio/dsp/FloatBuffer.h"
#include "audio/plugin/ChannelLayout.h"

namespace ondrima {

/// Stands between the host's buffers, which may be missing, shared or processed in place, and the processing, which
/// gets an input and an output of its own for every channel of every group. The host's inputs are only ever read.
///
/// One block at a time. Allocates in Setup, and for a block longer than any before.
class BlockBuffers {
public:
    /// One direction of a block. The count is that of a group's channels, or below 1 if the host has not told it.
    template <class Table>
    struct HostSide {
        const Table& table;
        int channels;
    };

    void Setup(const ChannelLayout& newLayout, int maxFrames);

    /// Copies the inputs and finds the outputs. Unless `replacing`, those are stand-ins until Close.
    void Open(HostSide<InputChannelTable> hostInputs, HostSide<ChannelTable> hostOutputs, int blockFrames,
              bool replacing);
    /// Adds the stand-ins to the host's outputs.
    void Close();

    const ChannelTable& Inputs() const { return inputs; }
    const ChannelTable& Outputs() const { return outputs; }

    /// False if the host gave one buffer for the first two inputs, or for the first two outputs. Of the inputs, silent
    /// blocks do not count.
    bool HasSeparatePair() const { return !oneInput && !oneOutput; }

    void AddDenormalGuard();
    void ClearOutputs();

private:
    void Reserve(int count);
    bool IsPairSilent() const;
    const float* FindInput(HostSide<InputChannelTable> host, int slot) const;
    float* FindOutput(HostSide<ChannelTable> host, int slot) const;

    ChannelLayout layout;
    std::vector<FloatBuffer> inputCopies, spareOutputs;  ///< By slot
    int capacity = 0;

    int frames = 0;
    bool oneInput = false, oneOutput = false;
    ChannelTable inputs{}, outputs{};
    ChannelTable addTo{};  ///< The host's outputs for which there are stand-ins.
};

}  // namespace ondrima
