#include <gtest/gtest.h>

#include <random>

#include "audio/effect/EqualizerInterface.h"
#include "audio/effect/YGraphicalEqualizerAudioEffectPlugin.h"
#include "audio/plugin/YAudioEffectPluginToAudioPluginAdapter.h"
#include "support/audio/FakeHost.h"
#include "support/common/TestModule.h"

namespace ondrima {
namespace {

/// Two to seven points in order, all but the ends so close together as those of a drawn line.
std::vector<YEnvelope::Point> DrawnPoints(const YEnvelope& curve, std::mt19937& random) {
    const auto unit = [&] { return random() % 1000 / 1000.0; };
    std::vector<YEnvelope::Point> points{{.x = curve.minX}};
    double x = curve.minX + 2.5 * unit();
    for (int count = random() % 6; count > 0; --count) points.push_back({.x = x += 0.005 + 0.02 * unit(), .y = unit()});
    points.push_back({.x = curve.maxX});
    return points;
}

// The first points are parameters, so the block after an edit moves them back and then ramps them, though they may no
// longer be the same points.
TEST(CurveRamp, LeavesTheCurveAsTheUserEditedIt) {
    const TestModule module;
    YAudioEffectPluginToAudioPluginAdapter plugin;
    plugin.Initialize("Equalizer", "Maker", YGraphicalEqualizerAudioEffectPluginInterface, {});
    plugin.InitProcessing();
    FakeHost host(plugin);
    auto& effect = static_cast<YGraphicalEqualizerAudioEffectPlugin&>(*plugin.GetEffect());
    YEnvelope& curve = effect.GetCurve();

    std::mt19937 random;
    for (int edit = 0; edit < 300; ++edit) {
        const std::vector<YEnvelope::Point> edited = curve.points = DrawnPoints(curve, random);
        effect.OnCurveEdited();
        const int frames = 64 << edit % 4;
        host.Play(Channels(2, std::vector<float>(frames)), frames);

        ASSERT_EQ(curve.points.size(), edited.size()) << edit;
        for (std::size_t point = 0; point < edited.size(); ++point) {
            ASSERT_NEAR(curve.points[point].x, edited[point].x, 1e-9) << edit;
            ASSERT_NEAR(curve.points[point].y, edited[point].y, 1e-9) << edit;
        }
    }
}

}  // namespace
}  // namespace ondrima
