#pragma once

#include "base/values/ValueTexts.h"

namespace ondrima {

/// How a setting of a compound parameter is spread over the host's 0 to 1, and how it reads.
struct ParameterScale {
    static constexpr double Same(double value) { return value; }

    YString TextAt(double position) const { return format(valueAt(position)); }
    double PositionOfText(const YString& text) const { return positionOf(parse(text)); }

    double (*valueAt)(double position);
    double (*positionOf)(double value);
    YString (*format)(double value);
    double (*parse)(const YString& text);
};

/// From 0 to 100%.
inline constexpr ParameterScale kUnipolarScale{ParameterScale::Same, ParameterScale::Same, FormatPercents,
                                               ParsePercents};
/// From -100% to 100%.
inline constexpr ParameterScale kBipolarScale{[](double position) { return 2 * position - 1; },
                                              [](double value) { return (value + 1) / 2; }, FormatPercents,
                                              ParsePercents};

}  // namespace ondrima
