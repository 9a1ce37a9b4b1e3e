// The input's first line is a format, and the rest a text to fill into it and to scan with it.

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "base/core/NumberText.h"
#include "base/core/StringFormatter.h"
#include "base/core/StringScanner.h"
#include "base/core/YDateTime.h"
#include "base/core/YException.h"

namespace ondrima {
namespace {

void Scan(const YString& pattern, const YString& text) {
    StringScanner scanner(pattern, text);
    double real = 0;
    std::int64_t large = 0;
    std::uint8_t small = 0;
    // The bound is inclusive and each round reads three values, so there is always at least one
    // read more than kMaxFormatArguments. With a limit of 9, four rounds would make 12 reads.
    for (int read = 0; read <= kMaxFormatArguments; read += 3)
        scanner.ReadDouble(real).ReadInt64(large).ReadUInt8(small);
}

void Fill(const YString& format, const YString& text, double real) {
    StringFormatter formatter(format);
    for (int given = 0; given <= kMaxFormatArguments; given += 3) formatter.Arg(real).Arg(text.ToInteger()).Arg(text);
    // What the format has just produced is scanned with that same format, which gets further into
    // the pattern than arbitrary text would.
    Scan(format, formatter.GetResult());
}

void Run(std::string_view input) {
    const std::string_view firstLine = input.substr(0, input.find('\n'));
    const YString format = YString::FromUTF8(firstLine);
    // Without a line feed the first line is the whole input, and size + 1 would lie past its end,
    // where substr throws std::out_of_range. The minimum makes the text empty instead.
    const YString text = YString::FromUTF8(input.substr(std::min(firstLine.size() + 1, input.size())));

    double real = TextToDouble(text);
    // Text that gives no number leaves the last eight bytes to be taken as a double, which also
    // reaches values that text rarely spells.
    if (real == 0 && input.size() >= sizeof real) std::memcpy(&real, &input[input.size() - sizeof real], sizeof real);
    // 17 significant digits are enough to bring back any finite double exactly. NaN has to stay
    // out, since it never equals itself.
    if (std::isfinite(real) && TextToDouble(YString::FromDouble(real, 17)) != real) std::abort();

    try {
        Scan(format, text);
        Fill(format, text, real);
        YDateTime::Parse(text).ToSeconds();
    } catch (const YException&) {
        // The proper answer to bad input.
    }
}

}  // namespace
}  // namespace ondrima

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ondrima::Run({reinterpret_cast<const char*>(data), size});
    return 0;
}
