#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <utility>

#include "hosts/vst2/Vst2Adapter.h"

namespace ondrima::Vst2 {
namespace {

// A state load holds both locks for as long as it takes; the host's audio thread must not wait for it meanwhile.
TEST_F(Vst2Adapter, ChangesThatALoadKeepsOutReadBackAsSetAndReachTheNextBlock) {
    YAudioPlugin& plugin = Open([](AEffect*, int opcode, int, std::int64_t, void*, float) {
        return std::int64_t{opcode == audioMasterVersion ? kVstVersion : 0};
    });
    const auto find = [&](std::u16string_view ending) {
        for (int index = 0; index < plugin.GetParameterCount(); ++index)
            if (plugin.GetParameterID(index).EndsWith(ending)) return index;
        return -1;
    };
    const int point = find(u"Point 2 Y"), gain = find(u"Gain");  // A point of the curve, and a plain value
    ASSERT_TRUE(point >= 0 && gain >= 0);
    const double before = plugin.GetParameter(point);
    std::future<std::pair<float, float>> audio;
    {
        const YLocker state(plugin.pluginLock), processing(plugin.processingLock);
        audio = std::async(std::launch::async, [&] {
            effect->setParameter(effect, point, 0.25f);
            effect->setParameter(effect, gain, 0.3f);
            effect->setParameter(effect, point, 0.75f);
            return std::pair(effect->getParameter(effect, point), effect->getParameter(effect, gain));
        });
        // Should the calls wait for the locks, they return only once these are let go.
        EXPECT_EQ(audio.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_EQ(plugin.GetParameter(point), before);
    }
    EXPECT_EQ(audio.get(), std::pair(0.75f, 0.3f));

    float samples[64]{};
    float* channels[] = {samples, samples};
    std::thread([&] { effect->processReplacing(effect, channels, channels, 64); }).join();
    EXPECT_NEAR(plugin.GetParameter(point), 0.75, 1e-6);
    EXPECT_NEAR(plugin.GetParameter(gain), 0.3, 1e-6);
}

}  // namespace
}  // namespace ondrima::Vst2
