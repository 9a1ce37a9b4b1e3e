#include "base/platform/ComScope.h"

#include <objbase.h>

namespace ondrima::platform {

bool ComScope::Start() {
    return SUCCEEDED(CoInitialize(nullptr));
}

void ComScope::End() {
    CoUninitialize();
}

}  // namespace ondrima::platform
