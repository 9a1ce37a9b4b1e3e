/*
 * Keeps a number between two limits and shows it as text, as a position from 0 to 1 and, for
 * integers, as a list of items. Typed text, steps, wheel notches, positions and resets all end in
 * Write, which narrows the number to T and constrains it before it is stored. The arithmetic
 * before that runs in Wide, so that it can pass the ends of T without wrapping. The display text
 * follows the format pattern in both directions, while the storage text does not depend on it.
 */
#include "base/values/YValueNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/core/NumberText.h"
#include "base/core/Numbers.h"
#include "base/core/StringFormatter.h"
#include "base/core/StringScanner.h"
#include "base/text/YXmlItem.h"

namespace ondrima {
namespace {

constexpr int kTextDecimals = 6;

template <std::integral T>
T Saturate(__int128 number) {
    using Limits = std::numeric_limits<T>;
    return static_cast<T>(std::clamp<__int128>(number, Limits::min(), Limits::max()));
}

/// Towards zero. Exact as far as the width of any range goes, and 0 for NaN.
__int128 Truncate(double number) {
    // Converting NaN or a number beyond the target type is undefined, so both are dealt with
    // before the cast. The widest range, that of int64, is just under 2^64 and fits below the
    // limit.
    constexpr double kLimit = 0x1p65;
    return std::isnan(number) ? 0 : static_cast<__int128>(std::clamp(number, -kLimit, kLimit));
}

/// The number at the start of a text, or 0.
template <class T>
T LeadingNumber(const YString& text) {
    if constexpr (std::integral<T>)
        return Saturate<T>(text.ToInteger());
    else
        return static_cast<T>(TextToDouble(text));
}

/// The number under the pattern's placeholder; nothing unless the text reaches exactly one.
template <class T>
std::optional<T> ScanNumber(const YString& pattern, const YString& text) {
    StringScanner scanner(pattern, text);
    if (scanner.SpecificationCount() != 1) return std::nullopt;
    if constexpr (std::floating_point<T>) {
        double number = 0;
        scanner.ReadDouble(number);
        return static_cast<T>(number);
    } else {
        // The narrow reader knows whether the piece holds a number at all, but it would wrap a large one.
        std::int32_t wrapped = 0;
        // The check reads from a copy, so that the scanner itself still stands before the number
        // for ReadInt64. That way 70000 for a 16-bit value ends as 32767 instead of a wrapped
        // number.
        if (sizeof(T) <= sizeof wrapped && StringScanner(scanner).ReadInt(wrapped).SpecificationCount() != 1)
            return std::nullopt;
        std::int64_t number = 0;
        scanner.ReadInt64(number);
        return Saturate<T>(number);
    }
}

/// True if the element has the attribute.
template <class T>
bool ReadNumberAttribute(const YXmlItem& element, const YString& key, T& number) {
    const YString* text = element.FindAttribute(key);
    if (text) number = LeadingNumber<T>(*text);
    return text != nullptr;
}

}  // namespace

template <class T>
YValueNumber<T>::YValueNumber(YVariable<T> binding, T lowest, T highest)
    : variable(std::move(binding)), minimum(lowest), maximum(highest) {
    const T initial = variable.Get();
    YValueNumber::Clamp();
    // An unlinked variable keeps its number from before the clamp as the default: a 0 in a range
    // from 1 to 10 leaves 1 in the variable and 0 in the default. ResetToDefault constrains it to
    // the limits of that moment, which LoadDefinition may have changed.
    defaultValue = variable.IsLinked() ? variable.Get() : initial;

    increment = static_cast<T>(static_cast<double>(Width()) * 0.001);
    // A thousandth of a small integer range truncates to 0, as 0.127 does for 0 to 127, and a step
    // of 0 would never move. A range from 0 to 5000 gives steps of 5, and of 50 at most.
    if (increment <= 0) increment = 1;
    maxIncrement = Narrow(static_cast<Wide>(increment) * 10);
}

template <class T>
YString YValueNumber<T>::ToText() const {
    if constexpr (kIsInteger)
        return YString::FromInteger(variable.Get());
    else
        return YString::FromDouble(variable.Get(), kTextDecimals);
}

template <class T>
void YValueNumber<T>::FromText(const YString& text) {
    variable.Overwrite(LeadingNumber<T>(text));
}

template <class T>
bool YValueNumber<T>::ResetToDefault() {
    const bool differs = defaultValue != variable.Get();
    Write(defaultValue);
    return differs;
}

template <class T>
bool YValueNumber<T>::SaveXml(YXmlItem& element) const {
    // A double bypasses ToText and its limit on decimals, so overriding ToText does not change
    // what is saved for it.
    if constexpr (std::same_as<T, double>) {
        element.SetAttributeDouble(name, variable.Get());
        return true;
    } else {
        return YValue::SaveXml(element);
    }
}

template <class T>
void YValueNumber<T>::LoadXml(const YXmlItem& element) {
    // Unlike a missing attribute, a text in which ScanNumber finds no number leaves the variable
    // alone.
    const YString* text = element.FindAttribute(name);
    if (!text)
        ResetToDefault();
    else if (const std::optional<T> number = ScanNumber<T>(u"{0}", *text))
        variable.Set(*number);
}

template <class T>
void YValueNumber<T>::LoadDefinition(const YXmlItem& element) {
    YValue::LoadDefinition(element);
    ReadNumberAttribute(element, u"min", minimum);
    ReadNumberAttribute(element, u"max", maximum);

    const bool hasDefault = ReadNumberAttribute(element, u"default", defaultValue);
    if (hasDefault) variable.Set(defaultValue);
    // With a default of 5 and a value of 7, the variable ends at 7 and resets to 5. The value must
    // therefore be read after the default.
    if (T number{}; ReadNumberAttribute(element, u"value", number)) {
        variable.Overwrite(number);
        if (!hasDefault) defaultValue = number;
    }

    ReadNumberAttribute(element, u"inc", increment);
    // Step cuts its result to maxIncrement, so a maximum below the increment would shorten even a
    // plain step. Made for 0 to 1, the value has 0.001 and 0.01; an "inc" of 0.5 alone raises the
    // maximum to 0.5.
    if (!ReadNumberAttribute(element, u"maxinc", maxIncrement)) maxIncrement = std::max(maxIncrement, increment);
    format = element.GetAttributeDefault(u"format", format);
}

template <class T>
const YCharFilter::Interface& YValueNumber<T>::GetCharFilter() const {
    return kIsInteger ? YCharFilter::IntegerFilter : YCharFilter::FloatFilter;
}

template <class T>
YString YValueNumber<T>::GetDisplayTextFormatted() const {
    return FormatNumber(variable.Get());
}

template <class T>
YValueContent YValueNumber<T>::GetDisplayContentAt(double position) const {
    return {FormatNumber(Narrow(NumberAt(position)))};
}

template <class T>
bool YValueNumber<T>::ParseDisplayText(const YString& text) {
    const std::optional<T> number = ParseNumber(text);
    return number && Write(*number);
}

template <class T>
void YValueNumber<T>::Clamp() {
    // Storing a number that is in range could undo what another thread has just written.
    const T current = variable.Get();
    if (const T allowed = Constrain(current); allowed != current) variable.Set(allowed);
}

template <class T>
bool YValueNumber<T>::Step(int direction, int level) {
    // The factor is 2 to the power of the level: with an increment of 5 and a maximum of 50, level
    // 3 moves by 40, and level 4 by 50 instead of 80.
    const double power = std::ldexp(1.0, level);
    const Wide factor = kIsInteger ? static_cast<Wide>(SaturatingInt<std::int64_t>(power)) : static_cast<Wide>(power);
    const T delta = Narrow(std::min<Wide>(factor * increment, maxIncrement));
    return Write(variable.Get() + static_cast<Wide>(direction) * delta);
}

template <class T>
bool YValueNumber<T>::StepBy(int count) {
    if constexpr (kIsInteger) {
        // Four notches make a step, but no turn of the wheel goes unanswered.
        count = count / 4 != 0 ? count / 4 : std::clamp(count, -1, 1);
    }
    return Write(variable.Get() + static_cast<Wide>(count) * increment);
}

template <class T>
double YValueNumber<T>::Get01() const {
    // Equal limits would make the division below one by zero.
    if (minimum == maximum) return 0;
    // Widening comes before the subtraction, because the distance between two numbers of type T
    // may not fit in T.
    const auto offset = static_cast<double>(static_cast<Wide>(variable.Get()) - minimum);
    const double position = offset / static_cast<double>(Width());
    // The comparison is false for NaN as well, which therefore gives 0.
    return position > 0 ? std::min(position, 1.0) : 0;
}

template <class T>
bool YValueNumber<T>::Set01(double position) {
    const Wide number = NumberAt(position);
    const bool differs = number != variable.Get();
    Write(number);
    return differs;
}

template <class T>
int YValueNumber<T>::GetItemCount() const {
    if constexpr (kIsInteger)
        return std::max(0, Saturate<int>(Width() + 1));
    else
        return 0;
}

template <class T>
YString YValueNumber<T>::FormatNumber(T number) const {
    return Format(format, number);
}

template <class T>
std::optional<T> YValueNumber<T>::ParseNumber(const YString& text) const {
    return ScanNumber<T>(format, text);
}

template <class T>
auto YValueNumber<T>::NumberAt(double position) const -> Wide {
    // Integers round to the nearest: in 0 to 127, position 0.5 gives 63.5, and with the added half
    // 64. A position outside 0 to 1 gives a number outside the range, which Set01 leaves to Write
    // to limit.
    const double offset = static_cast<double>(Width()) * position;
    if constexpr (kIsInteger)
        return minimum + Truncate(offset + 0.5);
    else
        return minimum + static_cast<T>(offset);
}

template <class T>
T YValueNumber<T>::Constrain(T number) const {
    // The minimum is tested last and in this form so that it wins if the limits are reversed, and
    // so that NaN, which fails both comparisons, becomes the minimum.
    if (number > maximum) number = maximum;
    return number >= minimum ? number : minimum;
}

template <class T>
T YValueNumber<T>::Narrow(Wide number) {
    if constexpr (kIsInteger)
        return Saturate<T>(number);
    else
        return static_cast<T>(number);
}

template <class T>
bool YValueNumber<T>::Write(Wide number) {
    // Narrowing saturates integers first, so a sum beyond T lands on the nearer limit and does not
    // wrap to the other end.
    return variable.Set(Constrain(Narrow(number)));
}

// The member bodies are visible only here, so a further number type needs its own line to link.
template class YValueNumber<double>;
template class YValueNumber<float>;
template class YValueNumber<std::int16_t>;
template class YValueNumber<std::int32_t>;
template class YValueNumber<std::int64_t>;

void SetIncrements(YValueNumber<double>& value, double increment, double maxIncrement) {
    const double onePercent = (value.maximum - value.minimum) * 0.01;
    // In a range from 0 to 1, an increment of 0.05 exceeds one percent and becomes 0.01, with a
    // maximum of 0.1; the given maximum is then ignored.
    const bool tooCoarse = onePercent < increment;
    value.increment = tooCoarse ? onePercent : increment;
    value.maxIncrement = tooCoarse ? onePercent * 10 : maxIncrement;
}

}  // namespace ondrima
