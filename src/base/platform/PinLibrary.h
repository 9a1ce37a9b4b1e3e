#pragma once

namespace ondrima::platform {

/// Keeps the library that holds this code in memory until the process ends, however often it is closed.
void PinThisLibrary();

}  // namespace ondrima::platform
