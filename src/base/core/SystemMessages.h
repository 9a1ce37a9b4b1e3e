#pragma once

#include "base/core/YString.h"

namespace ondrima {

/// The operating system's words for one of its error codes, with any line break that it ends them with, or
/// "No error description available.". Some of them name the file that failed as "%1", for the caller to fill in: a
/// non-empty `subject` takes its place, and "the file" stands there when there is none.
YString GetSystemErrorText(int code, const YString& subject = {});

/// The same for the calling thread's last error.
YString GetLastErrorText(const YString& subject = {});

/// Shows the operating system's own message box, which needs no window of ours, and waits until it is closed.
void ShowWarningBox(const YString& text);

}  // namespace ondrima
