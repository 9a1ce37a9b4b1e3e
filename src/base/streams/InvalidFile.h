#pragma once

#include "base/core/YException.h"

namespace ondrima {

/// How the reader of a file format fails. `reason` is a sentence, or empty.
[[noreturn]] inline void ThrowInvalidFile(const YString& reason = {}) {
    throw YException(Translate("Invalid file contents. ") + Translate(reason), YErrorCode::Stream);
}

}  // namespace ondrima
