#include "base/platform/ComScope.h"

namespace ondrima::platform {

// There is no COM here.

bool ComScope::Start() {
    return false;
}

void ComScope::End() {}

}  // namespace ondrima::platform
