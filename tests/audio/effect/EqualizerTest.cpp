/*
 * Tests the graphical equalizer effect from its audio up to its saved state and its plug-in
 * commands. A fixture owns the effect and offers short ways to draw a curve, set parameters, start
 * and process, with a separate model giving the expected audio. Parameters are set first and reach
 * the processing when the effect is started or told of the change, and curve edits need their own
 * notice. The remaining tests deal with allocation, the analyzer and its view, and loading and
 * saving.
 */
#include <gtest/gtest.h>

#include "audio/effect/EqualizerInterface.h"
#include "audio/effect/YGraphicalEqualizerAudioEffectPlugin.h"
#include "audio/plugin/ParameterTexts.h"
#include "audio/plugin/YPluginHost.h"
#include "base/core/YLocker.h"
#include "support/common/AllocationCounter.h"
#include "support/common/EqualizerModel.h"
#include "support/common/Signals.h"
#include "support/common/Throws.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

using Effect = YGraphicalEqualizerAudioEffectPlugin;

// Notes what the effect tells its view. The range starts at -1, so a test can tell that it was
// never shown.
struct RecordingView final : EqualizerView {
    void ShowRange(double decibels) override { range = decibels; }
    void Repaint() override { ++repaints; }

    double range = -1;
    int repaints = 0;
};

class Equalizer : public testing::Test {
protected:
    /// Straight lines, of which one is nearly a step.
    static constexpr std::array<CurvePoint, 5> kCorners{
        {{1.5, 0.4}, {2.5, -0.6}, {3.3, 0.5}, {3.305, -0.5}, {4.2, 0.1}}};

    static double Zigzag(double x) {
        x = std::clamp(x, kCorners.front().x, kCorners.back().x);
        // The search starts at the second corner so that to[-1] exists, and the clamp above makes
        // sure that a corner is found. For x = 2 it stops at 2.5, halfway along the line from 0.4
        // to -0.6, which gives -0.1.
        const CurvePoint* to =
            std::ranges::find_if(&kCorners[1], kCorners.end(), [=](CurvePoint p) { return p.x >= x; });
        return std::lerp(to[-1].y, to->y, (x - to[-1].x) / (to->x - to[-1].x));
    }

    void DrawZigzag() {
        curve.points.clear();
        for (const CurvePoint corner : kCorners) curve.points.push_back({.x = corner.x, .y = corner.y});
        effect.OnCurveEdited();
    }

    // Writes both forms of the value, so the caller need not know whether the parameter is a
    // number or a choice. As an index 1.5 becomes 1. The effect is not told; that is left to Start
    // or to the test.
    void Set(Effect::Parameter parameter, double value) {
        effect.GetParameter(parameter).real.value = value;
        effect.GetParameter(parameter).choice.index = static_cast<int>(value);
    }

    // The format comes first, then the notice of the parameters, and then their values are
    // committed, so processing begins with the values that were set and not with a ramp towards
    // them.
    void Start(double rate = 44100, int channels = 1) {
        effect.SetProcessingFormat(channels, rate);
        effect.OnParametersChanged();
        effect.CommitParameterValues();
    }

    void ProcessBlock(std::span<float> block) {
        float* const samples = block.data();
        effect.Process({}, &samples, &samples, static_cast<int>(block.size()));
    }

    // The result has the length of the input, so it begins with the latency and lacks as much at
    // the end. Nothing is reset here, and a second call carries on from the first.
    std::vector<float> Process(std::vector<float> signal) {
        InUnevenBlocks(signal, 3000, [&](std::span<float> block) { ProcessBlock(block); });
        return signal;
    }

    void Load(std::string_view document) {
        YXmlItem element = ParseXmlText(document);
        effect.LoadState(element);
    }

    static YXmlItem Saved(Effect& source) {
        YXmlItem element(u"e");
        source.SaveState(element);
        return element;
    }

