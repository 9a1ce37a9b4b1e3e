/*
 * Wraps the platform layer's error texts and warning box in YString. Both error functions end in
 * GetSystemErrorText, which tests for an empty description before it fills in the subject.
 */
#include "base/core/SystemMessages.h"

#include "base/platform/SystemMessages.h"

namespace ondrima {

YString GetSystemErrorText(int code, const YString& subject) {
    YString text = platform::DescribeError(code);
    if (text.IsEmpty()) return u"No error description available.";
    text.ReplaceNoCase(u"%1", subject.IsEmpty() ? YString(u"the file") : subject);
    return text;
}

YString GetLastErrorText(const YString& subject) {
    return GetSystemErrorText(platform::LastError(), subject);
}

void ShowWarningBox(const YString& text) {
    platform::ShowWarning(std::u16string(text.View()));
}

}  // namespace ondrima
