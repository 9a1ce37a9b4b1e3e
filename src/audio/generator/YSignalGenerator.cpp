/*
 * Keeps a waveform's settings together with the cycle rendered from them, under a lock that may be
 * shared with an owner or a copy. Changed settings have no effect on the cycle until Compute runs;
 * taking harmonics from a wave and loading settings end with it themselves. For harmonics from a
 * recording, LoadSample comes first, then AnalyzeSample finds a period, stretches it to a cycle
 * and mixes its harmonics with invented ones, and Compute renders the outcome. Some operations
 * call others while they hold the lock, so it must allow the same thread to take it again.
 */
#include "audio/generator/YSignalGenerator.h"

#include <algorithm>

#include "audio/audiofiles/AudioFiles.h"
#include "audio/dsp/VectorKernels.h"
#include "audio/generator/HarmonicsSynthesis.h"
#include "audio/generator/SampleAnalysis.h"
#include "base/core/Numbers.h"
#include "base/core/Random.h"
#include "base/core/StringFormatter.h"
#include "base/core/YException.h"
#include "base/core/YLock.h"
#include "base/core/YLocker.h"
#include "base/text/YXmlStore.h"

namespace ondrima {

YSignalGenerator::YSignalGenerator() : lock(std::make_shared<YLock>()) {
    // The shapes must exist before Compute, which may read them.
    InitSignalShapeTable();
    recipe.seed = NextRandom64();
    Compute();
}

// The rendered table comes along, so no Compute is needed. The renderer stays behind, since its
// buffers hold nothing between calls. No lock is taken here, so no other thread may be using
// either generator.
YSignalGenerator& YSignalGenerator::CopyFrom(const YSignalGenerator& source) {
    SignalSettings::operator=(source);
    table = source.table;
    lock = source.lock;
    loadedSample = source.loadedSample;
    analyzedPeriod = source.analyzedPeriod;
    analysisMessage = source.analysisMessage;
    changed = source.changed;
    recipeChanged = source.recipeChanged;
    return *this;
}

void YSignalGenerator::SetLock(YSynchronizer& ownersLock) {
    // If no copy shares the former lock, it is destroyed here, so no thread may be holding it.
    lock = std::shared_ptr<YSynchronizer>(std::shared_ptr<void>(), &ownersLock);  // Owns nothing.
}

void YSignalGenerator::Compute() {
    const YLocker locker(*lock);
    if (mode == SignalGeneratorMode::Normal) {
        // The limited position is written back to the settings, so owners see the value that was
        // rendered.
        shapePosition = Limited<double>(shapePosition, 0, kLastSignalShape);
        // A sample that is switched on again later therefore starts from depth 0.
        if (!customSample.on) customSample.depth = 0;
    }
    renderer.Render(std::span(table).first<kCycleLength>(), *this);
    table.back() = table.front();
}

void YSignalGenerator::SetHarmonicsFromWaveform(ConstCycleSpan wave) {
    const YLocker locker(*lock);
    // Analyze copies the wave before anything else, which is why it may be this generator's own
    // table, overwritten by Compute below.
    renderer.Analyze(harmonics, wave);
    mode = SignalGeneratorMode::Harmonics;
    Compute();
}

void YSignalGenerator::ImportSample(const YAudioFileData& recording) {
    const std::span frames = recording.Samples(0);
    if (frames.empty()) throw YException(u"The sample is empty.");

    const YLocker locker(*lock);
    Cycle& values = customSample.values;
    // Picks the frame at the same relative place, without averaging: of twice as many frames as
    // the cycle has samples it takes every second, and a shorter recording repeats frames. The
    // index always stays below the frame count.
    for (std::size_t index = 0; index < values.size(); ++index)
        values[index] = FiniteOr(frames[index * frames.size() / values.size()], 0);
    // A recording that is practically silent is left as it is, not blown up to full scale.
    if (const float peak = VectorPeak(values); peak > 1e-8) VectorScale(values, 1 / peak);
    customSample.on = true;
}

void YSignalGenerator::LoadSample(const YString& path) {
    YAudioFileData recording;
    // Reading the file happens before the lock is taken, so it holds up no other thread, and a
    // failure leaves the former sample in place.
    LoadAudioFile(recording, path);
    const YLocker locker(*lock);
    recipe.sampleFilePath = path;
    std::swap(loadedSample, recording);  // The old one is freed once the lock is released.
}

void YSignalGenerator::AnalyzeSample() {
    // A `sampleRatio` of 0.3 leaves a share of 0.7 to invention. Without a usable sample,
    // everything is invented.
    const double inventedShare = TakeHarmonicsFromSample() ? 1 - recipe.sampleRatio : 1;
    const YLocker locker(*lock);
    SynthesizeHarmonics(harmonics, recipe, inventedShare);
}

bool YSignalGenerator::TakeHarmonicsFromSample() {
    // Also catches the case that nothing has been loaded.
    if (loadedSample.FrameCount() < kCycleLength) {
        analysisMessage = u"Sample not loaded or too short.";
        return false;
    }
    const SamplePeriod period = FindSamplePeriod(loadedSample, recipe.samplePosition);
    if (period.samples.empty()) {
        analysisMessage = u"Unable to detect sample pitch.";
        return false;
    }
    // Sets the length first, as the fixed-size view below needs a full cycle of samples.
    analyzedPeriod.SetSampleFormat(1, loadedSample.sampleRate, kCycleLength, false);
    const CycleSpan cycle = analyzedPeriod.Samples(0).first<kCycleLength>();
    ResizeArrayLinear(cycle, period.samples);
    // Switches the mode and renders as well, so until the next Compute the table holds the
    // sample's harmonics alone.
    SetHarmonicsFromWaveform(cycle);
    analysisMessage = Format(u"The sample has been analyzed.\nDetected pitch {0} Hz, length of a period {1} samples",
                             period.pitch, static_cast<int>(period.samples.size()));
    return true;
}

void YSignalGenerator::RandomizeHarmonicSettings(double amount) {
    RandomizeRecipe(recipe, amount);
}

void YSignalGenerator::RandomizeHarmonics(double amount) {
    // Each step feeds the next: recipe, harmonics, cycle. The lock is not held throughout, so
    // other threads may read a cycle from in between.
    RandomizeHarmonicSettings(amount);
    AnalyzeSample();
    Compute();
}

bool YSignalGenerator::SaveSettings(YXmlItem& element) {
    Store(YXmlStore::Saving(element));
    presets.StoreCurrentPresetIndex(YXmlStore::Saving(element));
    return true;
}

void YSignalGenerator::LoadSettings(YXmlItem& element) {
    // Loading replaces the points of the curves, which a rendering on another thread would be reading.
    const YLocker locker(*lock);
    // Store serves both directions, so saving and loading cover the same settings. The lock is
    // kept until Compute is done, and no reader meets new settings with the old cycle.
    Store(YXmlStore::Loading(element));
    presets.StoreCurrentPresetIndex(YXmlStore::Loading(element));
    Compute();
}

bool YSignalGenerator::LoadPreset(YXmlItem& preset) {
    // Failure shows as an exception, never as false.
    LoadSettings(preset);
    return true;
}

}  // namespace ondrima
