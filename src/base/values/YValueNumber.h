#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "base/values/YValue.h"
#include "base/values/YVariable.h"

namespace ondrima {

/// A number in a range. T is double, float, or a signed integer of 16, 32 or 64 bits; each integer of the range is an
/// item. The display kinds (DisplayKinds.h) derive from it.
template <class T>
class YValueNumber : public YValue {
public:
    /// Clamps the variable and takes it as the default. The increment is a thousandth of the range, or 1 if that gives
    /// nothing, and the largest increment ten times as much.
    YValueNumber(YVariable<T> binding, T lowest, T highest);
    YValueNumber() : YValueNumber(T{}, 0, 100) {}

    YString ToText() const override;
    /// Neither this nor LoadXml clamps: an owner that indexes with the number must check it.
    void FromText(const YString& text) override;
    /// True if the default differs from the variable, even where clamping leads back to the old number.
    bool ResetToDefault() override;
    bool SaveXml(YXmlItem& element) const override;
    void LoadXml(const YXmlItem& element) override;
    /// Reads "id", "min", "max", "default", "value", "inc", "maxinc" and "format", and takes them as they are.
    void LoadDefinition(const YXmlItem& element) override;

    const YCharFilter::Interface& GetCharFilter() const override;
    YString GetDisplayTextFormatted() const override;
    YValueContent GetDisplayContentAt(double position) const override;
    bool ParseDisplayText(const YString& text) override;

    void Clamp() override;
    bool Step(int direction, int level) override;
    bool StepBy(int count) override;
    double Get01() const override;
    /// True if the number at that position differs from the variable, as with ResetToDefault.
    bool Set01(double position) override;
    int GetItemCount() const override;

    // The owner may change these at any time. The next operation that clamps brings the variable in line.
    YVariable<T> variable;
    T minimum;
    T maximum;
    T increment;
    T maxIncrement;  ///< The limit of an accelerated step.
    T defaultValue;
    YString format = u"{0}";  ///< For display and for parsing, in the grammar of StringFormatter.

protected:
    static constexpr bool kIsInteger = std::integral<T>;
    /// Holds any sum of Ts, and any product of two.
    using Wide = std::conditional_t<kIsInteger, __int128, double>;

    /// The display text of a number.
    virtual YString FormatNumber(T number) const;
    /// The number that a typed text means, if any.
    virtual std::optional<T> ParseNumber(const YString& text) const;
    /// Not limited to the range.
    virtual Wide NumberAt(double position) const;
    /// The nearest number that the variable may hold. The minimum wins over a smaller maximum, and over NaN.
    virtual T Constrain(T number) const;

private:
    static T Narrow(Wide number);
    Wide Width() const { return static_cast<Wide>(maximum) - minimum; }
    /// Constrains and stores; true if the variable changed.
    bool Write(Wide number);
};

extern template class YValueNumber<double>;
extern template class YValueNumber<float>;
extern template class YValueNumber<std::int16_t>;
extern template class YValueNumber<std::int32_t>;
extern template class YValueNumber<std::int64_t>;

/// Sets both increments. Where `increment` is more than 1 % of the range, they become 1 % and 10 % of it instead.
void SetIncrements(YValueNumber<double>& value, double increment, double maxIncrement);

}  // namespace ondrima
