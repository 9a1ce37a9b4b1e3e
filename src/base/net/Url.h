#pragma once

#include <cstdint>

#include "base/core/YString.h"

namespace ondrima {

inline constexpr std::uint16_t kHttpPort = 80;

/// Where an HTTP request goes.
struct Url {
    bool operator==(const Url&) const = default;

    YString host;
    YString path = u"/";  ///< With any query.
    std::uint16_t port = kHttpPort;
};

/// Takes any text, with or without a scheme, which is not looked at.
Url SplitUrl(const YString& url);

/// Where a redirect from `base` leads, by RFC 3986. Throws a YException for any scheme but "http".
Url ResolveLocation(const Url& base, const YString& location);

// Both are for text of 8 bits a character.

/// Escapes all but letters and digits.
YString UrlEncode(const YString& text);
/// Escapes only spaces, control characters and what lies beyond ASCII.
YString UrlEncodePath(const YString& path);

}  // namespace ondrima
