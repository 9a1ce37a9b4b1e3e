#pragma once

#include "base/core/YString.h"

namespace ondrima {

// Markup knows six entities: &amp; &lt; &gt; &apos; &quot; and &#10; for the line feed.

/// Replaces the six characters with their entities.
YString EscapeXmlText(const YString& text);

/// Replaces the six entities, in any case, with their characters. Everything else stays as it is.
YString DecodeXmlEntities(YString text);

}  // namespace ondrima
