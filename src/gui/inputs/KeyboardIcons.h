#pragma once

#include "gui/controls/YContentDataRef.h"
#include "gui/controls/YStyle.h"

namespace ondrima {

/// The icon of whatever style `holder` has when it is drawn, with the text, if any, to its right. The content is for
/// `holder` and its children alone.
YContentDataRef CreateKeyboardIconContent(const YControl& holder, YKeyboardIcon icon, const YString& text = {});

}  // namespace ondrima
