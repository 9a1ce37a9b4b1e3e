// State blocks and presets files that anyone who hands a user a project or a file can make: a few kilobytes that
// inflate to hundreds of megabytes, or a document of millions of elements or attributes; and what the product itself
// writes at its largest. Through the real library.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <thread>

#include "base/streams/YFile.h"
#include "base/streams/YZLibStream.h"
#include "base/text/XmlBudget.h"
#include "host/HostTest.h"
#include "host/windows/Desk.h"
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

std::string Repeat(const std::string& text, std::int64_t count) {
    std::string repeated;
    repeated.reserve(text.size() * count);
    while (count-- > 0) repeated += text;
    return repeated;
}

constexpr char kHead[] = R"(<?xml version="1.0" encoding="utf-8"?><settings>)";
constexpr std::int64_t kBombBytes = std::int64_t{63} << 20;
constexpr std::size_t kLeeway = std::size_t{100} << 20;

const std::vector<Bomb>& Bombs() {
    static const std::vector<Bomb> bombs = [] {
        std::vector<Bomb> made;
        // Which the library would hold as 400 MB of text and more.
        made.push_back({"one attribute of 200 million characters",
                        AsBytes(DeflatedRun(R"(<?xml version="1.0" encoding="utf-8"?><settings parametergain=")",
                                            200'000'000, R"("/>)", '1')),
                        std::size_t{YZLibStream::kMaxInflatedSize}});
        const std::int64_t elements = (kBombBytes - std::ssize(kHead)) / 4;
        made.push_back({"63 MB of empty elements, compressed",
                        AsBytes(DeflatedRepeats(kHead, "<a/>", elements, "</settings>")), kLeeway});
        std::string plain = kHead;
        plain.reserve(kBombBytes + 16);
        for (std::int64_t element = 0; element < elements; ++element) plain += "<a/>";
        plain += "</settings>";
        made.push_back({"63 MB of empty elements", AsBytes(plain), plain.size() + kLeeway});

        constexpr char kOpening[] = R"(<?xml version="1.0" encoding="utf-8"?><settings)";
        const std::int64_t attributes = (kBombBytes - std::ssize(kOpening)) / 5;
        made.push_back({"63 MB of empty attributes, compressed",
                        AsBytes(DeflatedRepeats(kOpening, R"( a="")", attributes, "/>")), kLeeway});
        plain = kOpening;
        for (std::int64_t attribute = 0; attribute < attributes; ++attribute) plain += R"( a="")";
        plain += "/>";
        made.push_back({"63 MB of empty attributes", AsBytes(plain), plain.size() + kLeeway});

        // Of a few kilobytes each, which the library held at 200 to 450 MB once taken.
        const std::pair<const char*, std::string> shapes[] = {
            {"1,999,990 empty attributes of one element", std::string(kOpening) + Repeat(R"( a="")", 1'999'990) + "/>"},
            {"499,000 elements of 4 attributes",
             kHead + Repeat(R"(<a b="" c="" d="" e=""/>)", 499'000) + "</settings>"},
            {"one text of 60 million characters", kHead + std::string(60'000'000, 'x') + "</settings>"},
            {"one value of 60 million characters",
             std::string(kOpening) + " a=\"" + std::string(60'000'000, 'x') + "\"/>"},
            {"63 MB of &amp;", kHead + Repeat("&amp;", kBombBytes / 5) + "</settings>"},
            {"63 MB of comments", kHead + Repeat("<!---->", kBombBytes / 7) + "</settings>"},
            {"63 MB of line feeds", kHead + std::string(kBombBytes, '\n') + "</settings>"},
        };
        for (const auto& [name, document] : shapes) {
            made.push_back({name, AsBytes(Deflated(document)), kLeeway});
            made.push_back({name, AsBytes(document), document.size() + kLeeway});
        }
        // The host's stream holds a copy of the block, and VST 3 copies it again as it reads it, but stops once what
        // it has read is past the budget: a whole copy that grew as it was read would pass the allowance.
        plain = kHead + std::string(std::size_t{150} << 20, '\n');
        made.push_back({"150 MB of line feeds, not copied whole", AsBytes(plain), plain.size() + kLeeway});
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

// A curve of far more points than a pen leaves, whose short form reads within the budget of a document, but not the
// form that the product writes. The host may ask for the state on any thread, so its call returns at once, without a
// state, and the user hears of it once, from the instance's timer, when this thread next runs its messages.
TEST_P(InflatingState, ThatWouldNotLoadAgainIsRefusedAtOnceAndTheUserIsToldOnce) {
    std::string curve = "<graph>";
    for (int point = 0; point < 280'000; ++point) {
        char text[32];
        std::snprintf(text, sizeof text, R"(<Point x="%.7f"/>)", 1.4 + point * 2e-6);
        curve += text;
    }
    curve += "</graph>";
    Load(R"(parametergain="1")", curve);
    EXPECT_ANY_THROW(plugin->SaveState());
    EXPECT_ANY_THROW(plugin->SaveState());
    EXPECT_FALSE(FindPluginWindow(L"Error")) << "Nothing shows before this thread runs its messages.";
    AsTheUser([] {
        WaitForWindow(L"Error");
        DismissPopups();
        WaitForWindowToClose(L"Error");
        Pause(300);  // Ten turns of the timer.
        EXPECT_FALSE(FindPluginWindow(L"Error")) << "The user was told twice.";
    });
}

/// A preset trigger's step, which the instance's timer carries out on this thread.
class PresetsFile : public HostTest {
protected:
    PresetsFile() { plugin->Start(kRate, 512); }

    /// Steps on and runs this thread's messages until `done`, or for `ticks` turns of the plug-in's timer.
    void StepToNextPreset(const std::function<bool()>& done, int ticks = std::numeric_limits<int>::max()) {
        // A step is the trigger's rise.
        const int trigger = plugin->FindParameter("Preset trigger - next");
        plugin->SetParameter(trigger, 0);
        PlayOneBlock();
        plugin->SetParameter(trigger, 1);
        PlayOneBlock();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && ticks > 0 && std::chrono::steady_clock::now() < end) {
            MSG message;
            if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
                continue;
            }
            ticks -= message.message == WM_TIMER && !message.hwnd;  // The host sets no timer without a window.
            DispatchMessageW(&message);
        }
    }

    const int gain = plugin->FindParameter("Gain");
};
TEST_BOTH_INTERFACES(PresetsFile);

// Each preset with a curve of 30 points, as an older version left them, before it compressed presets.
TEST_P(PresetsFile, OfThousandsOfPresetsStillLoads) {
    WritePresets(5000);
    ASSERT_NE(plugin->ParameterText(gain), "+6.00 dB");
    StepToNextPreset([&] { return plugin->ParameterText(gain) == "+6.00 dB"; });
    EXPECT_EQ(plugin->ParameterText(gain), "+6.00 dB");
}

// As the plug-in writes them, compressed: each preset one token of about 98,000 hexadecimal digits, which the reader
// holds whole. Every other preset turns the gain to +6 dB, the others to +3 dB, so each step shows.
TEST_P(PresetsFile, OfAThousandPresetsWithCurvesOf8000PointsSteps) {
    constexpr int kPresets = 1000;
    const auto compressed = [](int gain) {
        std::string preset = R"(<?xml version="1.0" encoding="utf-8"?><preset name="Long" parametergain=")" +
                             std::to_string(gain) + R"("><graph>)";
        constexpr int kPoints = 8000;
        for (int point = 0; point < kPoints; ++point) {
            const double x = 1.30103 + 3.0 * point / kPoints, y = 0.9 * std::sin(point * 0.01 + gain);
            preset += "<Point x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                      R"(" c="0.25" SmoothX1="0.3" Type="Smooth 1"/>)";
        }
        std::string hex;
        for (const unsigned char byte : Deflated(preset + "</graph></preset>\n"))
            hex += {"0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 15]};
        return hex;
    };
    const std::string hex[] = {compressed(3), compressed(6)};
    const std::filesystem::path folder(YFile::GetSystemPath(SystemPath::UserData).View());
    std::filesystem::create_directories(folder);
    {
        std::ofstream file(folder / "Ondrimapresets.xml", std::ios::binary);
        file << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Ondrimapresets>\n";
        for (int preset = 0; preset < kPresets; ++preset)
            file << "\t<preset compressed=\"1\" name=\"Preset " << preset << "\">\n\t\t" << hex[preset % 2]
                 << "\n\t</preset>\n";
        file << "</Ondrimapresets>\n";
    }
    const auto bytes = std::filesystem::file_size(folder / "Ondrimapresets.xml");
    ASSERT_GT(bytes, std::uintmax_t{kPresets} * 96'000);

    for (const char* wanted : {"+6.00 dB", "+3.00 dB", "+6.00 dB"}) {
        const auto start = std::chrono::steady_clock::now();
        StepToNextPreset([&] { return plugin->ParameterText(gain) == wanted; });
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(plugin->ParameterText(gain), wanted);
        std::cout << (GetParam() == Interface::Vst2 ? "VST 2.4" : "VST 3") << ", " << kPresets << " presets of "
                  << hex[0].size() << " and " << hex[1].size() << " digits, " << bytes << " bytes: a step to " << wanted
                  << " in " << took.count() << " s\n";
    }
    WritePresets(0);
}

TEST_P(PresetsFile, OfMillionsOfElementsIsRefusedWithLittleMemoryAndLeftAsItWas) {
    const std::filesystem::path folder(YFile::GetSystemPath(SystemPath::UserData).View());
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "Ondrimapresets.xml";
    std::string bomb = R"(<?xml version="1.0" encoding="utf-8"?><presets>)";
    for (int preset = 0; preset < 3; ++preset) bomb += R"(<preset name="a" parametergain="6"/>)";
    for (std::int64_t element = 0; element < kBombBytes / 4; ++element) bomb += "<a/>";
    std::ofstream(path, std::ios::binary) << bomb << "</presets>";
    const std::string before = plugin->ParameterText(gain);

    constexpr int kTicks = 5;  // The step is carried out at the first.
    const auto start = std::chrono::steady_clock::now();
    const std::size_t growth = GrowthDuring([&] { StepToNextPreset([] { return false; }, kTicks); });
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // A presets file may build as much as a collection of tens of thousands of presets does.
    EXPECT_LT(growth, std::size_t{kMaxPresetsFileCost} + kLeeway);
    std::cout << (GetParam() == Interface::Vst2 ? "VST 2.4" : "VST 3") << ", a presets file of " << bomb.size()
              << " bytes of empty elements: " << kTicks << " ticks in " << took.count()
              << " s, the peak working set grown by " << (growth >> 20) << " MB\n";

    EXPECT_EQ(plugin->ParameterText(gain), before);
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(file), {}) == bomb + "</presets>");
}

}  // namespace
}  // namespace ondrima
