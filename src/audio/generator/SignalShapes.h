#pragma once

// The generator's two fixed vocabularies. They are built once, at first use, and any thread may read them.

#include <array>
#include <string_view>

#include "base/values/SignalShapeNames.h"

namespace ondrima {

inline constexpr int kCycleLength = 8192;
/// One period of a waveform.
using Cycle = std::array<float, kCycleLength>;

/// "Sine".
inline constexpr int kDefaultSignalShape = 5;

/// The waveform named by kSignalShapeNames[index], within -1 to 1. The index is limited to the shapes that exist.
const Cycle& GetSignalShape(int index);

inline constexpr int kStepShapeCount = 37;
inline constexpr int kStepShapeLength = 1024;
/// The course of one step of the sequencer, within 0 to 1.
using StepShape = std::array<float, kStepShapeLength>;

/// A step of type 0 keeps its level, and so does one of a type that has no shape, which documents may still hold.
constexpr bool IsFlatStepType(int type) {
    return type <= 0 || type >= kStepShapeCount;
}

/// Both give the flat "Default" for a type that has no shape, since that is how it sounds. Some shapes share a name.
const StepShape& GetStepShape(int type);
std::u16string_view GetStepShapeName(int type);

/// Builds the tables now, so that a first use on the audio thread does not have to.
void InitSignalShapeTable();

}  // namespace ondrima
