/*
 * Checks that several generators can be created at once and that one can be loaded and rendered by
 * two threads. Joining happens in the destructors of the threads.
 */
#include <gtest/gtest.h>

#include <thread>

#include "audio/generator/YSignalGenerator.h"
#include "base/core/YLocker.h"

namespace ondrima {
namespace {

TEST(SignalGeneratorThreads, MayBeTheFirstToNeedTheShapesAtOnce) {
    std::vector<std::jthread> threads;
    for (int count = 0; count < 4; ++count) {
        threads.emplace_back([] {
            const auto generator = std::make_unique<YSignalGenerator>();
            EXPECT_EQ(generator->GetCycle()[2048], 1);
            EXPECT_EQ(GetStepShape(33).front(), 1);
        });
    }
}

TEST(SignalGeneratorThreads, NeverSeeACycleHalfLoaded) {
    YSignalGenerator generator;
    // Full envelope depth gives a triangle, 0.5 at index 1024. A cycle rendered without the
    // envelope would show a sine's 0.707 there.
    generator.envelopeDepth = 1;
    YXmlItem document("G");
    generator.SaveSettings(document);
    const std::jthread loader([&] {
        for (int round = 0; round < 50; ++round) generator.LoadSettings(document);
    });
    for (int round = 0; round < 50; ++round) {
        generator.Compute();
        // The loader may render again after Compute returns, so the cycle is read under the lock.
        const YLocker locker(generator.GetLock());
        EXPECT_EQ(generator.GetCycle()[1024], 0.5);
    }
}

}  // namespace
}  // namespace ondrima
