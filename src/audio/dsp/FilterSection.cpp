#include "audio/dsp/FilterSection.h"

#include <cmath>
#include <numbers>

#include "audio/dsp/VectorKernels.h"
#include "base/core/YException.h"

namespace ondrima {
namespace {

[[noreturn]] void ThrowInvalidType() {
    throw YException(u"Invalid filter type.", YErrorCode::InvalidArgument);
}

/// (b0 + b1 / z + b2 / z^2) / (a0 + a1 / z + a2 / z^2)
struct TransferFunction {
    double b0, b1, b2, a0, a1, a2;
};

/// `c` is the cosine of the angular frequency for a low shelf, and its negative for a high one.
TransferFunction Shelf(double a, double c, double alpha) {
    const double width = 2 * std::sqrt(a) * alpha;
    const double zeros = (a + 1) - (a - 1) * c, poles = (a + 1) + (a - 1) * c;
    return {a * (zeros + width), 2 * a * ((a - 1) - (a + 1) * c), a * (zeros - width),
            poles + width,       -2 * ((a - 1) + (a + 1) * c),    poles - width};
}

/// Replaces z by -z, which mirrors the response about a quarter of the rate.
TransferFunction Mirrored(const TransferFunction& h) {
    return {h.b0, -h.b1, h.b2, h.a0, -h.a1, h.a2};
}

/// `w` is in radians a sample, and `a` is the square root of the gain factor.
TransferFunction TransferFunctionOf(FilterType type, double w, double q, double a) {
    const double c = std::cos(w), alpha = std::sin(w) / (2 * q), pole = std::exp(-w);
    using enum FilterType;
    switch (type) {
        case Peak: return {1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a};
        case LowShelf: return Shelf(a, c, alpha);
        case HighShelf: return Mirrored(Shelf(a, -c, alpha));
        case LowPass: return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
        case HighPass: return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
        case BandPass: return {alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha};
        case Notch: return {1, -2 * c, 1, 1 + alpha, -2 * c, 1 - alpha};
        case AllPass: return {1 - alpha, -2 * c, 1 + alpha, 1 + alpha, -2 * c, 1 - alpha};
        case LowPass6: return {1 - pole, 0, 0, 1, -pole, 0};
        case HighPass6: return {(pole + 1) / 2, -(pole + 1) / 2, 0, 1, -pole, 0};
        case AllPass6: return {pole, -1, 0, 1, -pole, 0};
    }
    ThrowInvalidType();
}

}  // namespace

template <std::floating_point Real>
FilterSection<Real> FilterSection<Real>::Design(FilterType type, double gain, double frequency, double sampleRate,
                                                double q) {
    const double w = 2 * std::numbers::pi * frequency / sampleRate;
    const TransferFunction h = TransferFunctionOf(type, w, q, std::pow(10, gain / 40));
    const auto stored = [&](double coefficient) { return static_cast<Real>(coefficient / h.a0) + kDenormalGuard; };
    return {stored(h.b0), stored(h.b1), stored(h.b2), stored(-h.a1), stored(-h.a2)};
}

template <std::floating_point Real>
void FilterSection<Real>::Process(FilterState& state, std::span<float> dst, std::span<const float> src) const {
    auto [x1, x2, y1, y2] = state;
    for (std::size_t i = 0; i < dst.size(); ++i) {
        const double x = src[i];
        // The guard is inside the recursion, or the state itself would decay into denormals. The newest output comes
        // last, since each sample has to wait for it.
        const double y = (b0 * x + b1 * x1 + b2 * x2 + kDenormalGuard + a2 * y2) + a1 * y1;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        dst[i] = static_cast<float>(y);
    }
    // A sample that is no number would circle in the recursion for good.
    state = std::isfinite(y1) ? FilterState{x1, x2, y1, y2} : FilterState{};
}

template struct FilterSection<float>;
template struct FilterSection<double>;

}  // namespace ondrima
