// The whole editor at its default size, in the real skin, off screen. A full repaint has 8 ms, and opening 300 ms.

#include <benchmark/benchmark.h>

#include <cmath>

#include "base/core/YLocker.h"
#include "editor/analyzer/SpectrumGraph.h"
#include "support/common/Signals.h"
#include "support/editor/OffScreenEditor.h"

namespace ondrima {
namespace {

/// A curve drawn by hand, over the analyzer's picture of noise.
struct EditorInUse : OffScreenEditor {
    EditorInUse() {
        equalizer.GetAnalyzer().settings.enabled = true;
        plugin.InitProcessing();
        Press(Graph(), GraphPoint(30, 0));
        for (int step = 1; step < 90; ++step)
            MoveTo(Graph(), GraphPoint(30 * std::exp2(step / 10.0), 0.6 * std::sin(step / 7.0)));
        Release();
        host.Play({Noise(48000), Noise(48000, 2)}, 512);
    }
};

/// Four tones of a fifth of full scale at those frequencies, a second long.
std::vector<float> Chord(std::array<double, 4> hertz) {
    std::vector<float> sum(static_cast<std::size_t>(HostedInstance::kSampleRate));
    for (const double frequency : hertz) {
        const std::vector<float> tone = Sine(sum.size(), frequency / HostedInstance::kSampleRate, 0.2);
        for (std::size_t index = 0; index < sum.size(); ++index) sum[index] += tone[index];
    }
    return sum;
}

/// A curve of 2000 points with their handles showing, over both channels of the analyzer, each of which has four peaks
/// that are labelled or not.
struct EditorWithManyPoints : OffScreenEditor {
    explicit EditorWithManyPoints(bool peakLabels) {
        YSpectralAnalyzerAdvanced& analyzer = equalizer.GetAnalyzer();
        analyzer.settings.enabled = true;
        analyzer.settings.channelMode = YSpectralAnalyzerChannelMode::LeftAndRight;
        analyzer.settings.Graph(AnalyzerGraph::Average).peaks = peakLabels;
        analyzer.Reinitialize(true);
        plugin.InitProcessing();
        {
            const YLocker locker(&equalizer.GetSynchronizer());
            YEnvelope& curve = equalizer.GetCurve();
            curve.points.clear();
            for (int index = 0; index < kPoints; ++index)
                curve.points.push_back({.x = curve.minX + (curve.maxX - curve.minX) * index / (kPoints - 1),
                                        .y = 0.5 * std::sin(index / 40.0)});
            curve.NormalizePoints();
            curve.drawingMode = 0;
        }
        equalizer.OnCurveChanged();
        host.Play({Chord({300, 400, 520, 700}), Chord({3000, 4000, 5000, 6500})}, 512);
    }

    /// Of both channels, as the last painting laid them out.
    int CountPeakLabels() const {
        int count = 0;
        for (const YGraph* graph : Graph().GetGraphs())
            if (const auto* spectrum = dynamic_cast<const SpectrumGraph*>(graph))
                count += static_cast<int>(spectrum->GetPeakLabels().size());
        return count;
    }

    static constexpr int kPoints = 2000;
};

void Repaint(benchmark::State& state, YControl& control) {
    for (auto _ : state) {
        control.Invalidate();
        control.UpdateNow();
    }
    state.counters["width"] = control.GetSize().width;
    state.counters["height"] = control.GetSize().height;
}

void FullRepaint(benchmark::State& state) {
    EditorInUse editor;
    Repaint(state, editor.Editor());
}

/// What the analyzer asks for at every tick.
void GraphRepaint(benchmark::State& state) {
    EditorInUse editor;
    Repaint(state, editor.Graph());
}

/// The same with all nine curves and the sonogram, which moves on by two rows at every tick.
void BusiestGraphRepaint(benchmark::State& state) {
    EditorInUse editor;
    YSpectralAnalyzerAdvanced& analyzer = editor.equalizer.GetAnalyzer();
    for (AnalyzerGraphSettings& graph : analyzer.settings.graphs) graph.enabled = graph.fill = graph.peaks = true;
    analyzer.settings.comparison.enabled = analyzer.settings.sonogramEnabled = true;
    analyzer.settings.Graph(AnalyzerGraph::Average).showColorValuesFill = true;
    analyzer.settings.channelMode = YSpectralAnalyzerChannelMode::LeftAndRight;
    analyzer.Reinitialize(true);

    const std::vector<float> noise = Noise(2048);
    const float* const channels[]{noise.data(), noise.data()};
    for (auto _ : state) {
        state.PauseTiming();
        analyzer.FeedInput(channels, static_cast<int>(noise.size()));
        state.ResumeTiming();
        editor.Graph().RepaintNow();
    }
}

/// The labels must cost next to nothing beside the handles of a busy curve, which they keep clear of.
void ManyPointsRepaint(benchmark::State& state) {
    EditorWithManyPoints editor(state.range(0) != 0);
    Repaint(state, editor.Editor());
    state.counters["labels"] = editor.CountPeakLabels();
}

/// The first editor of a process, which also loads the skin, up to the end of its first painting.
void FirstOpening(benchmark::State& state) {
    for (auto _ : state) const OffScreenEditor editor;
}

void AnotherInstancesOpening(benchmark::State& state) {
    OffScreenEditor first;
    for (auto _ : state) {
        HostedInstance another(first.port);
        another.OpenEditor();
        first.Settle();
    }
}

BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(GraphRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BusiestGraphRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(ManyPointsRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(AnotherInstancesOpening)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ondrima
