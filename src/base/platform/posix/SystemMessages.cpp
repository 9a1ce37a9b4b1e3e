#include "base/platform/SystemMessages.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace ondrima::platform {

int LastError() {
    return errno;
}

std::u16string DescribeError(int code) {
    const char* description = strerrordesc_np(code);  // Plain ASCII, whatever the locale.
    const std::string_view text = description ? description : "";
    return {text.begin(), text.end()};
}

void ShowWarning(const std::u16string& text) {
    for (const char16_t unit : text + u'\n') std::fputc(unit < 0x80 ? unit : '?', stderr);
}

}  // namespace ondrima::platform
