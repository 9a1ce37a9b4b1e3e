#pragma once

#include "audio/dsp/FloatBuffer.h"

namespace ondrima {

class EnumNameTable;

enum class YSignalWindowType { Rectangular, Hamming, Hann, Blackman, Cosine, Lanczos, Bartlett, Gauss, Kaiser };

/// The names under which the types are shown and stored.
const EnumNameTable& NamesOf(YSignalWindowType);

/// An analysis window and its statistics, as GenerateSignalWindow last made them.
struct YSignalWindow {
    int GetSize() const { return static_cast<int>(values.size()); }

    FloatBuffer values;
    YSignalWindowType type = YSignalWindowType::Hann;
    float sum = 0;
    float sumOfSquares = 0;
    double parameter = 170;  ///< The Kaiser window's stop-band attenuation in dB; set by the owner.
};

/// A complementary window's first half is 1 minus its second, so that copies half a window apart add up to 1.
/// Throws for an unknown type. Too slow to call for every block.
void GenerateSignalWindow(YSignalWindow& window, int size, YSignalWindowType type, bool complementary = false);

}  // namespace ondrima
