#pragma once

// How the files of the documentation, and screenshots, get their names from those of controls and of the product.

#include "base/core/YString.h"

namespace ondrima {

class YControl;

/// "Tavrinko Ondrima" gives "Ondrima".
YString WithoutMakerName(YString name);

/// Drops every slash, and turns into '_' what else a file's name or a link to it cannot hold.
YString ToFileName(const YString& name);

/// The ids from the window down to the control, joined with '_'. Each is cut to `maximumLength` unless that is
/// negative.
YString GetControlPathName(const YControl& control, int maximumLength);

}  // namespace ondrima
