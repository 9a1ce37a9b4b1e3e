/*
 * Keeps one process-wide pointer that decides which desktop callers get.
 */
#include "base/platform/Desktop.h"

#include <atomic>

namespace ondrima::platform {
namespace {

std::atomic<Desktop*> currentReplacement = nullptr;

}  // namespace

Desktop& GetDesktop() {
    // Read once, so that another thread's change to null cannot fall between test and use.
    Desktop* replacement = currentReplacement;
    return replacement ? *replacement : GetSystemDesktop();
}

Desktop* ReplaceDesktop(Desktop* replacement) {
    return currentReplacement.exchange(replacement);
}

}  // namespace ondrima::platform
