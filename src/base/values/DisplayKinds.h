#pragma once

#include "base/values/YValueNumber.h"

namespace ondrima {

// Numbers that are shown and typed in a unit, with the texts of ValueTexts.h. XML keeps the plain variable. Of a typed
// text only the number at its start counts, never a unit: "1.5 kHz" is 1.5 Hz.

/// A fraction, in percent.
class YValuePercents : public YValueNumber<double> {
public:
    using YValueNumber::YValueNumber;

private:
    YString FormatNumber(double number) const override;
    std::optional<double> ParseNumber(const YString& text) const override;
};

/// A number that snaps to the multiples of a step.
class YValueStepDouble : public YValueNumber<double> {
public:
    using YValueNumber::YValueNumber;

    /// Also reads "step".
    void LoadDefinition(const YXmlItem& element) override;

    double step = 0.01;  ///< Nothing snaps unless it is positive.

private:
    double Constrain(double number) const override;
};

/// A fraction that snaps, in percent.
class YValueStepPercents : public YValueStepDouble {
public:
    YValueStepPercents(YVariable<double> binding, double lowest, double highest);

private:
    YString FormatNumber(double number) const override;
    std::optional<double> ParseNumber(const YString& text) const override;
};

/// An amplitude factor, in decibels.
class YValueVolume : public YValueNumber<double> {
public:
    using YValueNumber::YValueNumber;

private:
    YString FormatNumber(double number) const override;
    std::optional<double> ParseNumber(const YString& text) const override;
};

/// A level in decibels and a pitch ratio. The format that their owner sets is all that tells them apart.
using YValueGain = YValueNumber<double>;
using YValuePitch = YValueNumber<double>;

/// Hertz, with a logarithmic position along which the wheel steps too. The range must be positive.
class YValueFrequency : public YValueNumber<double> {
public:
    using YValueNumber::YValueNumber;

    bool StepBy(int count) override { return StepAlongPosition(count); }
    /// Not limited to 0 to 1.
    double Get01() const override;

private:
    YString FormatNumber(double number) const override;
    std::optional<double> ParseNumber(const YString& text) const override;
    double NumberAt(double position) const override;
};

/// Hertz, with a linear position. Only the current text has the unit; parsing and other positions use the format.
class YValueFrequencyLinear : public YValueNumber<double> {
public:
    using YValueNumber::YValueNumber;

    YString GetDisplayTextFormatted() const override;
};

/// The variable, the range and the default are log10 of the hertz that are shown and typed.
class YValueFrequencyLog : public YValueNumber<double> {
public:
    using YValueNumber::YValueNumber;

private:
    YString FormatNumber(double number) const override;
    std::optional<double> ParseNumber(const YString& text) const override;
};

/// From -1 (left) to 1 (right), in percent.
class YValuePan : public YValueNumber<double> {
public:
    using YValueNumber::YValueNumber;

    YValueContent GetDisplayContentAt(double position) const override;

private:
    YString FormatNumber(double number) const override;
    std::optional<double> ParseNumber(const YString& text) const override;
};

/// A fraction of a turn, in degrees.
class YValueDegreesFrom01 : public YValueNumber<double> {
public:
    using YValueNumber::YValueNumber;

private:
    YString FormatNumber(double number) const override;
    std::optional<double> ParseNumber(const YString& text) const override;
};

/// Seconds, in milliseconds.
class YValueTimeMS : public YValueNumber<double> {
public:
    using YValueNumber::YValueNumber;

private:
    YString FormatNumber(double number) const override;
    std::optional<double> ParseNumber(const YString& text) const override;
};

/// A position from 0 to 15 among the signal generator's shapes, shown as their mix and typed as the number.
class YValueSignalGeneratorShape : public YValueNumber<double> {
public:
    using YValueNumber::YValueNumber;

    YValueContent GetDisplayContentAt(double position) const override;

private:
    YString FormatNumber(double number) const override;
};

/// An exponent below 31, shown and typed as 2 to its power.
class YValue2Pow : public YValueNumber<int> {
public:
    using YValueNumber::YValueNumber;

private:
    YString FormatNumber(int number) const override;
    std::optional<int> ParseNumber(const YString& text) const override;
};

/// A MIDI note, shown by its name and typed as the number.
class YValueMIDINote : public YValueNumber<int> {
public:
    using YValueNumber::YValueNumber;

    YString GetDisplayTextFormatted() const override;
    /// The index is the note, whatever the range.
    YValueContent GetItemContent(int index) const override;
};

}  // namespace ondrima
