/*
 * Serves builds without a window system: asking for a port there just throws.
 */
#include "base/core/YException.h"
#include "gui/window/WindowPort.h"

namespace ondrima {

std::unique_ptr<WindowPort> CreateSystemWindowPort() {
    throw YException("This build has no window system.", YErrorCode::NotSupported);
}

}  // namespace ondrima
