#pragma once

// Help texts on their way from STML into HTML. Tags are found in any case.

#include <functional>

#include "base/core/YString.h"

namespace ondrima {

/// Turns the tags of help texts, the colours, paragraphs and large fonts into HTML, and leaves all others.
YString MarkupToHtml(YString text);

/// What stands between the first <name> and the first </name>; empty if they are not there in that order.
YString FindMarkedName(const YString& help);

/// Puts what `replacement` gives in the place of each <img icon...>, and tells whether there was one. A marker that is
/// never closed takes the rest of the text.
bool ReplaceIconMarkers(YString& text, const std::function<YString()>& replacement);

/// Whether an <img icon...> is the first that the text shows, before any character but tags and white space.
bool OpensWithIconMarker(const YString& text);

}  // namespace ondrima