    Effect effect;
    // These two refer into the effect and so have to be declared after it.
    YEnvelope& curve = effect.GetCurve();
    YSpectralAnalyzerAdvanced& analyzer = effect.GetAnalyzer();
    RecordingView view;
};

TEST_F(Equalizer, MatchesItsFormulasToBetterThanMinus100Decibels) {
    struct Case {
        int quality, latency;
        double phase, rate;
    };
    DrawZigzag();
    Set(Effect::Gain, -3);
    // The last two rates put the first processed bin below 20 Hz, and at 0 Hz.
    for (const Case& c :
         {Case{0, 2048, 0, 44100}, Case{1, 4096, 1, 44100}, Case{2, 8192, 0, 44100}, Case{3, 8192, 2, 44100},
          Case{4, 8192, 1, 44100}, Case{2, 8192, 1, 48000}, Case{0, 2048, 1, 96000}}) {
        Set(Effect::Quality, c.quality);
        Set(Effect::Phase, c.phase);
        Start(c.rate);
        EXPECT_EQ(effect.GetLatency(), c.latency);

        // Twice the latency and some more lets whole frames come out after the initial delay. The
        // same effect runs through the cases in turn, so Start must also leave no trace of the
        // case before.
        const std::vector<float> noise = Noise(2 * c.latency + 500);
        const EqualizerModel model{Zigzag, c.rate, c.quality, 24, c.phase, -3};
        const std::vector<float> expected = model.Process(noise);
        EXPECT_LT(LargestDifference(Process(noise), expected), 1e-5 * RootMeanSquare(expected)) << c.quality << c.rate;
    }
}

TEST_F(Equalizer, EachOfEightChannelsIsOnlyDelayedByAFlatCurve) {
    constexpr int kLength = 8192, kLatency = 2048;
    Set(Effect::Quality, 0);
    Set(Effect::Phase, 1);
    Start(44100, 8);
    // The channels lie one after another in a single buffer, with channel 1 beginning at index
    // 8192. Their noise differs, so a channel that was mixed up with another would show.
    std::vector<float> input = Noise(8 * kLength), output(input.size());
    std::array<float*, 8> inputs, outputs;
    for (int channel = 0; channel < 8; ++channel) {
        inputs[channel] = &input[channel * kLength];
        outputs[channel] = &output[channel * kLength];
    }
    effect.Process({}, inputs.data(), outputs.data(), kLength);
    for (int channel = 0; channel < 8; ++channel) {
        std::vector<float> expected(kLength);
        std::copy_n(inputs[channel], kLength - kLatency, expected.begin() + kLatency);
        EXPECT_LT(LargestDifference({outputs[channel], kLength}, expected), 2e-6) << channel;
    }
}

TEST_F(Equalizer, AFrameTakesTheCurveAsItIsWhenTheFrameIsComplete) {
    Set(Effect::Quality, 0);
    Set(Effect::Range, 20);
    Start();
    // The range is 20 dB, so a level of 1 means a gain of 10 and a level of -1 a gain of 0.1. The
    // change has to be fired for the effect to see the moved points.
    const auto level = [&](double y) {
        for (YEnvelope::Point& point : curve.points) point.y = y;
        effect.GetShape().OnChange.Fire();
    };
    std::vector<float> signal = Sine(4096, 0.25);
    level(-1);
    // One sample short of a frame of 2048, so the level of -1 set above is replaced before a frame
    // can use it and is not heard.
    ProcessBlock(std::span(signal).first(2047));
    level(1);
    ProcessBlock(std::span(signal).subspan(2047, 1));
    level(0);
    ProcessBlock(std::span(signal).subspan(2048));
    // The frame that the lone sample completes has a gain of 10 and peaks here. The next has a gain of 1, and peaks at
    // the end.
    EXPECT_NEAR(signal[2048 + 1025], 10, 1e-2);
    EXPECT_NEAR(signal[2048 + 2045], 1, 1e-2);
}

