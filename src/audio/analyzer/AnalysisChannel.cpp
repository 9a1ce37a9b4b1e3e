/*
 * Turns a stream of samples into overlapping frames and each frame into log magnitudes, which the
 * processors of the needed graphs gather. Samples enter through `FeedChannel`, are decimated if
 * the engine asks for it, and fill the fifo of level 0; each full fifo is analysed and then moved
 * on by one hop. With super resolution each level also passes its new samples at half the rate to
 * the next, so one call can recurse through all levels. The levels share the scratch buffers
 * `frame` and `magnitudes`, as does reading, so the lock and the order of steps in `FeedLevel`
 * both matter.
 */
#include "audio/analyzer/AnalysisChannel.h"

#include <algorithm>

#include "audio/analyzer/SpectrumWeighting.h"
#include "audio/dsp/VectorKernels.h"

namespace ondrima {
namespace {

// Keeps the hop above zero and divisible by 4, so that half of it is still an even number of
// samples for the next level.
constexpr std::size_t kShortestHop = 4;
// Bounds the scratch on the stack; a longer block is decimated in pieces of this size.
constexpr std::size_t kDecimationChunk = 512;

}  // namespace

AnalysisChannel::AnalysisChannel(const YSpectralAnalyzer& analyzer, const AnalyzerSettings& analyzerSettings,
                                 Listener onFrame)
    : engine(analyzer), settings(analyzerSettings), listener(std::move(onFrame)) {}

// `Release` takes the same lock again while it is held here, so this relies on a lock that one
// thread can take twice.
void AnalysisChannel::CreateBlockProcessors(const ProcessorSetup& setup) {
    const YLocker locker(lock);
    if (setup.needed.none()) return Release();

    const std::size_t size = engine.GetFFTSize();
    fft.SetSize(engine.GetFFTSize());
    frame.resize(size);
    magnitudes.resize(size / 2);
    // 4096 samples at an overlap of 4 give a hop of 1024. For 1024 samples at an overlap of 4096
    // the division gives 0, and the lower limit of 4 takes over; a hop of 0 would never free space
    // in a fifo.
    hop = std::max(kShortestHop, size / setup.overlap);
    // The fifos start empty, so the filter's memory and the decimation phase start over with them.
    inputFilterStates = {};
    decimationPhase = 0;

    levelCount = setup.superResolution ? YSpectralAnalyzer::kLevelCount : 1;
    for (int index = 0; index < levelCount; ++index) ResizeLevel(index, setup);
    // Levels that super resolution no longer uses give back their buffers and processors.
    for (AnalysisLevel& unused : std::span(levels).subspan(levelCount)) unused = {};
}

void AnalysisChannel::ResizeLevel(int index, const ProcessorSetup& setup) {
    AnalysisLevel& level = levels[index];
    level.fifo.resize(frame.size());
    level.fill = 0;
    level.halfBandStates = {};

    // The frame rate differs by level, so each gets its own count. At 48000 Hz and a hop of 1024
    // there are 46.875 frames a second, and 0.1 s of averaging makes 4 frames; at half the rate it
    // makes 2. An average length of 0 still gives 1.
    const double framesPerSecond = engine.GetRate(index) / hop;
    const int averageCount = std::max(1, static_cast<int>(framesPerSecond * setup.averageLength));
    for (int graph = 0; graph < kAnalyzerGraphCount; ++graph) {
        std::unique_ptr<BlockProcessor>& processor = level.processors[graph];
        if (!setup.needed[graph]) {
            // `GetSpectrum` takes a missing processor as a graph that is not needed.
            processor.reset();
            continue;
        }
        // An existing processor is kept, since its `Resize` decides whether the gathered data
        // still fits.
        if (!processor) processor = BlockProcessor::Create(static_cast<AnalyzerGraph>(graph));
        processor->Resize(averageCount, static_cast<int>(magnitudes.size()), framesPerSecond);
    }
}

// Assigning fresh objects frees the memory, which clearing would not. A level count of 0 is what
// makes the feeding methods return early.
void AnalysisChannel::Release() {
    const YLocker locker(lock);
    levels = {};
    levelCount = 0;
    fft = YFFTWorkspace();
    frame = FloatBuffer();
    magnitudes = FloatBuffer();
}

void AnalysisChannel::ResetChannelProcessors() {
    const YLocker locker(lock);
    for (AnalysisLevel& level : levels)
        for (const auto& processor : level.processors)
            if (processor) processor->Reset();
}

// A fifo is never left full: `FeedLevel` lowers the fill by one hop, so there is room for the next
// piece. With a fifo of 4096, a fill of 4000, a hop of 1024 and 200 samples, the first piece is
// 96, the frame is analysed, the fill drops to 3072, and the other 104 bring it to 3176.
void AnalysisChannel::Append(int index, std::size_t count, auto write) {
    AnalysisLevel& level = levels[index];
    for (std::size_t done = 0; done < count;) {
        const std::size_t piece = std::min(count - done, level.fifo.size() - level.fill);
        write(std::span(level.fifo).subspan(level.fill, piece), done);
        done += piece;
        level.fill += piece;
        if (level.fill == level.fifo.size()) FeedLevel(index);
    }
}

void AnalysisChannel::FeedChannel(std::span<const float> samples) {
    const YLocker locker(lock);
    if (levelCount == 0) return;
    const auto append = [this](std::span<const float> source) {
        Append(0, source.size(), [&](std::span<float> space, std::size_t done) {
            std::ranges::copy(source.subspan(done, space.size()), space.begin());
        });
    };
    if (engine.GetDecimation() == 1) return append(samples);

    std::array<float, kDecimationChunk> scratch;
    for (std::size_t done = 0; done < samples.size(); done += scratch.size())
        append(Decimate(scratch, samples.subspan(done, std::min(scratch.size(), samples.size() - done))));
}

// Goes straight into level 0, past the decimation, whose filter states and phase stay as they
// were.
void AnalysisChannel::FeedChannelSilence(int count) {
    const YLocker locker(lock);
    if (levelCount == 0 || count <= 0) return;
    Append(0, count, [](std::span<float> space, std::size_t) { std::ranges::fill(space, 0.0f); });
}

/// Gives the part of `scratch` that holds the result.
std::span<float> AnalysisChannel::Decimate(std::span<float> scratch, std::span<const float> samples) {
    // All samples are filtered, including those dropped below, because the filter's states have to
    // follow the whole signal.
    engine.GetInputLowPass().Process(inputFilterStates, scratch.first(samples.size()), samples);
    std::size_t kept = 0;
    // The phase carries over between blocks of any length. With a decimation of 3 and 512 samples
    // from phase 0, samples 0, 3 and so on to 510 are kept and the phase becomes 513 - 512 = 1.
    // Compacting in place works because `kept` never passes the read position.
    for (; decimationPhase < samples.size(); decimationPhase += engine.GetDecimation())
        scratch[kept++] = scratch[decimationPhase];
    decimationPhase -= samples.size();
    return scratch.first(kept);
}

void AnalysisChannel::FeedLevel(int index) {
    // Has to come first: it needs the new samples at the end of the fifo before the shift, and the
    // deeper levels overwrite `frame` and `magnitudes`, which would spoil this level's result
    // between `Analyze` and `AddBlock`.
    if (index + 1 < levelCount) HalveIntoNextLevel(index);

    AnalysisLevel& level = levels[index];
    Analyze(level.fifo);
    for (const auto& processor : level.processors)
        if (processor) processor->AddBlock(magnitudes);

    // The last size - hop samples stay, as the start of the next, overlapping frame.
    std::shift_left(level.fifo.begin(), level.fifo.end(), hop);
    level.fill -= hop;
    if (index == 0 && listener) listener();
}

/// Passes on the samples that are new in this frame.
void AnalysisChannel::HalveIntoNextLevel(int index) {
    AnalysisLevel& level = levels[index];
    const std::span<const float> fresh = std::span(level.fifo).last(hop);
    Append(index + 1, hop / 2, [&](std::span<float> space, std::size_t done) {
        // The next level may take the samples in several pieces. Room for 96 means filtering 192
        // and keeping every second one; the states carry the filter over to the next piece.
        // `frame` is used up before `Append` can analyse a frame and overwrite it.
        const std::span<float> filtered = std::span(frame).first(2 * space.size());
        engine.GetHalfBandLowPass().Process(level.halfBandStates, filtered, fresh.subspan(2 * done));
        for (std::size_t i = 0; i < space.size(); ++i) space[i] = filtered[2 * i];
    });
}

/// Leaves the logarithms of the frame's spectrum in `magnitudes`.
void AnalysisChannel::Analyze(std::span<const float> samples) {
    const YSignalWindow& window = engine.GetWindow();
    VectorMultiply(std::span(frame).first(window.values.size()), samples, window.values);
    // A window can be shorter than the frame, and the rest of this shared buffer holds leftovers
    // of earlier steps.
    std::fill(frame.begin() + window.GetSize(), frame.end(), 0.0f);

    fft.ForwardGuarded(frame);
    frame[1] = 0;  // The value at half the rate would pass for the imaginary part of bin 0.
    ComplexMagnitude(magnitudes, frame);
    // Makes the level of a steady tone independent of the window's length and shape.
    VectorScale(magnitudes, 1 / window.sum);
    EmphasizePeaks(magnitudes, settings.peakDetection.Get(), settings.peakDetectionThreshold.Get());
    // The floor keeps silence finite; an infinity would never leave a running sum. Averages of
    // these logarithms are geometric means: magnitudes 1 and 0.01 average to 0.1.
    VectorLn(magnitudes, kMagnitudeFloor);
}

DisplaySpectrum AnalysisChannel::GetSpectrum(AnalyzerGraph graph, double deharmonize) {
    const YLocker locker(lock);
    const auto processorOf = [&](int index) { return levels[index].processors[static_cast<int>(graph)].get(); };
    DisplaySpectrum spectrum{};
    // This return has to precede `VectorExp`, which would turn the zeros into ones.
    if (!processorOf(0)) return spectrum;

    if (levelCount == 1) {
        ReadMagnitudes(*processorOf(0), deharmonize);
        engine.GetMainPoints().MapBinsToPoints(spectrum, magnitudes);
        return spectrum;
    }
    for (int index = 0; index < levelCount; ++index) {
        ReadMagnitudes(*processorOf(index), deharmonize);
        engine.AddLevel(spectrum, index, magnitudes);
    }
    // The levels are combined as logarithms, unlike the single level above, which is mapped as
    // plain magnitudes.
    VectorExp(spectrum);
    return spectrum;
}

// Overwrites `magnitudes`, and hands over `frame` as scratch. The processors hold logarithms, so
// the exponential comes before the harmonics are treated.
void AnalysisChannel::ReadMagnitudes(const BlockProcessor& processor, double deharmonize) {
    processor.GetResult(magnitudes);
    VectorExp(magnitudes);
    DeharmonizeSpectrum(magnitudes, deharmonize, frame);
}

}  // namespace ondrima
