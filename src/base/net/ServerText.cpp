#include "base/net/ServerText.h"

namespace ondrima {
namespace {

constexpr int kMostCharacters = 600;
constexpr int kMostLines = 15;
/// Without a blank, at which the box could wrap.
constexpr int kLongestWord = 120;

}  // namespace

YString AbridgeServerText(const YString& text) {
    int length = 0, lines = 1, word = 0;
    for (const char16_t unit : text) {
        word = unit == u' ' || unit == u'\n' ? 0 : word + 1;
        if (length == kMostCharacters || lines > kMostLines || word > kLongestWord)
            return text.SubString(0, length) + u"...";
        ++length;
        if (unit == u'\n') ++lines;
    }
    return text;
}

}  // namespace ondrima