TEST_F(Equalizer, AnOvershootingCurveStillGivesFiniteAudio) {
    using enum YEnvelope::PointType;
    // Two points 2e-8 apart with a full swing between them make the smooth segment extremely
    // steep. Range and gain are set high to bring an overflow nearer.
    curve.points = {{.x = 2, .y = -1}, {.x = 2 + 2e-8, .y = 1, .type = Smooth1}, {.x = 4, .y = 0}};
    Set(Effect::Range, 64);
    Set(Effect::Phase, 2);
    Set(Effect::Gain, 24);
    Start();
    // One infinite or NaN sample makes the whole mean square not finite, so this checks the entire
    // output.
    EXPECT_TRUE(std::isfinite(RootMeanSquare(Process(Noise(20000)))));
}

TEST_F(Equalizer, RatesWithoutABinAt20HzAndNoRateAtAllDoNoHarm) {
    DrawZigzag();
    Start(0);
    EXPECT_EQ(effect.GetLatency(), 1024);
    // Without a rate the drawn curve has no effect, and a constant passes at its own level.
    EXPECT_NEAR(Process(std::vector(4096, 1.0f)).back(), 1, 1e-3);
    Start(30);
    // At a rate of 30 Hz the spectrum ends at 15 Hz, so the value of the first corner holds: 0.4
    // of the 24 dB range is 9.6 dB, a factor of about 3.02.
    EXPECT_NEAR(Process(std::vector(20000, 1.0f)).back(), std::pow(10, 0.4 * 24 / 20), 1e-3);
}

TEST_F(Equalizer, NeitherBlocksNorAutomationAllocate) {
    analyzer.settings.enabled = true;
    effect.SetView(&view);
    Start();
    // The start, the new curve and the noise may allocate, so they come before the counted part.
    DrawZigzag();
    std::vector<float> block = Noise(9000);
    const auto play = [&] {
        // The order jumps between small and large qualities, so room for the largest must be there
        // before the first change.
        for (const int quality : {0, 3, 1, 2}) {
            Set(Effect::Quality, quality);
            Set(Effect::Phase, quality % 2);
            Set(Effect::Gain, quality);
            curve.points[1].smoothX1 = 0.2 * quality;
            effect.OnParameterChange(-1);
            effect.GetShape().OnChange.Fire();
            ProcessBlock(block);
        }
    };
    EXPECT_EQ(CountAllocations(play), 0);
}

// The editor adds points under the synchronizer, and its notice follows later. A ramp of Range on the audio thread
// meanwhile has the response worked out again, and there is no room yet for the curve as it has grown.
TEST_F(Equalizer, ACurveThatOutgrewItsRoomSoundsAsBeforeUntilTheEditorsNoticeMakesRoomForIt) {
    const auto wavy = [&](int count, double shape) {
        std::vector<YEnvelope::Point> points(count);
        for (int step = 0; step < count; ++step)
            points[step] = {.x = std::lerp(curve.minX, curve.maxX, step / (count - 1.0)),
                            .y = 0.9 * std::sin(step * 0.01 * shape)};
        return points;
    };
    const auto play = [](Effect& equalizer, std::vector<float> signal) {
        for (std::size_t done = 0; done < signal.size(); done += 1000) {
            float* const block = &signal[done];
            equalizer.Process({}, &block, &block, 1000);
        }
        return signal;
    };
    // The same noise through the curve from before, and through the grown one from the start.
    Effect old, grown;
    // The effect and its two controls start alike except for the curve and hear the same noise
    // first, so their histories match when the curve grows.
    for (const auto& [equalizer, points] :
         {std::pair{&effect, wavy(2000, 1)}, {&old, wavy(2000, 1)}, {&grown, wavy(8000, 2)}}) {
        equalizer->GetCurve().points = points;
        equalizer->OnCurveEdited();
        equalizer->SetProcessingFormat(1, 44100);
        equalizer->OnParametersChanged();
        equalizer->CommitParameterValues();
    }
    const std::vector<float> before = Noise(30000), meanwhile = Noise(30000, 2), after = Noise(30000, 3);
    for (Effect* equalizer : {&effect, &old, &grown}) play(*equalizer, before);

    {
        // The points are replaced under the lock but OnCurveEdited is held back, which is the
        // moment the test is about.
        const YLocker locker(effect.GetSynchronizer());
        curve.points = wavy(8000, 2);
    }
    std::vector<float> heard = meanwhile;
    EXPECT_EQ(CountAllocations([&] {
                  // The blocks are run here and not through play, because play takes a copy of the
                  // signal and that copy would be counted as an allocation.
                  effect.OnParametersChanged();
                  for (std::size_t done = 0; done < heard.size(); done += 1000) {
                      float* const block = &heard[done];
                      effect.Process({}, &block, &block, 1000);
                  }
              }),
              0);
    EXPECT_EQ(heard, play(old, meanwhile)) << "The curve that there was room for";
    // Keeps the grown control in step, so that its history holds the same input when the curves
    // are compared.
    play(grown, meanwhile);

    effect.OnCurveEdited();
    // A frame is made of the input of the frame before too.
    const auto end = [](const std::vector<float>& signal) { return std::span(signal).last(8000); };
    const std::vector<float> heardAfter = play(effect, after), grownAfter = play(grown, after);
    EXPECT_LT(LargestDifference(end(heardAfter), end(grownAfter)), 1e-6) << "The curve as it has grown";
    // Makes sure that the two curves can be told apart, since otherwise the check above would
    // prove nothing. The temporary signal lives until the end of the statement, so the span into
    // it stays valid.
    EXPECT_GT(LargestDifference(end(heardAfter), end(play(old, after))), 0.01);
}

