#include "base/core/SystemMessages.h"

#include "base/platform/SystemMessages.h"

namespace ondrima {

YString GetSystemErrorText(int code) {
    const YString text = platform::DescribeError(code);
    return text.IsEmpty() ? u"No error description available." : text;
}

YString GetLastErrorText() {
    return GetSystemErrorText(platform::LastError());
}

void ShowWarningBox(const YString& text) {
    platform::ShowWarning(std::u16string(text.View()));
}

}  // namespace ondrima
