// Any bytes as a host's state: they are refused and change nothing, or the plug-in then plays finite audio and can save
// its state again.

#include <cmath>
#include <cstdlib>
#include <vector>

#include "audio/plugin/AssignmentCopy.h"
#include "base/core/YException.h"
#include "base/platform/Desktop.h"
#include "base/streams/YMemoryStream.h"
#include "base/text/XmlZLib.h"
#include "base/text/YXmlItem.h"
#include "hosts/vst2/YAudioPluginVSTAdapter.h"
#include "product/Product.h"
#include "product/YTavrinkoAudioEffectPlugin.h"

namespace ondrima::Vst2 {
namespace {

/// A user without folders, so that no state can reach the disk.
struct NoDesktop final : platform::Desktop {
    NoDesktop() { platform::ReplaceDesktop(this); }
    std::optional<std::u16string> GetFolder(platform::SpecialFolder) override { return u"/dev/null"; }
    std::optional<int> Launch(const platform::LaunchRequest&) override { std::abort(); }
};

void PlayBeyondTheLatency(AEffect* effect) {
    std::array<float, 1024> left, right;
    float* channels[] = {left.data(), right.data()};
    for (int played = 0; played <= effect->initialDelay + 1024; played += left.size()) {
        left.fill(0.5f);
        right.fill(0);
        right[7] = 1;
        effect->processReplacing(effect, channels, channels, left.size());
        for (std::size_t frame = 0; frame < left.size(); ++frame)
            if (!std::isfinite(left[frame]) || !std::isfinite(right[frame])) std::abort();
    }
}

std::vector<std::uint8_t> SaveState(AEffect* effect) {
    std::uint8_t* chunk = nullptr;
    const std::int64_t size = effect->dispatcher(effect, effGetChunk, 0, 0, &chunk, 0);
    if (size <= 0 || !chunk) std::abort();
    return {chunk, chunk + size};
}

/// Whether the adapter can have handed the bytes to the plug-in: it reads them as it does, and what is no document
/// never reaches the plug-in.
bool IsDocument(const std::uint8_t* data, std::size_t size) {
    YMemoryStream stream(std::span(data, size));
    YXmlItem document;
    try {
        return LoadXmlFromZLib(document, stream);
    } catch (const YException&) {
        return false;
    }
}

AEffect* MakeInstance() {
    const Dispatcher host = [](AEffect*, int opcode, int, std::int64_t, void*, float) -> std::int64_t {
        return opcode == audioMasterVersion ? kVstVersion : 0;
    };
    return CreateVst2Plugin(host, CreatePluginInstance);
}

YTavrinkoAudioEffectPlugin& ProductOf(AEffect* effect) {
    return dynamic_cast<YTavrinkoAudioEffectPlugin&>(static_cast<YAudioPluginVSTAdapter*>(effect->object)->Plugin());
}

std::vector<float> ParametersOf(AEffect* effect) {
    std::vector<float> values(effect->numParams);
    for (int index = 0; index < effect->numParams; ++index) values[index] = effect->getParameter(effect, index);
    return values;
}

/// One instance for every input, which each brings back to the state of one that is never used: making one costs far
/// more than most inputs do.
struct Instance {
    bool Load(std::span<const std::uint8_t> block) {
        return effect->dispatcher(effect, effSetChunk, 0, block.size(), const_cast<std::uint8_t*>(block.data()), 0);
    }

    /// A load also sets the processing up afresh, so nothing of the input's sound is left either.
    void Restore() {
        if (!Load(made)) std::abort();
        // A load leaves the current slot's own copy as it was, which a state that makes another slot current shows.
        ProductOf(effect).GetSlots().StoreCurrent();
        RestoreAssignments();
        if (SaveState(effect) != made || ParametersOf(effect) != ParametersOf(pristine)) std::abort();
    }

    /// What a state leaves in the assignments that are off, which no save shows.
    void RestoreAssignments() {
        CopyAssignments(ProductOf(pristine).GetMIDIControllers(), ProductOf(effect).GetMIDIControllers());
    }

    AEffect* const effect = MakeInstance();
    AEffect* const pristine = MakeInstance();
    const std::vector<std::uint8_t> made = SaveState(pristine);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static NoDesktop desktop;
    static Instance instance;
    AEffect* const effect = instance.effect;
    if (instance.Load({data, size})) {
        PlayBeyondTheLatency(effect);
        SaveState(effect);
        instance.Restore();
    } else if (IsDocument(data, size)) {
        if (SaveState(effect) != instance.made) std::abort();
        instance.RestoreAssignments();
    }
    return 0;
}

}  // namespace ondrima::Vst2
