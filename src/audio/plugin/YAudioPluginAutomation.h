#pragma once

#include <cmath>

#include "base/core/NumberText.h"
#include "base/core/YString.h"

namespace ondrima {

/// What a host is told a parameter is.
enum class AutomationType { Float = 1, Integer = 2, Enumeration = 3, Switch = 4 };

/// A numbered list of parameters as a host sees it: each has a value from 0 to 1, a name and a text. The plug-in
/// answers for all of its parameters, and each automation adapter for its own few.
///
/// Any thread. The operations that take and give only numbers do not allocate.
template <class Base>
class YAudioPluginAutomation : public Base {
public:
    virtual int GetParameterCount() const { return 0; }
    /// Ends a batch of quiet changes.
    virtual void OnParametersChanged() {}

    /// A quiet change is a step of a ramp or of a randomisation, whose maker tells the effect when it has done.
    virtual void SetParameter(int /*index*/, double /*value*/, bool /*quiet*/) {}
    virtual void SetParameterIfChanged(int index, double value, bool quiet) {
        if (std::abs(value - GetParameter(index)) >= 1e-50) SetParameter(index, value, quiet);
    }
    virtual double GetParameter(int /*index*/) const { return 0; }

    virtual YString GetParameterName(int /*index*/) const { return {}; }
    /// The text by which stored settings find the parameter again.
    virtual YString GetParameterID(int index) const { return GetParameterName(index); }
    virtual YString GetParameterGroupName(int /*index*/) const { return {}; }

    /// The text of the current value.
    virtual YString GetParameterValueName(int /*index*/) const { return {}; }
    /// The text that the parameter would have at `value`.
    virtual YString GetParameterValueNameFrom01(int /*index*/, double /*value*/) const { return {}; }
    /// The value that a text stands for. It may lie outside 0 to 1.
    virtual double ParseParameterValueName(int /*index*/, const YString& text) const { return TextToDouble(text); }
    virtual YString GetParameterUnitsName(int /*index*/) const { return {}; }

    /// Whether a change is spread over the next block as a ramp.
    virtual bool IsParameterInterpolated(int /*index*/) const { return false; }
    /// Starts or ends a ramp.
    virtual void SetParameterInterpolation(int /*index*/, bool /*on*/) {}

    virtual AutomationType GetParameterType(int /*index*/) const { return AutomationType::Float; }
    virtual double GetParameterDefaultValue(int /*index*/) const { return 0.5; }
};

}  // namespace ondrima
