/*
 * Plays, automates, saves and loads one instance from three threads at once. The audio thread
 * sends a controller and plays a block, the automation thread moves parameters and reads their
 * texts, and the test's own thread loads states, paced by the shared block counter.
 */
#include <atomic>
#include <random>
#include <thread>

#include "host/HostTest.h"
#include "support/common/Signals.h"

namespace ondrima {
namespace {

class BusyHost : public HostTest {};
TEST_BOTH_INTERFACES(BusyHost);

TEST_P(BusyHost, PlaysAutomatesSavesAndLoadsAtOnce) {
    Load(R"(ControllersEnabled="1" AGC="1" parameterqualityEnum="Low")",
         R"(<Controllers><Controller0 Enabled="1" ParameterName="Phase" Controller="7" FullRange="1"/></Controllers>)");
    const host::Bytes state = plugin->SaveState();
    std::atomic<int> blocks = 0;

    // Both threads are declared after what they use, so leaving the test stops and joins them
    // before the counter and the state go.
    std::jthread audio([&](std::stop_token stop) {
        const Signal noise = host::MakeNoise(2, 256);
        for (; !stop.stop_requested(); ++blocks) {
            plugin->SendMidi({0xB0, 7, static_cast<std::uint8_t>(blocks % 128)});
            // The outputs start as NaN, so this also finds a dropped block that was left unwritten.
            EXPECT_TRUE(std::isfinite(RootMeanSquare(host::Play(*plugin, noise)[1])));
            std::this_thread::yield();
        }
    });
    std::jthread automation([&](std::stop_token stop) {
        // The generator has its default seed, so each run draws the same sequence. The values go
        // from 0 / 99 = 0 to 99 / 99 = 1, both ends included.
        for (std::minstd_rand random; !stop.stop_requested();
             std::this_thread::sleep_for(std::chrono::microseconds(200))) {
            const int index = random() % 282;
            plugin->SetParameter(index, random() % 100 / 99.0);
            plugin->ParameterText(index);
        }
    });

    for (int round = 0; round < 20; ++round) {
        // At least ten blocks are counted between loads, so that loading alternates with playing.
        for (const int start = blocks; blocks < start + 10;) std::this_thread::yield();
        EXPECT_TRUE(plugin->LoadState(round % 2 ? state : plugin->SaveState()));
    }
}

}  // namespace
}  // namespace ondrima
