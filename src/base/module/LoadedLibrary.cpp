/*
 * Unloads a child library together with its record, and passes service requests on to the child's
 * module.
 */
#include "base/module/LoadedLibrary.h"

#include "base/core/YException.h"
#include "base/module/YModule.h"

namespace ondrima {

LoadedLibrary::~LoadedLibrary() {
    if (handle) platform::CloseLibrary(handle);
}

void LoadedLibrary::CheckLoaded() const {
    if (!handle) throw YException(Translate(u"Dynamic link library has not been loaded."));
}

int64_t LoadedLibrary::RequestService(const char* service, YCallbackArguments& arguments) const {
    CheckLoaded();
    // A library can be loaded and still have given no module, hence a second check.
    if (!childModule) throw YException(Translate(u"The library does not support Tavrinko service access."));
    return childModule->RequestService(service, arguments);
}

}  // namespace ondrima
