#pragma once

#include "audio/plugin/ParameterSpecialBase.h"

namespace ondrima {

/// Lets a host automate the ten settings of an ADSR. An eleventh parameter, "Reserved", only remembers its value.
class ParameterADSR final : public ParameterSpecialBase {
public:
    ParameterADSR(YCompoundParameterInfo& parameter, YPlugin& owner, YADSR& settings);

    /// Quiet changes are announced too.
    void SetParameter(int index, double position, bool quiet) override;
    double GetParameter(int index) const override;

    YString GetParameterName(int index) const override;
    YString GetParameterValueName(int index) const override;
    YString GetParameterValueNameFrom01(int index, double position) const override;
    double ParseParameterValueName(int index, const YString& text) const override;

    /// Draws a whole new envelope, whatever the amount, and keeps only the delay.
    void Randomize(double amount) override;

private:
    double GetStored(int index) const;

    YADSR& adsr;
    double reserved = 0.5;
};

}  // namespace ondrima
