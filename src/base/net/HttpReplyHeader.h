#pragma once

#include <cstdint>
#include <vector>

#include "base/text/YAttribute.h"

namespace ondrima {

class YStream;

struct HttpReplyHeader {
    static constexpr int kMaxSize = 64 << 10;  ///< In bytes.

    /// Reads up to the empty line, and not a byte further. Throws a YException of the code HttpReply.
    static HttpReplyHeader Read(YStream& stream);

    bool IsSuccess() const { return status >= 200 && status <= 299; }
    bool IsRedirect() const { return status >= 300 && status <= 399; }

    /// The name is in any case. Throws a YException if the reply has no such field.
    YString GetField(const YString& name) const;

    int status = -1;
    std::int64_t contentLength = 0;  ///< 0 if the reply does not say.
    std::vector<YAttribute> fields;
};

/// Throws a YException of the code HttpReply with the translated message.
[[noreturn]] void ThrowHttpError(const YString& message);

inline constexpr char16_t kReplyTooLargeMessage[] = u"The HTTP reply is too large.";

}  // namespace ondrima
