#pragma once

#include "base/core/StringFormatter.h"
#include "base/core/YException.h"

namespace ondrima {

/// For an operation that a kind of object does not offer.
[[noreturn]] inline void ThrowNotImplemented(const YString& service) {
    throw YException(Format(Translate(u"Service \"{0}\" is not implemented."), service), YErrorCode::NotSupported);
}

}  // namespace ondrima
