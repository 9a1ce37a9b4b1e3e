#pragma once

#include <memory>

#include "base/text/YXmlItem.h"
#include "host/HostedPlugin.h"

namespace ondrima {

/// A user who has no files of the plug-in yet, while it lives. On Windows they are the files of Wine's user, since the
/// DLL asks the system for the user's folders, and it throws if the tests do not run under Wine.
class FreshUser {
public:
    FreshUser();
    FreshUser(const FreshUser&) = delete;
    FreshUser& operator=(const FreshUser&) = delete;
    ~FreshUser();

private:
    struct Platform;
    std::unique_ptr<Platform> platform;
};

/// The plug-in, freshly installed for a fresh user. On Windows it is the real DLL.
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
    FreshUser user;
};

}  // namespace ondrima
