#pragma once

#include <memory>

#include "audio/audiofiles/YAudioFileData.h"
#include "audio/generator/WaveformRenderer.h"
#include "audio/presets/YPresetManager.h"
#include "audio/presets/YPresetOwner.h"
#include "base/core/YSynchronizer.h"

namespace ondrima {

/// The settings of a periodic waveform, and one cycle rendered from them. Owners change the settings directly and then
/// call Compute. A new generator has rendered a sine. It takes about 160 KB.
///
/// The operations that render or load take the generator's lock, and other threads read the cycle under it. The rest
/// are for the thread that changes the settings.
class YSignalGenerator final : public YObject, public SignalSettings, public YPresetOwner {
public:
    /// The last value repeats the first, so that a reader can interpolate without wrapping.
    using Table = std::array<float, kCycleLength + 1>;

    YSignalGenerator();

    /// Takes everything but the presets. From then on the two share their lock.
    YSignalGenerator& CopyFrom(const YSignalGenerator& source);

    YSynchronizer& GetLock() const { return *lock; }
    /// Puts an owner's lock, which must outlive the generator and its copies, in the place of its own.
    void SetLock(YSynchronizer& ownersLock);

    /// Renders the cycle. Throws a YException if the lock cannot be had or a curve is corrupt.
    void Compute();
    const Table& GetTable() const { return table; }
    ConstCycleSpan GetCycle() const { return std::span(table).first<kCycleLength>(); }

    /// The steps alone, with their values scaled by `depth`.
    void RenderStepSequencer(CycleSpan result, double depth) const { RenderSteps(result, steps, depth); }

    /// Takes the harmonics of `wave`, which may be GetCycle(), switches to their mode and renders. Their count stays.
    void SetHarmonicsFromWaveform(ConstCycleSpan wave);

    /// Makes the whole first channel the custom sample, at a peak of 1, and switches that on. Does not render. Throws a
    /// YException, with nothing changed, if there are no frames.
    void ImportSample(const YAudioFileData& recording);

    // The harmonics generator.

    /// Loads the recording to be analysed and keeps its path. Throws a YException, with nothing changed.
    void LoadSample(const YString& path);
    /// Makes the harmonics anew from the recipe and the loaded sample, and tells in `analysisMessage` what became of
    /// the latter. Call Compute afterwards.
    void AnalyzeSample();
    /// Changes only the recipe; see RandomizeRecipe.
    void RandomizeHarmonicSettings(double amount);
    /// RandomizeHarmonicSettings, AnalyzeSample and Compute.
    void RandomizeHarmonics(double amount);

    // The document: see SignalSettings::Store. The current preset's index goes with it, and loading renders.

    bool SaveSettings(YXmlItem& element);
    void LoadSettings(YXmlItem& element);

    bool SavePreset(YXmlItem& preset) override { return SaveSettings(preset); }
    bool LoadPreset(YXmlItem& preset) override;
    bool KeepsPresetIndex() const override { return true; }

    YAudioFileData loadedSample;
    YAudioFileData analyzedPeriod;  ///< The period found last, stretched to a cycle.
    YString analysisMessage;

    /// Automation does not render. It sets the first, and the second if what it changed last was the recipe; the effect
    /// clears them when it has caught up.
    bool changed = false;
    bool recipeChanged = false;

    YPresetManager presets{*this, u"YSignalGenerator"};

private:
    bool TakeHarmonicsFromSample();

    std::shared_ptr<YSynchronizer> lock;
    WaveformRenderer renderer;
    Table table{};
};

/// The amounts for RandomizeHarmonics that the editor offers.
inline constexpr double kSlightRandomization = 0.1;
inline constexpr double kFullRandomization = 1;

}  // namespace ondrima
