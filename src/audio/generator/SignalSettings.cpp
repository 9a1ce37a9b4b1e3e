/*
 * Reads and writes the generator's settings as XML, with the same functions for both directions,
 * so that names and order cannot drift apart. SignalSettings::Store settles the mode first and
 * then handles only that mode's settings. The small helpers at the top repair numbers after
 * loading: NaN and huge values are replaced, and counts are limited before spans are cut from
 * them. They do not enforce the musical ranges, which is left to the code that uses the values.
 * The constructors at the end supply the defaults that plain member initialisers do not.
 */
#include "audio/generator/SignalSettings.h"

#include <algorithm>
#include <span>
#include <vector>

#include "base/core/Numbers.h"
#include "base/text/CompressedHexText.h"
#include "base/text/YXmlStore.h"

namespace ondrima {
namespace {

/// Far beyond every range, yet small enough that no mix of such numbers overflows a float.
constexpr double kLargestStored = 1e6;

template <class Real>
Real Tamed(Real value) {
    // NaN needs its own test, because it compares false with both limits and std::clamp would pass
    // it on. Infinities end at plus or minus kLargestStored.
    return std::isnan(value) ? 0 : std::clamp<Real>(value, -kLargestStored, kLargestStored);
}

/// Absent, it stays as it is.
void StoreReal(YXmlStore store, const YString& key, double& value) {
    store.Attribute(key, value);
    if (store.IsLoading()) value = Tamed(value);
}

/// Absent stands for 0.
void StoreOptionalReal(YXmlStore store, const YString& key, double& value) {
    store.OptionalAttribute(key, value);
    if (store.IsLoading()) value = Tamed(value);
}

/// Gives the number of entries that follow, which is within the range in both directions.
int StoreCount(YXmlStore store, const YString& key, int& count, int least, int most) {
    // A 64-bit copy, so that an oversized stored number is read whole and only then limited. With
    // a range of 1 to 32, a stored 40 gives 32. Saving writes the limited number but leaves
    // `count` itself alone.
    std::int64_t stored = std::clamp(count, least, most);
    store.Attribute(key, stored);
    const int limited = std::clamp(SaturatingInt(stored), least, most);
    if (store.IsLoading()) count = limited;
    // Callers cut their spans with this result and not with the member, which may be out of range
    // while saving.
    return limited;
}

void StoreFloatAttributes(YXmlStore store, std::span<float> values, const YString& prefix) {
    StoreFloatArrayAttributes(store, values, prefix);
    if (store.IsLoading()) std::ranges::transform(values, values.begin(), Tamed<float>);
}

void StoreFloatText(YXmlStore store, std::span<float> values) {
    const int bytes = static_cast<int>(values.size_bytes());
    if (store.IsSaving()) {
        StoreCompressedHexBytes(store.GetItem(), values.data(), bytes, true);
    } else if (!values.empty()) {
        // Decoding goes into a buffer of zeros first. If it throws, `values` still holds its
        // former content, and no untamed number ever gets there.
        std::vector<float> decoded(values.size());
        LoadCompressedHexBytes(store.GetItem(), decoded.data(), bytes, true);
        std::ranges::transform(decoded, values.begin(), Tamed<float>);
    }
}

/// Saving gives a sub-item without children; loading gives nothing if there is none.
std::optional<YXmlStore> FreshSubItem(YXmlStore store, const YString& name) {
    const std::optional<YXmlStore> child = store.OptionalSubItem(name);
    // Removes the children left by an earlier save into the same element, which would otherwise
    // remain beside the new ones.
    if (store.IsSaving()) child->GetItem().ClearSubItems();
    return child;
}

void StoreSteps(YXmlStore store, StepSequence& steps) {
    const int count = StoreCount(store, "StepItemCount", steps.count, 1, StepSequence::kMaxSteps);
    StoreReal(store, "StepDepth", steps.depth);
    store.Attribute("StepBaseLowest", steps.baseLowest, true);
    // Only the steps in use are stored. On loading, the values beyond the count keep what they
    // had.
    StoreFloatAttributes(store, std::span(steps.values).first(count), "Item");
    StoreByteArrayAttributes(store, std::span(steps.types).first(count), "Types");
    if (store.IsLoading())
        for (std::uint8_t& type : steps.types) type = std::min<std::uint8_t>(type, kStepShapeCount - 1);
}

/// The element is there exactly while the sample is on.
void StoreCustomSample(YXmlStore parent, CustomSample& sample) {
    const YString name = "CustomSample";
    // On loading, the presence of the element alone decides, so this has to come before `on` is
    // tested.
    if (parent.IsLoading()) sample.on = parent.GetItem().FindSubItem(name) != nullptr;
    if (sample.on) {
        const YXmlStore store = parent.SubItem(name);
        StoreReal(store, "Depth", sample.depth);
        StoreFloatText(store, sample.values);
    } else if (parent.IsSaving()) {
        // An element left by an earlier save would switch the sample on again at the next load.
        parent.GetItem().RemoveSubItems(name);
    } else {
        // Only the depth is reset. The old values stay in memory, but they have no share in the
        // mix.
        sample.depth = 0;
    }
}

void StoreOperations(YXmlStore store, ShapeOperations& operations) {
    StoreOptionalReal(store, "Phase", operations.phase);
    StoreOptionalReal(store, "Skew", operations.skew);
    StoreOptionalReal(store, "FullSkew", operations.fullSkew);
    StoreOptionalReal(store, "Halve", operations.halve);
    for (int index = 0; index < ShapeOperations::kAddedHarmonicCount; ++index) {
        // Index 0 is stored as "Harmonic2" and index 6 as "Harmonic8", matching the multiple of
        // the speed.
        const YString number = YString::FromInteger(ShapeOperations::kFirstAddedHarmonic + index);
        StoreOptionalReal(store, "Harmonic" + number, operations.harmonicLevels[index]);
        StoreOptionalReal(store, "HarmonicPhase" + number, operations.harmonicPhases[index]);
    }
    store.OptionalAttribute("TransformEnable", operations.transformEnabled);
    store.OptionalAttribute("AmplitudeTransformEnable", operations.amplitudeTransformEnabled);
    // A curve without an element keeps its present points, unlike the numbers above, which fall
    // back to 0.
    if (const auto curve = store.OptionalSubItem("Transform")) operations.transform.Store(*curve);
    if (const auto curve = store.OptionalSubItem("AmplitudeTransform")) operations.amplitudeTransform.Store(*curve);
}

void StoreNormalMode(YXmlStore store, SignalSettings& settings) {
    StoreReal(store, "value", settings.shapePosition);
    StoreReal(store, "Smoothness", settings.smoothness);
    if (store.IsLoading()) {
        settings.smoothness = std::clamp(settings.smoothness, 0.0, 1.0);
        // StoreReal leaves an absent value alone, so the reset has to come before the read below.
        // Without it, an element lacking "EnvelopeDepth" would keep the depth of the settings
        // loaded before.
        settings.envelopeDepth = 0;
    }
    StoreReal(store, "EnvelopeDepth", settings.envelopeDepth);
    if (const auto envelope = FreshSubItem(store, "Envelope")) settings.shapeEnvelope.Store(*envelope);
    if (const auto steps = FreshSubItem(store, "Step")) StoreSteps(*steps, settings.steps);
    StoreCustomSample(store, settings.customSample);
    StoreOperations(store.SubItem("Operations"), settings.operations);
}

void StoreSeries(YXmlStore store, HarmonicSeries& series) {
    // Read first, because both spans below take their length from it. Harmonics beyond the count
    // are neither saved nor changed by loading.
    const int count = StoreCount(store, "Count", series.count, 0, HarmonicSeries::kMaxHarmonics);
    const std::span magnitudes = std::span(series.magnitudes).first(count);
    const std::span phases = std::span(series.phases).first(count);
    if (const auto text = store.OptionalSubItem("Magnitudes")) {
        StoreFloatText(*text, magnitudes);
        StoreFloatText(store.SubItem("Phases"), phases);
    } else {  // The older form, which is only read.
        StoreFloatAttributes(store, magnitudes, "X");
        StoreFloatAttributes(store, phases, "Y");
    }
}

// Loaded numbers are finite but may lie outside their ranges; SynthesizeHarmonics limits its own
// copy. The post-processing amounts are optional, and 0 switches each of them off, so an element
// without them loads as an unprocessed recipe.
void StoreRecipe(YXmlStore store, HarmonicsRecipe& recipe) {
    StoreReal(store, "Harmonicity", recipe.harmonicity);
    StoreReal(store, "Slope", recipe.slope);
    StoreReal(store, "Fullness", recipe.fullness);
    StoreReal(store, "FundamentalMinimum", recipe.fundamentalMinimum);
    // Stored as an integer and not through StoreReal: a double cannot hold every 64-bit seed, and
    // a changed seed would invent a different timbre.
    store.Attribute("Seed", recipe.seed);
    StoreReal(store, "SampleRatio", recipe.sampleRatio);
    StoreReal(store, "SamplePosition", recipe.samplePosition);
    store.Attribute("SampleFilePath", recipe.sampleFilePath);
    StoreOptionalReal(store, "PostProcess.Sharpen", recipe.sharpen);
    StoreOptionalReal(store, "PostProcess.Noise", recipe.noise);
    StoreOptionalReal(store, "PostProcess.Clean", recipe.clean);
    StoreOptionalReal(store, "PostProcess.Compress", recipe.compress);
    StoreOptionalReal(store, "PostProcess.Harmonize", recipe.harmonize);
}

}  // namespace

// The parameter only selects the overload. The names stand in the order of the enumerators.
const EnumNameTable& NamesOf(SignalGeneratorMode) {
    static const EnumNameTable names{u"Normal", u"Harmonics"};
    return names;
}

StepSequence::StepSequence() {
    // Fills all the steps and not just the first `count`, since the array has no initialiser and
    // raising the count later brings the others into use.
    for (int step = 0; step < kMaxSteps; ++step) values[step] = step % 2 == 0 ? 1 : -1;
}

ShapeOperations::ShapeOperations() {
    // The limits are taken from each curve, because the amplitude curve starts at -1 and the time
    // curve does not.
    for (YEnvelope* curve : {&transform, &amplitudeTransform}) curve->AddFlatLine(curve->minY, curve->maxY);
}

SignalSettings::SignalSettings() {
    shapeEnvelope.points = {{0, 0}, {0.25, 1}, {0.75, -1}, {1, 0}};
    // The end points are fixed at 0 in both directions, so that the cycle begins and ends at the
    // same height.
    for (YEnvelope::Point* end : {&shapeEnvelope.points.front(), &shapeEnvelope.points.back()}) {
        end->Set(YEnvelope::FixedX);
        end->Set(YEnvelope::FixedY);
    }
}

void SignalSettings::Store(YXmlStore store) {
    // Has to come first: on loading, the mode just read selects the branch below. The other mode's
    // settings are not touched.
    store.Attribute("Mode", mode, SignalGeneratorMode::Normal);
    if (mode == SignalGeneratorMode::Normal) {
        StoreNormalMode(store, *this);
    } else {
        // Harmonics go into an element of their own, whereas the Normal mode writes straight into
        // `store`.
        const YXmlStore child = store.SubItem("Harmonics");
        StoreSeries(child, harmonics);
        StoreRecipe(child, recipe);
    }
}

}  // namespace ondrima
