#pragma once

#include <string>

namespace ondrima::platform {

/// The calling thread's last error code: GetLastError, or errno.
int LastError();

/// In the user's language; empty if the system has no text for the code.
std::u16string DescribeError(int code);

/// A message box without owner or caption. The native build writes to the standard error stream instead.
void ShowWarning(const std::u16string& text);

}  // namespace ondrima::platform
