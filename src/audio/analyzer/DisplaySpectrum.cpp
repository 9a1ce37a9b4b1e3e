/*
 * Moves a spectrum to and from a settings store, flattens it into bands, and places a peak more
 * finely than the points allow. The functions keep no state between calls.
 */
#include "audio/analyzer/DisplaySpectrum.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "audio/dsp/VectorKernels.h"
#include "base/streams/YMemoryStream.h"
#include "base/text/CompressedHexText.h"
#include "base/text/YXmlStore.h"

namespace ondrima {

void StoreAnalyzerSpectrum(DisplaySpectrum& spectrum, YXmlStore store) {
    if (store.IsSaving()) return StoreCompressedHexBytes(store.GetItem(), spectrum.data(), sizeof spectrum, false);

    YMemoryStream decoded;
    LoadCompressedHexText(store.GetItem(), decoded, false);
    // Cleared after the decoding, so that a throw above still finds the old values in place.
    spectrum = {};
    if (decoded.Bytes().size() == sizeof spectrum)
        std::memcpy(spectrum.data(), decoded.Bytes().data(), sizeof spectrum);
    const auto isNoMagnitude = [](float value) { return !std::isfinite(value) || value < 0; };
    std::ranges::replace_if(spectrum, isNoMagnitude, 0.0f);
}

void GroupIntoBands(DisplaySpectrum& spectrum, int bandCount) {
    // Neighbouring bands share a bound, so no point is left out: three bands start at 0, 341 and
    // 682, and the last ends at 1024.
    const auto startOf = [&](int band) { return spectrum.begin() + kDisplayPointCount * band / bandCount; };
    for (int band = 0; band < bandCount; ++band) {
        const std::span points(startOf(band), startOf(band + 1));
        std::ranges::fill(points, VectorMax(points));
    }
}

/// The top of the parabola through the three points, over the logarithm of the frequency.
double EstimatePeakFrequency(const std::array<double, 3>& frequencies, const std::array<double, 3>& heights) {
    const double rise = heights[1] - heights[0], fall = heights[1] - heights[2];
    // Three equal heights have no top, and would divide by zero below.
    if (!(rise + fall > 0)) return frequencies[1];
    // At most half a point. Heights 1, 3 and 2 rise by 2 and fall by 1, which gives 1/6 of the way
    // to the upper neighbour.
    const double offset = (rise - fall) / (2 * (rise + fall));
    return frequencies[1] * std::pow(frequencies[offset < 0 ? 0 : 2] / frequencies[1], std::abs(offset));
}

}  // namespace ondrima
