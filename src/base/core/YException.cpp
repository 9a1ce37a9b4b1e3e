#include "base/core/YException.h"

#include <utility>

namespace ondrima {
namespace {

// Made while there still is memory for its text.
const std::exception_ptr kOutOfMemory = std::make_exception_ptr(YException(Translate(u"Out of memory.")));

}  // namespace

YException::YException(YString message, YErrorCode code) : YException({}, std::move(message), code) {}

YException::YException(YString context, YString message, YErrorCode code)
    : context(std::move(context)), message(std::move(message)), code(code), narrowMessage(this->message.ToUTF8()) {}

YString Translate(const YString& text, const YString&) {
    return text;
}

void ThrowOutOfMemory() {
    if (!kOutOfMemory) throw std::bad_alloc();  // The library is still being loaded.
    std::rethrow_exception(kOutOfMemory);
}

}  // namespace ondrima
