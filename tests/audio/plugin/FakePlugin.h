#pragma once

#include <gtest/gtest.h>

#include "audio/plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "support/audio/FakeEffect.h"
#include "support/audio/FakeHost.h"
#include "support/common/Printers.h"
#include "support/common/Signals.h"
#include "support/common/TestModule.h"
#include "support/common/XmlText.h"

namespace ondrima {

/// Parses a document written with apostrophes for its quotation marks.
inline YXmlItem Xml(std::string text) {
    std::ranges::replace(text, '\'', '"');
    return ParseXmlText(text);
}

/// A fake effect as a plug-in in a host, set up for playing. Needs a TestModule.
template <class Effect = FakeEffect>
class FakePlugin : public YAudioEffectPluginToAudioPluginAdapter {
public:
    explicit FakePlugin(int oversampling = 1) {
        oversamplingFactor = oversampling;
        Initialize("Fake Effect", "Maker", PluginInterface<Effect>, {550, 400});
        InitProcessing();
        if constexpr (std::derived_from<Effect, FakeEffect>) Fake().TakeCalls();
    }

    Effect& Fake() const { return static_cast<Effect&>(*GetEffect()); }
    void Accumulate() { effectAccumulates = Fake().accumulates = true; }
    double GetOutputLimit() const override { return outputLimit; }

    /// Plays one block of stereo silence.
    void Tick(int frames = 16) { host.Play(Channels(2, std::vector<float>(frames)), frames); }

    YXmlItem Save() {
        YXmlItem state("settings");
        EXPECT_TRUE(Store(YXmlStore::Saving(state)));
        return state;
    }
    bool Load(YXmlItem state) { return Store(YXmlStore::Loading(state)); }
    /// A state that has only these attributes.
    bool Load(const std::string& attributes) { return Load(Xml("<settings " + attributes + "/>")); }

    FakeHost host{*this};
    double outputLimit = -1;
};

/// An editor that counts its refreshes.
class FakeEditor final : public PluginEditor {
public:
    void Refresh() override { ++refreshes; }
    EditorSize GetSize() const override { return {640, 480}; }

    int refreshes = 0;
};

/// While it lives, events for the user-interface thread are queued as if there were a window system.
struct FakeWakeUp {
    FakeWakeUp() {
        GlobalEventProcessor().SetWakeUp([] {});
    }
    ~FakeWakeUp() { GlobalEventProcessor().SetWakeUp(nullptr); }
};

class PluginTest : public testing::Test {
protected:
    TestModule module;
};

}  // namespace ondrima
