#include "base/platform/PinLibrary.h"

#include <windows.h>

namespace ondrima::platform {

void PinThisLibrary() {
    HMODULE library = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                       reinterpret_cast<const wchar_t*>(&PinThisLibrary), &library);
}

}  // namespace ondrima::platform
