#pragma once

#include "base/core/YString.h"

namespace ondrima {

/// A server's words, for a message box. A box grows with its text, and a whole error page would push its buttons off
/// the screen; so anything beyond a few sentences is cut, and ends in "...".
YString AbridgeServerText(const YString& text);

}  // namespace ondrima
