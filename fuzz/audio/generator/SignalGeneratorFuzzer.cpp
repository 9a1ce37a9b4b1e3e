// Any generator document is refused, or renders a finite cycle and can be saved and loaded again. Neither way does it
// touch the recording to be analysed, and only a sample that decodes in full replaces the custom sample.

#include <algorithm>
#include <cmath>

#include "Fuzzing.h"
#include "audio/generator/YSignalGenerator.h"
#include "base/text/CompressedHexText.h"

namespace ondrima {
namespace {

void Check(const YSignalGenerator& generator) {
    Require(generator.steps.count >= 1 && generator.steps.count <= StepSequence::kMaxSteps);
    Require(std::ranges::max(generator.steps.types) < kStepShapeCount);
    Require(generator.harmonics.count >= 0 && generator.harmonics.count <= HarmonicSeries::kMaxHarmonics);
    for (const float value : generator.GetTable()) Require(std::isfinite(value));
}

bool HoldsWholeSample(const YXmlItem& element) {
    const YXmlItem* sample = element.FindSubItem(u"CustomSample");
    if (!sample) return false;
    try {
        Cycle decoded;
        LoadCompressedHexBytes(*sample, decoded.data(), static_cast<int>(sizeof decoded), true);
        return true;
    } catch (const YException&) {
        return false;
    }
}

/// What a document must leave alone.
struct Samples {
    explicit Samples(const YSignalGenerator& generator)
        : custom(generator.customSample.values),
          recording(generator.loadedSample.Samples(0).begin(), generator.loadedSample.Samples(0).end()) {}

    Cycle custom;
    std::vector<float> recording;
};

void FuzzDocument(YXmlItem& document) {
    YSignalGenerator generator;
    generator.customSample.values = GetSignalShape(14);
    generator.loadedSample.SetSampleFormat(1, 44100, 3, true);
    std::ranges::copy(std::array{0.25f, -0.5f, 1.0f}, generator.loadedSample.Samples(0).begin());
    const Samples before(generator);
    try {
        generator.LoadSettings(document);
    } catch (const YException&) {
        generator.Compute();  // What was read until then must be usable too.
    }
    Check(generator);
    const Samples after(generator);
    Require(after.recording == before.recording);
    Require(after.custom == before.custom || HoldsWholeSample(document));

    generator.AnalyzeSample();
    YXmlItem saved("G");
    generator.SaveSettings(saved);
    generator.LoadSettings(saved);
    Check(generator);
}

}  // namespace
}  // namespace ondrima

ONDRIMA_DOCUMENT_FUZZER(FuzzDocument)
