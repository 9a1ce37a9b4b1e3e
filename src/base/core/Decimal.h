#pragma once

#include <array>
#include <string>

namespace ondrima {

/// The magnitude of a finite double as decimal digits, of which it starts with 17. The C libraries disagree on ties
/// and on exponents, and stored texts depend on both; so the rounding and the layout are done here.
class Decimal {
public:
    explicit Decimal(double value);

    /// With exactly so many decimals: "12.50".
    std::string Fixed(int decimals) const;
    /// With at most so many digits and no trailing zeros, and an exponent if very large or small: "12.5", "1e+020".
    std::string General(int significantDigits) const;

private:
    /// Ties round away from zero.
    Decimal RoundedTo(int digitCount) const;
    char DigitAtPower(int power) const;
    std::string Write(int decimals) const;

    static constexpr int kSignificantDigits = 17;

    /// Kept in place: a number whose text fits a string's own room is written without a heap call.
    std::array<char, kSignificantDigits> digits{};
    int count = 0;     ///< Of the digits.
    int exponent = 0;  ///< The power of ten of the first digit.
};

}  // namespace ondrima
