// Any bytes as a host's state: they are refused and change nothing, or the plug-in then plays finite audio and can save
// its state again.

#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/platform/Desktop.h"
#include "hosts/vst2/YAudioPluginVSTAdapter.h"
#include "product/Product.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static NoDesktop desktop;
    const Dispatcher host = [](AEffect*, int opcode, int, std::int64_t, void*, float) -> std::int64_t {
        return opcode == audioMasterVersion ? kVstVersion : 0;
    };
    AEffect* const effect = CreateVst2Plugin(host, CreatePluginInstance);
    const std::vector<std::uint8_t> before = SaveState(effect);
    if (effect->dispatcher(effect, effSetChunk, 0, size, const_cast<std::uint8_t*>(data), 0)) {
        PlayBeyondTheLatency(effect);
        SaveState(effect);
    } else if (SaveState(effect) != before) {
        std::abort();
    }
    effect->dispatcher(effect, effClose, 0, 0, nullptr, 0);
    return 0;
}

}  // namespace ondrima::Vst2
