#include "base/platform/PinLibrary.h"

#include <dlfcn.h>

namespace ondrima::platform {

void PinThisLibrary() {
    Dl_info library{};
    if (dladdr(reinterpret_cast<void*>(&PinThisLibrary), &library))
        dlopen(library.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace ondrima::platform
