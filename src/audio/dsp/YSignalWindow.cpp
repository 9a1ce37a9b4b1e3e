/*
 * Fills a window by sampling a shape function at evenly spaced positions from -1 to 1, then stores
 * the sum and the sum of squares of the result. The shape is chosen by the window's type. Kaiser
 * also reads the window's size and parameter, so the values are resized and the type is set before
 * the shape is requested.
 */
#include "audio/dsp/YSignalWindow.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "audio/dsp/VectorKernels.h"
#include "base/core/EnumNameTable.h"
#include "base/core/YException.h"

namespace ondrima {
namespace {

using std::numbers::pi;

/// The modified Bessel function of order 0.
double BesselI0(double x) {
    double term = 1, total = 1;
    // The term is (x/2)^k / k!, and its square is what the series adds. The loop ends once a
    // square falls below 1e-8 of the total, or after 25 terms; for x = 0 that is at once, with a
    // result of 1.
    for (int k = 1; k <= 25; ++k) {
        term *= x / 2 / k;
        total += term * term;
        if (total * 1e-8 > term * term) break;
    }
    return total;
}

/// A window over -1..1, from its first value to its last.
using Shape = std::function<double(double)>;

Shape KaiserShape(double attenuation, int size) {
    // A beta of 0 makes the window rectangular. The default attenuation of 170 gives 0.1102 *
    // 161.3, about 17.8.
    const double beta = attenuation < 20 ? 0 : 0.1102 * (attenuation - 8.7);
    // The integer division size / 2 puts the peak on a value: a size of 5 peaks at index 2 with m
    // from -0.8 to 0.8, a size of 4 also at index 2 but with m from -1 to 0.5.
    return [beta, size, centre = BesselI0(beta)](double position) {
        // This window is one value wider than the others and centred on a value, which makes odd sizes symmetric.
        const double index = (position + 1) * (size - 1) / 2, m = 2 * (index - size / 2) / size;
        return BesselI0(beta * std::sqrt(std::max(0.0, 1 - m * m))) / centre;
    };
}

Shape ShapeOf(const YSignalWindow& window) {
    using enum YSignalWindowType;
    switch (window.type) {
        case Rectangular: return [](double) { return 1.0; };
        case Hamming: return [](double m) { return 0.53836 + 0.46164 * std::cos(pi * m); };
        case Hann: return [](double m) { return 0.5 + 0.5 * std::cos(pi * m); };
        case Blackman: return [](double m) { return 0.42 + 0.5 * std::cos(pi * m) + 0.08 * std::cos(2 * pi * m); };
        case Cosine: return [](double m) { return std::cos(pi / 2 * m); };
        // Without the textbook's factor of pi; stored analyses were made with it so.
        case Lanczos: return [](double m) { return m == 0 ? 1 : std::sin(m) / m; };
        case Bartlett: return [](double m) { return 1 - std::abs(m); };
        case Gauss: return [](double m) { return std::exp(-0.5 * (m / 0.4) * (m / 0.4)); };
        case Kaiser: return KaiserShape(window.parameter, window.GetSize());
    }
    throw YException(u"Unknown signal window type.");
}

}  // namespace

// The unnamed parameter serves only to select the overload. The names stand in the order of the
// enumerators.
const EnumNameTable& NamesOf(YSignalWindowType) {
    static const EnumNameTable names{u"Rectangular", u"Hamming",  u"Hann",  u"Blackman", u"Cosine",
                                     u"Lanczos",     u"Bartlett", u"Gauss", u"Kaiser"};
    return names;
}

void GenerateSignalWindow(YSignalWindow& window, int size, YSignalWindowType type, bool complementary) {
    FloatBuffer& values = window.values;
    values.resize(size);
    window.type = type;
    window.sum = 0;

    const Shape shape = ShapeOf(window);
    // Five values lie at -1, -0.5, 0, 0.5 and 1. A single value takes the centre, as the spacing
    // would divide by zero.
    for (int i = 0; i < size; ++i) values[i] = static_cast<float>(shape(size > 1 ? 2.0 * i / (size - 1) - 1 : 0));
    if (complementary) {
        // For a size of 8, value 0 becomes 1 minus value 4. The second half is read but not
        // written, so the order of the loop does not matter.
        for (int i = 0; i < size / 2; ++i) values[i] = 1 - values[i + size / 2];
    }
    // Taken after the complementary step, so that the statistics describe the final values.
    window.sum = VectorSum(values);
    window.sumOfSquares = VectorDotProduct(values, values);
}

}  // namespace ondrima
