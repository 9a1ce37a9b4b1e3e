/*
 * Four threads each create and run their own processor on equal noise, and the results must be
 * equal to the last bit.
 */
#include <gtest/gtest.h>

#include <thread>

#include "audio/dsp/YAudioFFTProcessor.h"
#include "support/common/Signals.h"

namespace ondrima {
namespace {

TEST(SharedTables, ServeInstancesThatStartAtTheSameTime) {
    std::vector<std::vector<float>> signals(4, Noise(8192));
    {
        // Leaving this scope joins the threads, so the comparison below reads finished signals.
        std::vector<std::jthread> threads;
        for (std::vector<float>& signal : signals) {
            threads.emplace_back([&signal] { YAudioFFTProcessor().Process(signal, signal); });
        }
    }
    for (const std::vector<float>& signal : signals) EXPECT_TRUE(signal == signals[0]);
}

}  // namespace
}  // namespace ondrima