TEST_F(Equalizer, TheAnalyzerHearsOutputOrInputWhileThereIsAView) {
    const auto heard = [&] {
        Start();
        // The average would otherwise still contain the run before.
        analyzer.ClearAll();
        Process(Sine(30000, 0.125));
        return std::ranges::max(analyzer.GetSpectrum(0, AnalyzerGraph::Average));
    };
    Set(Effect::Gain, -20);
    analyzer.settings.enabled = true;
    EXPECT_LT(heard(), 1e-9);
    effect.SetView(&view);
    // The sine reads 0.5 at the input, so 0.05 is the output after -20 dB. Once pre is set the
    // reading returns to 0.5, and with the editor marked as closed the analyzer goes on hearing.
    EXPECT_NEAR(heard(), 0.05, 1e-4);
    analyzer.settings.pre = true;
    effect.GetInfo().ownContext.editorOpen = false;
    EXPECT_NEAR(heard(), 0.5, 1e-4);

    effect.ProcessingCommand(20000);
    // The command empties the spectrum without further audio. After that, turning off
    // enableWhenHidden stops the analyzer, as the editor is still closed.
    EXPECT_LT(std::ranges::max(analyzer.GetSpectrum(0, AnalyzerGraph::Average)), 1e-9);
    analyzer.settings.enableWhenHidden = false;
    EXPECT_LT(heard(), 1e-9);
}

TEST_F(Equalizer, TheViewFollowsTheRangeAndARunningAnalyzer) {
    effect.SetView(&view);
    effect.ProcessUpdate();
    EXPECT_EQ(view.repaints, 0);
    Load(R"(<e parameterRange="12"><Analyzer><Sonogram Enabled="1"/></Analyzer></e>)");
    effect.ProcessUpdate();
    EXPECT_EQ(view.range, 12);
    EXPECT_EQ(view.repaints, 1);

    effect.SetView(nullptr);
    // With the view taken away, neither a load nor an update may reach it, so its last values
    // stay.
    Load("<e/>");
    effect.ProcessUpdate();
    EXPECT_EQ(view.range, 12);
    EXPECT_EQ(view.repaints, 1);
}

