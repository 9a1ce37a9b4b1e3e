/*
 * Puts the analyzer's settings into effect, feeds audio to two channels and hands out their
 * spectra. Reinitialize takes a snapshot of the settings as a layout, sets up the engine and the
 * channels from it, and then publishes atomic copies that the feeding side reads without the
 * analyzer's lock. Input goes to one or both channels by channel mode, and channel 0 reports back
 * when a sonogram frame is due. Until the first Reinitialize, and while no editor is attached,
 * input is dropped.
 */
#include "audio/analyzer/YSpectralAnalyzerAdvanced.h"

#include <algorithm>
#include <new>
#include <numbers>

#include "audio/dsp/VectorKernels.h"
#include "audio/dsp/YEnvelopeComputer.h"
#include "base/text/YXmlStore.h"

namespace ondrima {
namespace {

constexpr int kSuperResolutionFFTSize = 2048;
// The mix is built piece by piece in an array on the stack, so any number of frames can be fed
// without allocating.
constexpr std::size_t kMixChunk = 512;
/// Leaves room for the steepest tilt, the highest gain and the sums of the smoothing.
constexpr float kLargestMagnitude = 1e20f;

}  // namespace

// Overlap and average length are left out, so changing them alone does not make two layouts
// differ. With the analyzer disabled no graph is set, whatever the graphs' own switches say.
YSpectralAnalyzerAdvanced::Layout YSpectralAnalyzerAdvanced::Layout::Of(const AnalyzerSettings& settings) {
    Layout layout{.superResolution = settings.superResolution,
                  .channelMode = settings.channelMode,
                  .enabled = settings.enabled,
                  .sonogram = settings.sonogramEnabled};
    // Super resolution overrides the chosen size. Otherwise a power of 12 gives 4096.
    layout.fftSize = layout.superResolution ? kSuperResolutionFFTSize : 1 << settings.fftSizePow.Get();
    for (int graph = 0; graph < kAnalyzerGraphCount; ++graph)
        layout.graphs[graph] = layout.enabled && settings.graphs[graph].enabled;
    return layout;
}

// Channel 0 alone gets the callback, so the sonogram shows that channel. The callback holds the
// address of this object, which therefore must stay where it is.
YSpectralAnalyzerAdvanced::YSpectralAnalyzerAdvanced()
    : channels{AnalysisChannel(engine, settings, [this] { CaptureSonogramFrame(); }),
               AnalysisChannel(engine, settings)} {}

void YSpectralAnalyzerAdvanced::Reinitialize(double inputRate, bool rebuildProcessors) {
    const YLocker locker(lock);
    SetUpChannels(inputRate, rebuildProcessors);
    // Taken from the layout and not from the settings, because a failed setup has blanked the
    // layout and must leave the analyzer off. The channels are ready by the time this turns true.
    running = layout.enabled || layout.sonogram;
    sonogramShown = layout.sonogram;
    channelModeInUse = layout.channelMode;
    if (!layout.sonogram) sonogram.ReleaseSonogram();
    UpdatePrefilter();
}

void YSpectralAnalyzerAdvanced::Reinitialize(bool rebuildProcessors) {
    const YLocker locker(lock);
    // The lock is taken a second time in there. Holding it out here keeps the rate from changing
    // between reading and using it.
    Reinitialize(engine.GetInputRate(), rebuildProcessors);
}

void YSpectralAnalyzerAdvanced::SetUpChannels(double inputRate, bool rebuildProcessors) {
    // An empty layout has a frame size of 0, which no real one has. So the first call, and the one
    // after a failure, finds a difference and builds the processors.
    const Layout previous = std::exchange(layout, Layout::Of(settings));
    // Held through the catch block too, so that no feeding thread meets a half-built channel.
    const YLocker firstLocker(channels[0].GetLock()), secondLocker(channels[1].GetLock());
    try {
        engine.Setup(inputRate, layout.fftSize, settings.windowType, settings.timeResolution.Get());
        if (rebuildProcessors || layout != previous) CreateBlockProcessors();
    } catch (const std::bad_alloc&) {
        // Both channels are released even if just one ran out of memory, so neither stays set up
        // for a layout that is gone.
        for (AnalysisChannel& channel : channels) channel.Release();
        layout = {};
    }
}

void YSpectralAnalyzerAdvanced::CreateBlockProcessors() {
    ProcessorSetup first{.averageLength = settings.averageLength.Get(),
                         .overlap = 1 << settings.overlapPow.Get(),
                         .superResolution = layout.superResolution,
                         .needed = layout.graphs};
    // Copied before the sonogram's needs are added, since channel 1 never supplies it. Outside
    // LeftAndRight the second setup asks for no graphs at all.
    const ProcessorSetup second = layout.channelMode == ChannelMode::LeftAndRight ? first : ProcessorSetup{};
    // The sonogram is drawn from the average even if that graph is hidden. The layout's own graphs
    // stay as they were, so IsShown does not report it.
    if (layout.sonogram) first.needed.set(static_cast<int>(AnalyzerGraph::Average));
    channels[0].CreateBlockProcessors(first);
    channels[1].CreateBlockProcessors(second);
}

void YSpectralAnalyzerAdvanced::UpdatePrefilter() {
    // No gain at all stands for a flat curve or an idle analyzer, and spares PostProcess the
    // multiplication.
    prefilterGain.reset();
    if (!running || settings.prefiltering.HasOnlyPointsAt(0)) return;

    // Below a rate of 40 kHz the points end short of the curve's 20 kHz, so each takes the curve at its own frequency.
    std::array<double, kDisplayPointCount> places, decibels;
    const PointGrid& points = engine.GetMainPoints();
    for (int point = 0; point < kDisplayPointCount; ++point) places[point] = std::log10(points.GetFrequency(point));
    YEnvelopeComputer(settings.prefiltering).GetValues(decibels, places);

    DisplaySpectrum& gain = prefilterGain.emplace();
    std::ranges::copy(decibels, gain.begin());
    // Turns decibels into the exponent of a gain, with the sign reversed: at depth 1, 6 dB on the
    // curve become exp(-0.69), or about 0.5. So the prefilter lowers what the curve raises.
    VectorScale(gain, static_cast<float>(-settings.depth.Get() * std::numbers::ln10 / 20));
    VectorExp(gain);
}

void YSpectralAnalyzerAdvanced::ClearAll() {
    // The sonogram keeps its rows.
    for (AnalysisChannel& channel : channels) channel.ResetChannelProcessors();
}

void YSpectralAnalyzerAdvanced::StoreSettings(YXmlStore store) {
    const YLocker locker(lock);
    settings.Store(store);
}

void YSpectralAnalyzerAdvanced::FeedInput(std::span<const float* const> buffers, int frames) {
    if (!AcceptsInput() || buffers.empty() || frames <= 0) return;
    const auto feed = [&](int channel, int buffer) {
        channels[channel].FeedChannel(std::span(buffers[buffer], frames));
    };
    // A single buffer is treated as Left in every mode, so buffer 1 is read only where there is
    // one. The mode is loaded once, and a change during the call waits for the next.
    switch (buffers.size() == 1 ? ChannelMode::Left : channelModeInUse.load()) {
        case ChannelMode::Left: return feed(0, 0);
        case ChannelMode::Right: return feed(0, 1);
        case ChannelMode::Mix: return FeedMix(buffers, frames);
        case ChannelMode::LeftAndRight: feed(0, 0); return feed(1, 1);
    }
}

void YSpectralAnalyzerAdvanced::FeedMix(std::span<const float* const> buffers, std::size_t frames) {
    std::array<float, kMixChunk> chunk;
    for (std::size_t done = 0; done < frames; done += chunk.size()) {
        // 1000 frames go through as 512 and 488.
        const std::span mix = std::span(chunk).first(std::min(chunk.size(), frames - done));
        std::copy_n(buffers.front() + done, mix.size(), mix.begin());
        for (const float* buffer : buffers.subspan(1)) VectorAdd(mix, {buffer + done, mix.size()});
        // Dividing by the number of buffers makes an average, so a signal that is the same in all
        // of them keeps its level.
        VectorScale(mix, 1.0f / buffers.size());
        channels[0].FeedChannel(mix);
    }
}

void YSpectralAnalyzerAdvanced::FeedSilence(int frames) {
    if (!AcceptsInput()) return;
    // Both channels get it in every mode. Outside LeftAndRight channel 1 has no graphs to gather.
    for (AnalysisChannel& channel : channels) channel.FeedChannelSilence(frames);
}

void YSpectralAnalyzerAdvanced::CaptureSonogramFrame() {
    // Asking first saves working out a spectrum that would be dropped. Capture asks again under
    // its lock, as the room may have gone in the meantime.
    if (sonogram.HasRoom()) sonogram.Capture(GetSpectrum(0, AnalyzerGraph::Average));
}

bool YSpectralAnalyzerAdvanced::IsShown(int channel, AnalyzerGraph graph) const {
    const YLocker locker(lock);
    return layout.graphs[static_cast<int>(graph)] && (channel == 0 || layout.channelMode == ChannelMode::LeftAndRight);
}

double YSpectralAnalyzerAdvanced::GetPointFrequency(int point) const {
    // The engine is set up only under this lock, so reading the points here needs none of the
    // channels' locks.
    const YLocker locker(lock);
    return engine.GetMainPoints().GetFrequency(point);
}

double YSpectralAnalyzerAdvanced::GetOctavesPerPoint() const {
    const YLocker locker(lock);
    return engine.GetMainPoints().GetOctavesPerPoint();
}

double YSpectralAnalyzerAdvanced::GetHighestFrequency() const {
    const YLocker locker(lock);
    return engine.GetHighestFrequency();
}

DisplaySpectrum YSpectralAnalyzerAdvanced::GetSpectrum(int channel, AnalyzerGraph graph) {
    // The analyzer's lock is not taken here. Channel 0's callback comes this way on the feeding
    // side, and that lock ranks before a channel's.
    return channels[channel].GetSpectrum(graph, settings.deharmonize.Get());
}

DisplaySpectrum YSpectralAnalyzerAdvanced::GetComparison() const {
    const YLocker locker(lock);
    // Returned as a copy made under the lock, so the caller can go on using it while settings are
    // being loaded.
    return settings.comparisonSpectrum;
}

YValueToColor YSpectralAnalyzerAdvanced::GetSonogramColors() const {
    const YLocker locker(lock);
    return settings.sonogramColors;
}

void YSpectralAnalyzerAdvanced::PostProcess(DisplaySpectrum& spectrum) const {
    const YLocker locker(lock);
    if (prefilterGain) VectorMultiply(spectrum, spectrum, *prefilterGain);
    // Limited after the gain, so that a product that overflows to infinity is brought down to 1e20
    // as well.
    VectorClamp(spectrum, 0, kLargestMagnitude);
}

}  // namespace ondrima
