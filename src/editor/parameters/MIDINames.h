#pragma once

#include "base/core/YStringList.h"

namespace ondrima {

// What the MIDI settings offer. In both lists, the index is the number that an assignment stores.

/// The 128 control changes, as "1 - Modulation wheel" or "3", and then the other sources.
YStringList ListControllerNames();

/// "All", and "1" to "16".
YStringList ListChannelNames();

}  // namespace ondrima
