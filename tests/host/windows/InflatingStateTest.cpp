// State blocks that anyone who hands a host a project can make: a few kilobytes that inflate to hundreds of megabytes,
// or a document of millions of elements, and what the product itself writes at its largest, through the real library.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <iostream>
#include <thread>

#include "base/streams/YZLibStream.h"
#include "host/HostTest.h"
#include "host/windows/PresetsFile.h"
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

/// How far the working set grew while `job` ran, in bytes. The system's peak says it exactly once the job has gone
/// past what the process held at its height before; short of that, a look every millisecond does.
std::size_t GrowthDuring(const std::function<void()>& job) {
    const PROCESS_MEMORY_COUNTERS before = MemoryCounters();
    std::atomic<bool> done = false;
    std::size_t highest = before.WorkingSetSize;
    std::thread watch([&] {
        for (; !done; Sleep(1)) highest = std::max<std::size_t>(highest, MemoryCounters().WorkingSetSize);
    });
    job();
    done = true;
    watch.join();
    const PROCESS_MEMORY_COUNTERS after = MemoryCounters();
    const std::size_t height = after.PeakWorkingSetSize > before.PeakWorkingSetSize
                                   ? after.PeakWorkingSetSize
                                   : std::max<std::size_t>(highest, after.WorkingSetSize);
    return height - before.WorkingSetSize;
}

struct Bomb {
    const char* name;
    host::Bytes block;
    std::size_t allowedGrowth;  ///< Of the peak working set while it is refused, in bytes.
};

host::Bytes AsBytes(const std::string& text) {
    return host::Bytes(text.begin(), text.end());
}

constexpr char kHead[] = R"(<?xml version="1.0" encoding="utf-8"?><settings>)";
constexpr std::int64_t kEmptyElementBytes = std::int64_t{63} << 20;
constexpr std::size_t kLeeway = std::size_t{100} << 20;

const std::vector<Bomb>& Bombs() {
    static const std::vector<Bomb> bombs = [] {
        std::vector<Bomb> made;
        // Which the library would hold as 400 MB of text and more.
        made.push_back({"one attribute of 200 million characters",
                        AsBytes(DeflatedRun(R"(<?xml version="1.0" encoding="utf-8"?><settings parametergain=")",
                                            200'000'000, R"("/>)", '1')),
                        std::size_t{YZLibStream::kMaxInflatedSize}});
        const std::int64_t elements = (kEmptyElementBytes - std::ssize(kHead)) / 4;
        made.push_back({"63 MB of empty elements, compressed",
                        AsBytes(DeflatedRepeats(kHead, "<a/>", elements, "</settings>")), kLeeway});
        std::string plain = kHead;
        plain.reserve(kEmptyElementBytes + 16);
        for (std::int64_t element = 0; element < elements; ++element) plain += "<a/>";
        plain += "</settings>";
        made.push_back({"63 MB of empty elements", AsBytes(plain), plain.size() + kLeeway});

        constexpr char kOpening[] = R"(<?xml version="1.0" encoding="utf-8"?><settings)";
        const std::int64_t attributes = (kEmptyElementBytes - std::ssize(kOpening)) / 5;
        made.push_back({"63 MB of empty attributes, compressed",
                        AsBytes(DeflatedRepeats(kOpening, R"( a="")", attributes, "/>")), kLeeway});
        plain = kOpening;
        for (std::int64_t attribute = 0; attribute < attributes; ++attribute) plain += R"( a="")";
        plain += "/>";
        made.push_back({"63 MB of empty attributes", AsBytes(plain), plain.size() + kLeeway});
        return made;
    }();
    return bombs;
}

class InflatingState : public HostTest {};
TEST_BOTH_INTERFACES(InflatingState);

TEST_P(InflatingState, IsRefusedWithLittleMemoryAndChangesNeitherStateNorSound) {
    ASSERT_LT(Bombs()[0].block.size(), 300'000u);
    ASSERT_LT(Bombs()[1].block.size(), 65'536u);
    Load(R"(parametergain="6")");
    const host::Bytes saved = plugin->SaveState();
    const auto reference = installation.Create(GetParam());
    ASSERT_TRUE(reference->LoadState(saved));
    const Signal noise = host::MakeNoise(2, 6000);
    host::Render(*plugin, noise);
    host::Render(*reference, noise);

    for (const auto& [name, block, allowedGrowth] : Bombs()) {
        SCOPED_TRACE(name);
        const auto start = std::chrono::steady_clock::now();
        const std::size_t growth = GrowthDuring([&] { EXPECT_FALSE(plugin->LoadState(block)); });
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(growth, allowedGrowth);
        std::cout << (GetParam() == Interface::Vst2 ? "VST 2.4, " : "VST 3, ") << name << " in " << block.size()
                  << " bytes: refused after " << took.count() << " s, the peak working set grown by " << (growth >> 20)
                  << " MB\n";

        EXPECT_TRUE(plugin->SaveState() == saved);
        EXPECT_TRUE(host::Render(*plugin, noise) == host::Render(*reference, noise));
    }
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

// Each preset with a curve of 30 points, as an older version left them, before it compressed presets.
TEST_P(InflatingState, APresetsFileOfThousandsOfPresetsStillLoads) {
    WritePresets(5000);
    plugin->Start(kRate, 512);
    const int gain = plugin->FindParameter("Gain");
    ASSERT_NE(plugin->ParameterText(gain), "+6.00 dB");
    plugin->SetParameter(plugin->FindParameter("Preset trigger - next"), 1);
    PlayOneBlock();

    // The instance's timer carries the step out on this thread.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (plugin->ParameterText(gain) != "+6.00 dB" && std::chrono::steady_clock::now() < end) {
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        else
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    EXPECT_EQ(plugin->ParameterText(gain), "+6.00 dB");
}

}  // namespace
}  // namespace ondrima
