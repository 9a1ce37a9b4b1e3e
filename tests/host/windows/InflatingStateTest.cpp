// A state block of a few hundred kilobytes that inflates to hundreds of megabytes, as anyone who hands a host a project
// can make one, through the real library.

#include <cmath>

#include "base/streams/YZLibStream.h"
#include "host/HostTest.h"
#include "support/common/Bytes.h"
#include "support/common/XmlText.h"

// Last, because of their macros.
#include <windows.h>
// It takes its types from the first.
#include <psapi.h>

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

// A pen leaves at most a point a pixel column, and the widest screens have about 4000; each slot here has twice as
// many, which makes 5 MB of document.
TEST_P(InflatingState, AsLargeAsARealOneStillLoads) {
    std::string curve = "<graph>";
    constexpr int kPoints = 8000;
    for (int point = 0; point < kPoints; ++point) {
        const double x = 1.30103 + 3.0 * point / kPoints, y = 0.9 * std::sin(point * 0.01);
        curve += "<Point x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                 R"(" c="0.25" SmoothX1="0.3" Type="Smooth 1"/>)";
    }
    curve += "</graph>";
    std::string slots;
    for (int slot = 0; slot < 8; ++slot)
        slots += "<Preset" + std::to_string(slot) + R"( parametergain="2" parameterRange="12">)" + curve + "</Preset" +
                 std::to_string(slot) + ">";
    Load(R"(PresetIndex="3" parametergain="1")", curve + slots);
    const host::Bytes block = plugin->SaveState();

    const auto other = installation.Create(GetParam());
    ASSERT_TRUE(other->LoadState(block));
    const YXmlItem state = StateOf(*other);
    EXPECT_EQ(ToXmlText(state), ToXmlText(StateOf(*plugin)));
    EXPECT_EQ(state.GetRequiredSubItem("Preset7").GetRequiredSubItem("graph").GetSubItemCount(), kPoints);
}

}  // namespace
}  // namespace ondrima
