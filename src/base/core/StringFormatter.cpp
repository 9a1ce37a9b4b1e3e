/*
 * Splits a format into one literal text and a list of placeholders with positions in it, then
 * joins the two again with the arguments' texts. The constructor reads the whole format first,
 * because each numeric Arg call looks up the options of the argument that is next. They all end in
 * ArgString, which alone moves on to the next argument, so options must be read before it is
 * called.
 */
#include "base/core/StringFormatter.h"

#include <algorithm>

namespace ondrima {

StringFormatter::StringFormatter(const YString& format) {
    for (FormatReader reader(format); !reader.AtEnd();) {
        if (reader.AtPlaceholder())
            ReadPlaceholder(reader);
        else
            literal += reader.ReadLiteral();
    }
}

void StringFormatter::ReadPlaceholder(FormatReader& reader) {
    const std::optional<int> argument = reader.ReadArgumentNumber();
    // Options of a placeholder without a number are read only to get past them.
    FormatOptions ignored;
    reader.ReadOptions(argument ? options[*argument] : ignored);
    if (!argument) return;
    // Drops an earlier placeholder of the same number: "{0}a{0}" with 7 gives "a7".
    const auto kept = std::remove_if(placeholders.begin(), placeholders.begin() + placeholderCount,
                                     [&](const Placeholder& earlier) { return earlier.argument == *argument; });
    placeholderCount = static_cast<int>(kept - placeholders.begin());
    placeholders[placeholderCount++] = {*argument, literal.Length(), {}};
}

StringFormatter& StringFormatter::ArgString(std::u16string_view text) {
    for (Placeholder& placeholder : Placeholders())
        if (placeholder.argument == nextArgument) placeholder.text = text;
    ++nextArgument;
    return *this;
}

StringFormatter& StringFormatter::ArgInt64(std::int64_t value) {
    const FormatOptions shape = NextOptions();
    return ArgNumber(YString::FromInteger(value, shape.Radix(), shape.width, shape.fill), value > 0);
}

StringFormatter& StringFormatter::ArgUInt64(std::uint64_t value) {
    const FormatOptions shape = NextOptions();
    return ArgNumber(YString::FromUnsigned(value, shape.Radix(), shape.width, shape.fill), value > 0);
}

// A value of 1e-20 or less gets no plus sign, even where the format asks for one.
StringFormatter& StringFormatter::ArgDouble(double value) {
    constexpr double kAsGoodAsZero = 1e-20;
    return ArgNumber(YString::FromDouble(value, NextOptions().precision), value > kAsGoodAsZero);
}

StringFormatter& StringFormatter::ArgNumber(const YString& digits, bool positive) {
    // The sign comes on top of the width: 3 with a plus, zeros and width 4 gives "+0003".
    return ArgString(positive && NextOptions().plusSign ? u'+' + digits : digits);
}

FormatOptions StringFormatter::NextOptions() const {
    return nextArgument < kMaxFormatArguments ? options[nextArgument] : FormatOptions();
}

YString StringFormatter::GetResult() const {
    YString result;
    int done = 0;
    for (const Placeholder& placeholder : Placeholders()) {
        // Positions never decrease, so each step copies the literal text since the last
        // placeholder. For "a{0}b" that is "a", then the argument, and "b" follows after the loop.
        result.Append(literal.View().substr(done, placeholder.position - done)).Append(placeholder.text);
        done = placeholder.position;
    }
    result += literal.View().substr(done);
    return result;
}

}  // namespace ondrima
