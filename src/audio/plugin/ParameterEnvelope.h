#pragma once

#include <array>
#include <optional>

#include "audio/plugin/ParameterSpecialBase.h"

namespace ondrima {

/// Lets a host automate the first five points of a curve: X, Y, curvature and smoothness of each. The parameters of a
/// point that the curve does not have read 0, have no text and ignore changes. Made with the plug-in, so the curve
/// that it finds then is the one that a host's reset to the defaults brings back.
class ParameterEnvelope final : public ParameterSpecialBase {
public:
    static constexpr int kPointCount = 5;
    static constexpr int kValuesPerPoint = 4;

    ParameterEnvelope(YCompoundParameterInfo& parameter, YPlugin& owner, YEnvelope& curve);

    /// Quiet changes are announced too, since each step of a ramp has to reach the sound.
    void SetParameter(int index, double position, bool quiet) override;
    double GetParameter(int index) const override { return FindPosition(index).value_or(0); }
    double GetParameterDefaultValue(int index) const override { return starts[index]; }
    bool IsParameterInterpolated(int) const override { return true; }

    YString GetParameterName(int index) const override;
    YString GetParameterValueName(int index) const override;
    YString GetParameterValueNameFrom01(int index, double position) const override;
    double ParseParameterValueName(int index, const YString& text) const override;

    /// Random settings leave a curve as it is.
    void Randomize(double) override {}

private:
    std::optional<double> FindPosition(int index) const;

    YEnvelope& envelope;
    std::array<double, kPointCount * kValuesPerPoint> starts;
};

}  // namespace ondrima
