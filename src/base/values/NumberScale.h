#pragma once

#include <cmath>
#include <functional>

#include "base/values/ValueTexts.h"

namespace ondrima {

/// How the numbers along one axis of a graph read. The axis holds either the number itself or, on a logarithmic scale,
/// its base-10 logarithm. Any thread.
struct NumberScale {
    /// Of a number that lies on a scale of `step`, with the decimals that tell the scale's marks apart. A step of 0
    /// gives the text of a readout.
    using Text = std::function<YString(double number, double step)>;

    double NumberOf(double value) const { return logarithmic ? std::pow(10.0, value) : value; }
    double ValueOf(double number) const { return logarithmic ? std::log10(number) : number; }
    /// Of a value of the axis, as a readout shows it.
    YString TextOf(double value) const { return text(NumberOf(value), 0); }

    Text text = FormatPercentsOnScale;
    bool logarithmic = false;
};

/// Fractions shown in percent.
inline NumberScale PercentScale() {
    return {};
}

/// "+3.00 dB".
inline NumberScale DecibelScale() {
    return {DecibelValueTextOnScale};
}

/// Of log10 of hertz, in hertz and kilohertz.
inline NumberScale LogFrequencyScale() {
    return {FormatFrequencyOnScale, true};
}

}  // namespace ondrima
