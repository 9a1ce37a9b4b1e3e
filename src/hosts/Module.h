#pragma once

#include "base/module/YWindowsModule.h"
#include "base/platform/ComScope.h"

namespace ondrima {

/// The product's module, and the one place that orders the start and the end of what all instances share.
///
///     load         the library-wide lock, the global event processor (StaticOrder.h), then self-contained statics
///     first use    COM; names, resources and services; later, with the first editor, the window registry
///     last use     the window registry and its threads; COM; resources
///     unload       the same, if the module is still there; the statics, the lock last
///
/// A process-wide service that needs starting becomes a member: they start from the top and stop from the bottom.
class Module final : public YWindowsModule {
public:
    explicit Module(platform::LibraryHandle library);
    ~Module() override;

    void Initialize() override;

private:
    platform::ComScope com;
};

}  // namespace ondrima
