#pragma once

#include "base/core/YString.h"

namespace ondrima {

class YControl;

/// Writes an HTML manual of the control and of all below it, as they look now, with its pictures in the folder "images"
/// beside it. The pictures of a document that it replaces are deleted; nothing else in that folder is. `productName`
/// includes the maker's. A failure is a YException, and leaves what was written so far. User-interface thread only.
void GenerateControlDocumentation(YControl& control, const YString& path, const YString& productName);

}  // namespace ondrima
