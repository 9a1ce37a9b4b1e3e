// What a damaged file or another plug-in can send: samples that are no number, or far beyond any audio.

#include <limits>

#include "host/HostTest.h"

namespace ondrima {
namespace {

using host::Channel;

constexpr float kLargest = std::numeric_limits<float>::max();
constexpr char kBoost[] = R"(<graph><Point x="1.30102999566" y="0.5"/><Point x="4.30102999566" y="0.5"/></graph>)";

/// Low, and Extreme, whose long frames spread one broken sample the furthest; each processed and bypassed.
std::string EachSetting(int round) {
    return std::string(round % 2 ? R"(parameterqualityEnum="Extreme")" : R"(parameterqualityEnum="Low")") +
           (round / 2 ? R"( Bypass="1")" : "") + R"( parameterRange="64" parametergain="24")";
}

bool IsFinite(const Signal& signal) {
    for (const Channel& channel : signal)
        if (!std::ranges::all_of(channel, [](float sample) { return std::isfinite(sample); })) return false;
    return true;
}

class BrokenInput : public HostTest {
protected:
    /// Played through a new instance, in blocks of 512, or in place.
    Signal PlayAfresh(const std::string& setting, const Signal& input, bool inPlace = false) {
        plugin = installation.Create(GetParam());
        Load(setting, kBoost);
        return host::Play(*plugin, input, {.inPlace = inPlace});
    }
};
TEST_BOTH_INTERFACES(BrokenInput);

TEST_P(BrokenInput, ASampleThatIsNoNumberIsSilence) {
    const Signal clean = host::MakeNoise(2, 3 * 8192 + 4000);
    Signal broken = clean, silenced = clean;
    for (const auto& [channel, frame, sample] :
         {std::tuple{0, 100, NAN}, {1, 101, -NAN}, {0, 5000, INFINITY}, {1, 9000, -INFINITY}, {0, 9001, NAN}}) {
        broken[channel][frame] = sample;
        silenced[channel][frame] = 0;
    }
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(EachSetting(round));
        const Signal heard = PlayAfresh(EachSetting(round), broken, round == 1 || round == 2);
        EXPECT_TRUE(IsFinite(heard));
        EXPECT_TRUE(heard == PlayAfresh(EachSetting(round), silenced, round == 1 || round == 2));
    }
}

TEST_P(BrokenInput, SamplesBeyondAnyAudioLeaveTheOutputFinite) {
    Signal input = host::MakeNoise(2, 3 * 8192 + 4000);
    for (const auto& [channel, frame, sample] :
         {std::tuple{0, 100, 4.28e37f}, {1, 100, -kLargest}, {0, 7000, kLargest}})
        input[channel][frame] = sample;
    std::fill_n(input[1].begin() + 12000, 600, 1e30f);
    for (int round = 0; round < 4; ++round) EXPECT_TRUE(IsFinite(PlayAfresh(EachSetting(round), input))) << round;
}

TEST_P(BrokenInput, LoudAudioPassesBypassUntouched) {
    Signal loud = host::MakeNoise(2, 3000);
    for (Channel& channel : loud)
        for (float& sample : channel) sample *= 3000;  // About 50 dB over full scale.
    Load(R"(Bypass="1")");
    EXPECT_TRUE(host::Render(*plugin, loud) == loud);
}

}  // namespace
}  // namespace ondrima