TEST_F(Equalizer, AFreshStateIsFlatWithTheAnalyzerOff) {
    const YXmlItem state = Saved(effect);
    // The keys and values are those of the saved text, mixed case included, and the choice is
    // stored by its name. A changed default or key shows up here.
    for (const auto& [key, value] : {std::pair{u"parameterRange", u"24"},
                                     {u"parametergain", u"0"},
                                     {u"parameterphase", u"0"},
                                     {u"parameterqualityEnum", u"High"}})
        EXPECT_EQ(state.GetAttributeDefault(key), value);
    EXPECT_EQ(state.GetRequiredSubItem("Areas").GetSubItemCount(), 0);
    const YXmlItem &graph = state.GetRequiredSubItem("graph"), &settings = state.GetRequiredSubItem("Analyzer");
    EXPECT_EQ(graph.GetSubItemCount(), 2);
    EXPECT_EQ(graph.GetAttributeDefault("DrawingMode"), u"1");
    EXPECT_FALSE(graph.FindAttribute("MinX"));
    EXPECT_EQ(settings.GetAttributeDefault("Enabled"), u"0");
    EXPECT_EQ(settings.GetAttributeDefault("Alpha"), u"0.5");
    EXPECT_EQ(settings.GetRequiredSubItem("Processor0").GetAttributeDefault("OverrideColor"), u"1");
}

TEST_F(Equalizer, ALoadedStateSoundsAndSavesAsItsSource) {
    DrawZigzag();
    Set(Effect::Quality, 0);
    Set(Effect::Phase, 1.5);
    Set(Effect::Gain, 6);
    effect.GetAreas().items.emplace_back().name = u"Kick";
    analyzer.settings.slope = 4.5;
    Start();
    // Saved before any audio runs, and the expected sound is taken straight after Start, from an
    // empty history.
    YXmlItem state = Saved(effect);
    const std::vector<float> expected = Process(Noise(6000));

    // An empty element resets the curve and the areas, so what comes back afterwards has to come
    // from the state.
    Load("<e/>");
    EXPECT_TRUE(curve.HasOnlyPointsAt(0) && effect.GetAreas().items.empty());
    effect.LoadState(state);
    // There is no Start in between: loading must itself pass on the parameters and leave no
    // earlier audio behind, or the samples would not be equal.
    EXPECT_EQ(Process(Noise(6000)), expected);
    EXPECT_EQ(ToXmlText(Saved(effect)), ToXmlText(state));
    EXPECT_EQ(FloatParameterText(effect.GetParameter(Effect::Phase), 1.5), u"150.0%");
}

TEST_F(Equalizer, ACurveOfOnePointLoadsAsTheFlatLine) {
    // Copied before drawing, because curve refers to the live envelope that the next lines change.
    const YEnvelope flat = curve;
    DrawZigzag();
    Load(R"(<e><graph><Point x="2" y="1"/></graph></e>)");
    EXPECT_EQ(curve, flat);
}

TEST(EqualizerInterface, LoadsAsAnEffectAndAnswersItsCommands) {
    std::unique_ptr<YAudioEffectPluginHost> host;
    YAudioEffectPluginHost::LoadPlugin(u"Equalizer", YGraphicalEqualizerAudioEffectPluginInterface, host);
    ASSERT_TRUE(host);
    EXPECT_EQ(host->GetInfo().parameters.size(), 4u);
    // Before a format is set the latency is the same 1024 as at a rate of 0. The default quality
    // gives 8192 once the rate is known.
    EXPECT_EQ(host->Send(EffectCommand::GetLatency), 1024);
    EXPECT_EQ(host->Send(EffectCommand::ProcessingQuery), 1);

    // The rate is passed by address, so the variable has to outlive the call to Send.
    double rate = 48000;
    host->Send(EffectCommand::SetProcessingFormat,
               YCommandArguments(YCallbackArgument::Integer(2), YCallbackArgument::Borrowed(&rate)));
    EXPECT_EQ(host->Send(EffectCommand::GetLatency), 8192);
    EXPECT_EQ(host->GetTailSize(), 0);
}

}  // namespace
}  // namespace ondrima
