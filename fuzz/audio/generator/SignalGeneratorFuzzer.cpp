// Any generator document is refused, or renders a finite cycle and can be saved and loaded again.

#include <algorithm>
#include <cmath>

#include "Fuzzing.h"
#include "audio/generator/YSignalGenerator.h"

namespace ondrima {
namespace {

void Check(const YSignalGenerator& generator) {
    Require(generator.steps.count >= 1 && generator.steps.count <= StepSequence::kMaxSteps);
    Require(std::ranges::max(generator.steps.types) < kStepShapeCount);
    Require(generator.harmonics.count >= 0 && generator.harmonics.count <= HarmonicSeries::kMaxHarmonics);
    for (const float value : generator.GetTable()) Require(std::isfinite(value));
}

}  // namespace
}  // namespace ondrima

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ondrima;
    YXmlItem element = ParseAsFarAsPossible(data, size);
    YSignalGenerator generator;
    try {
        generator.LoadSettings(element);
    } catch (const YException&) {
        generator.Compute();  // What was read until then must be usable too.
    }
    Check(generator);

    generator.AnalyzeSample();
    YXmlItem saved("G");
    generator.SaveSettings(saved);
    generator.LoadSettings(saved);
    Check(generator);
    return 0;
}
