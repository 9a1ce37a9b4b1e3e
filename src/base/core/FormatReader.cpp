/*
 * Reads a format string by shortening one view, `rest`, from the front. The caller tests AtEnd and
 * AtPlaceholder first, then calls either ReadLiteral or ReadArgumentNumber followed by
 * ReadOptions, which reads past the closing brace.
 */
#include "base/core/FormatReader.h"

#include "base/core/YException.h"

namespace ondrima {
namespace {

constexpr std::size_t kArgumentNumberUnits = 3;
constexpr std::size_t kOptionNumberUnits = 2;
constexpr int kMaxWidth = 62;

}  // namespace

// A NUL unit ends the format. Without one, find gives npos and the whole text is kept.
FormatReader::FormatReader(std::u16string_view format) : rest(format.substr(0, format.find(u'\0'))) {}

char16_t FormatReader::ReadLiteral() {
    // Drops the first brace of a pair and returns the second. This needs AtEnd to be false,
    // because a lone last '}' would leave nothing to return.
    if (rest.front() == u'{' || rest.front() == u'}') rest.remove_prefix(1);
    const char16_t unit = rest.front();
    rest.remove_prefix(1);
    return unit;
}

std::optional<int> FormatReader::ReadArgumentNumber() {
    rest.remove_prefix(1);
    const int number = ReadNumber(kArgumentNumberUnits);
    return number >= 0 && number < kMaxFormatArguments ? std::optional(number) : std::nullopt;
}

void FormatReader::ReadOptions(FormatOptions& options) {
    while (!rest.empty()) {
        const char16_t unit = rest.front();
        rest.remove_prefix(1);
        if (unit == u'}') return;

        switch (const char option = static_cast<char>(unit)) {
            case 'x': options.hexadecimal = true; break;
            case '+': options.plusSign = true; break;
            case ' ':
            case '0':
                // A width above 62 is read past, but changes neither the width nor the fill.
                if (const int width = ReadNumber(kOptionNumberUnits); width >= 0 && width <= kMaxWidth) {
                    options.fill = option;
                    options.width = width;
                }
                break;
            case '.':
                if (const int precision = ReadNumber(kOptionNumberUnits); precision >= 0) options.precision = precision;
                break;
        }
    }
    throw YException(u"Formatting string ends in an argument specification.");
}

int FormatReader::ReadNumber(std::size_t maxUnits) {
    int used = 0;
    const std::int64_t number = YString(rest.substr(0, maxUnits)).ToInteger(10, &used);
    // The window may reach beyond the number, so only the units that the conversion used are
    // consumed.
    rest.remove_prefix(used);
    return static_cast<int>(number);
}

}  // namespace ondrima
