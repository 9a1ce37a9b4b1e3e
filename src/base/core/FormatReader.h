#pragma once

#include <optional>
#include <string_view>

namespace ondrima {

inline constexpr int kMaxFormatArguments = 32;

/// What a placeholder asks for after its number.
struct FormatOptions {
    bool hexadecimal = false;
    bool plusSign = false;
    char16_t fill = u' ';
    int width = 0;
    int precision = 4;

    int Radix() const { return hexadecimal ? 16 : 10; }
};

/// Walks through the "{n}" grammar that StringFormatter and StringScanner share. The format must outlive it.
class FormatReader {
public:
    explicit FormatReader(std::u16string_view format);

    /// A last '}' with nothing to escape counts as the end.
    bool AtEnd() const { return rest.empty() || rest == u"}"; }
    bool AtPlaceholder() const { return rest.starts_with(u'{') && !rest.starts_with(u"{{"); }
    /// The next unit as it is written; 0 at the end.
    char16_t Peek() const { return rest.empty() ? 0 : rest.front(); }

    /// Reads one literal character, escaped or not.
    char16_t ReadLiteral();
    /// Reads the opening of a placeholder; nothing if no argument can have its number. ReadOptions must follow.
    std::optional<int> ReadArgumentNumber();
    /// Reads the rest of the placeholder, and changes the options that it names.
    void ReadOptions(FormatOptions& options);

private:
    int ReadNumber(std::size_t maxUnits);

    std::u16string_view rest;
};

}  // namespace ondrima
