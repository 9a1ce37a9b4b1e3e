// The whole editor at its default size, in the real skin, off screen. A full repaint has 8 ms, and opening 300 ms.

#include <benchmark/benchmark.h>

#include <cmath>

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
BENCHMARK(FirstOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(AnotherInstancesOpening)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ondrima
