#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace ondrima {

/// Truncates towards zero. What does not fit gives the nearest value that does, and NaN gives 0.
template <std::integral Integer = int>
constexpr Integer SaturatingInt(std::floating_point auto value) {
    using Limits = std::numeric_limits<Integer>;
    const double wide = value;
    if (wide >= static_cast<double>(Limits::max())) return Limits::max();
    if (wide <= static_cast<double>(Limits::min())) return Limits::min();
    return wide == wide ? static_cast<Integer>(wide) : 0;
}

/// Narrows the result of 64-bit arithmetic, giving the nearest int where it does not fit.
constexpr int SaturatingInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return value > Limits::max() ? Limits::max() : value < Limits::min() ? Limits::min() : static_cast<int>(value);
}

/// The nearest whole number, halves going up: -2.5 gives -2. Unlike floor(x + 0.5) it is exact just below a half.
inline double RoundHalfUp(double value) {
    const double below = std::floor(value);
    return value - below >= 0.5 ? below + 1 : below;
}

/// Unlike std::clamp it takes anything: NaN and a range the wrong way round both give the minimum.
template <class Number>
constexpr Number Limited(Number value, Number minimum, Number maximum) {
    const Number capped = value > maximum ? maximum : value;
    return capped > minimum ? capped : minimum;
}

/// `value`, unless it is infinite or NaN.
template <std::floating_point Real>
Real FiniteOr(Real value, std::type_identity_t<Real> fallback) {
    return std::isfinite(value) ? value : fallback;
}

}  // namespace ondrima
