#include <cstddef>

#include "audio/effect/EqualizerInterface.h"
#include "audio/effect/YGraphicalEqualizerAudioEffectPlugin.h"
#include "audio/plugin/FakePlugin.h"
#include "audio/plugin/PluginConfiguration.h"

// Native tests run under a sanitizer, which keeps the count of the heap. g++ lacks the header that declares this.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace ondrima {
namespace {

constexpr std::size_t kInstanceBudget = 16 << 20;

/// The equalizer's longest transform, and every graph of the analyzer with the sonogram, at the analyzer's own size.
constexpr char kLargestState[] = R"(
    <settings parameterqualityEnum='Extreme' parameterphase='1'>
        <Analyzer Enabled='1' AnalyzerChannelMode='Left and right'>
            <Processor0 Enabled='1'/><Processor1 Enabled='1'/><Processor2 Enabled='1'/><Processor3 Enabled='1'/>
            <Sonogram Enabled='1'/>
        </Analyzer>
    </settings>)";

/// A sonogram as tall as a screen of 4K.
constexpr int kSonogramRows = 2160;

/// Lets the analyzer run.
struct ShownEqualizer final : EqualizerView {
    void ShowRange(double) override {}
    void Repaint() override {}
};

struct Usage {
    std::size_t playing, left;
};

/// The bytes that one equalizer takes while it plays, with its largest transform and the host's longest blocks, and
/// those that remain when it has gone.
Usage MeasureInstance(int rate) {
    const std::size_t before = __sanitizer_get_current_allocated_bytes();
    Usage usage{};
    {
        YAudioEffectPluginToAudioPluginAdapter plugin;
        plugin.Initialize("Equalizer", "Maker", YGraphicalEqualizerAudioEffectPluginInterface, {550, 400});
        FakeHost host(plugin);
        ShownEqualizer view;
        auto& equalizer = static_cast<YGraphicalEqualizerAudioEffectPlugin&>(*plugin.GetEffect());
        equalizer.SetView(&view);
        equalizer.GetAnalyzer().sonogram.SetRowCount(kSonogramRows);
        YXmlItem state = Xml(kLargestState);
        EXPECT_TRUE(plugin.Store(YXmlStore::Loading(state)));
        plugin.SetSampleRate(rate);
        plugin.SetMaxBlockSize(8192);
        plugin.SetChannelCounts(plugin.channelsPerGroup, plugin.channelsPerGroup);
        plugin.InitProcessing();
        EXPECT_EQ(plugin.GetLatency(), 8192);
        host.Play(Channels(plugin.channelsPerGroup, Noise(4 * 8192, 5)), 8192);
        EXPECT_TRUE(plugin.Store(YXmlStore::Saving(state)));
        usage.playing = __sanitizer_get_current_allocated_bytes() - before;
        EXPECT_TRUE(equalizer.GetAnalyzer().IsSonogramShown());
        equalizer.SetView(nullptr);
    }
    usage.left = __sanitizer_get_current_allocated_bytes() - before;
    return usage;
}

TEST(InstanceMemory, StaysWithinItsBudgetAtEveryRateAndInSurround) {
    const TestModule module;
    MeasureInstance(44100);  // What the first instance sets up for the whole process does not count.
    for (const int surround : {0, 1}) {
        SetSurroundSettings(surround);
        for (const int rate : {44100, 96000, 192000}) {
            SCOPED_TRACE(std::to_string(rate) + (surround ? " Hz, surround" : " Hz, stereo"));
            const Usage usage = MeasureInstance(rate);
            EXPECT_LE(usage.playing, kInstanceBudget);
            EXPECT_EQ(usage.left, 0u);
            RecordProperty((std::to_string(rate) + (surround ? "Surround" : "Stereo")).c_str(),
                           std::to_string(usage.playing));
        }
    }
}

}  // namespace
}  // namespace ondrima
