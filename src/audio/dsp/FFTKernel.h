#pragma once

// The inside of YFFTWorkspace.
//
// n real samples are read as n/2 complex points and transformed by a Stockham FFT, which moves between two buffers and
// needs no bit reversal; one more pass untangles the real signal's spectrum from theirs. Between passes the points lie
// in blocks: a vector of real parts, then a vector of imaginary parts. Every point goes through the same arithmetic
// whatever the width of the vectors.

#include <vector>

#include "audio/dsp/FloatBuffer.h"
#include "audio/dsp/Lanes.h"

namespace ondrima {

/// The twiddle factors of one size and vector width, each table in the order in which its pass reads it.
struct FFTTables {
    FFTTables(int size, int width);

    int points;
    FloatBuffer first;
    std::vector<lanes::Complex<float>> middle;
    FloatBuffer untangle;
};

enum class FFTDirection { Forward, Inverse };

/// Unscaled and in place; `work` is as long as `data`. The tables are those of width 4 and 8.
void TransformSSE2(const FFTTables& tables, FFTDirection direction, float* data, float* work);
void TransformAVX2(const FFTTables& tables, FFTDirection direction, float* data, float* work);

}  // namespace ondrima
