#pragma once

#include <memory>

#include "base/text/YXmlItem.h"
#include "host/HostedPlugin.h"

namespace ondrima {

/// The plug-in, freshly installed for a user who has no files of it yet. On Windows it is the real DLL.
class Installation {
public:
    Installation();
    ~Installation();

    host::EntryPoints GetEntryPoints() const;
    std::unique_ptr<host::HostedPlugin> Create(host::Interface through) const {
        return host::HostedPlugin::Create(GetEntryPoints(), through);
    }

private:
    struct Platform;
    std::unique_ptr<Platform> platform;
};

}  // namespace ondrima
