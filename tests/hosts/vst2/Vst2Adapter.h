#pragma once

// An instance made through the VST 2.4 entry point, closed at the end of the test.

#include <gtest/gtest.h>

#include "hosts/vst2/YAudioPluginVSTAdapter.h"
#include "product/Product.h"
#include "support/common/FakeDesktop.h"

namespace ondrima::Vst2 {

struct Vst2Adapter : testing::Test {
    ~Vst2Adapter() override {
        if (effect) effect->dispatcher(effect, effClose, 0, 0, nullptr, 0);
    }

    YAudioPlugin& Open(Dispatcher host, PluginFactory create = CreatePluginInstance) {
        effect = CreateVst2Plugin(host, create);
        return static_cast<YAudioPluginVSTAdapter*>(effect->object)->Plugin();
    }

    FakeDesktop desktop;
    ModuleUse module;
    AEffect* effect = nullptr;
};

}  // namespace ondrima::Vst2
