// A state block of a few hundred kilobytes that inflates to hundreds of megabytes, as anyone who hands a host a project
// can make one, through the real library.

#include "base/streams/YZLibStream.h"
#include "host/HostTest.h"
#include "support/common/Bytes.h"

// Last, because of their macros.
#include <psapi.h>
#include <windows.h>

namespace ondrima {
namespace {

PROCESS_MEMORY_COUNTERS MemoryCounters() {
    PROCESS_MEMORY_COUNTERS counters{};
    EXPECT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters));
    return counters;
}

/// One attribute of 200 million characters, which the library would hold as 400 MB of text and more.
const host::Bytes& Bomb() {
    static const host::Bytes bomb = [] {
        const std::string block = DeflatedRun(R"(<?xml version="1.0" encoding="utf-8"?><settings parametergain=")",
                                              200'000'000, R"("/>)", '1');
        return host::Bytes(block.begin(), block.end());
    }();
    return bomb;
}

class InflatingState : public HostTest {};
TEST_BOTH_INTERFACES(InflatingState);

TEST_P(InflatingState, IsRefusedWithLittleMemoryAndChangesNeitherStateNorSound) {
    ASSERT_LT(Bomb().size(), 300'000u);
    Load(R"(parametergain="6")");
    const host::Bytes saved = plugin->SaveState();
    const auto reference = installation.Create(GetParam());
    ASSERT_TRUE(reference->LoadState(saved));
    const Signal noise = host::MakeNoise(2, 6000);
    host::Render(*plugin, noise);
    host::Render(*reference, noise);

    // The peak can only have been lower before; measured from what the process held then, it errs on the safe side.
    const std::size_t before = MemoryCounters().WorkingSetSize;
    EXPECT_FALSE(plugin->LoadState(Bomb()));
    EXPECT_LT(MemoryCounters().PeakWorkingSetSize - before, std::size_t{YZLibStream::kMaxInflatedSize});

    EXPECT_TRUE(plugin->SaveState() == saved);
    EXPECT_TRUE(host::Render(*plugin, noise) == host::Render(*reference, noise));
}

}  // namespace
}  // namespace ondrima
