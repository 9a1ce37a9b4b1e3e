#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "base/core/YString.h"

namespace ondrima {

/// The high byte names an area, the low byte a kind.
enum class YErrorCode : std::int32_t {
    General = 0,
    NotSupported = 1,
    InvalidArgument = 2,
    Stream = 0x100,  ///< Reading or writing failed, or the contents are invalid.
    StreamOpen = 0x101,
    StreamNotOpen = 0x102,
    Network = 0x200,
    HttpReply = 0x201,
    Drawing = 0x300,
};

/// The one exception of the system. Its message is a finished sentence that can be shown to the user.
class YException : public std::exception {
public:
    explicit YException(YString message, YErrorCode code = YErrorCode::General);
    YException(YString context, YString message, YErrorCode code);

    const YString& Context() const { return context; }
    const YString& Message() const { return message; }
    YErrorCode Code() const { return code; }
    /// The message in UTF-8, for debuggers and test runners.
    const char* what() const noexcept override { return narrowMessage.c_str(); }

private:
    YString context;
    YString message;
    YErrorCode code;
    std::string narrowMessage;
};

/// Marks a text that the user reads. There is no dictionary, so the result is the text itself.
YString Translate(const YString& text, const YString& context = {});

}  // namespace ondrima
