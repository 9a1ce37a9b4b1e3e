#include "base/platform/SystemMessages.h"

#include <windows.h>
#include <memory>

#include "base/platform/windows/WideText.h"

namespace ondrima::platform {

int LastError() {
    return static_cast<int>(GetLastError());
}

std::u16string DescribeError(int code) {
    constexpr DWORD kFlags =
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER;
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(kFlags, nullptr, code, LANG_USER_DEFAULT, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owner(text, LocalFree);
    return FromWide({text, length});
}

void ShowWarning(const std::u16string& text) {
    MessageBoxW(nullptr, AsWide(text), L"", MB_ICONWARNING);
}

}  // namespace ondrima::platform
