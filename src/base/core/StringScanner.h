#pragma once

#include <array>
#include <cstdint>

#include "base/core/FormatReader.h"
#include "base/core/YString.h"

namespace ondrima {

/// The reverse of StringFormatter: lays a pattern over a text, and reads the pieces under its placeholders as numbers,
/// in the order of their argument numbers.
///
///     StringScanner(u"{0}:{1}", text).ReadInt(hour).ReadInt(minute);
///
/// A piece ends at the character that follows its placeholder, or else at white space; any run of white space matches
/// any other. Where text and pattern part the scan stops, and the reads beyond leave their targets alone.
class StringScanner {
public:
    /// Throws a YException if the scan finds that the pattern ends inside a placeholder.
    StringScanner(const YString& pattern, const YString& text);

    /// How many placeholders the scan has passed.
    int SpecificationCount() const { return specificationCount; }

    /// A piece without a number reads as 0.
    StringScanner& ReadInt64(std::int64_t& target);
    StringScanner& ReadDouble(double& target);
    /// These wrap to their width, and a piece without a number also ends all further reading.
    StringScanner& ReadInt(std::int32_t& target);
    StringScanner& ReadUInt16(std::uint16_t& target);
    StringScanner& ReadUInt8(std::uint8_t& target);

private:
    struct Piece {
        YString text;
        FormatOptions options;

        std::int64_t ToInteger(int* used = nullptr) const { return text.ToInteger(options.Radix(), used); }
    };

    void CutPiece(FormatReader& pattern, std::u16string_view& text);
    const Piece* NextPiece();
    template <class Integer>
    StringScanner& ReadSmallInteger(Integer& target);

    std::array<Piece, kMaxFormatArguments> pieces;
    int specificationCount = 0;
    int nextPiece = 0;
};

}  // namespace ondrima
