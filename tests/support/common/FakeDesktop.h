#pragma once

#include <map>

#include "base/platform/Desktop.h"
#include "support/common/TemporaryFolder.h"

namespace ondrima {

/// While it lives, every special folder is an empty temporary one, and programs, pages and mail are recorded instead of
/// opened. Set it up before other threads use it.
class FakeDesktop final : public platform::Desktop {
public:
    FakeDesktop() : previous(platform::ReplaceDesktop(this)) {}
    ~FakeDesktop() { platform::ReplaceDesktop(previous); }

    /// Puts one folder elsewhere, or with no path makes it unavailable.
    void SetFolder(platform::SpecialFolder folder, const YString& path) { chosenFolders[folder] = path; }

    std::optional<std::u16string> GetFolder(platform::SpecialFolder folder) override;
    std::optional<int> Launch(const platform::LaunchRequest& request) override;

    TemporaryFolder root;  ///< Holds the special folders, each created when it is first asked for.
    std::vector<platform::LaunchRequest> launches;
    std::optional<int> launchResult = 0;  ///< Nothing makes every launch fail.

private:
    std::map<platform::SpecialFolder, YString> chosenFolders;
    platform::Desktop* previous;
};

}  // namespace ondrima
