/*
 * Answers folder requests from the chosen paths first and otherwise from numbered folders under
 * the temporary root, and only logs launches.
 */
#include "support/common/FakeDesktop.h"

#include "base/streams/YFile.h"

namespace ondrima {

std::optional<std::u16string> FakeDesktop::GetFolder(platform::SpecialFolder folder) {
    if (const auto chosen = chosenFolders.find(folder); chosen != chosenFolders.end())
        return chosen->second.IsEmpty() ? std::nullopt : std::optional<std::u16string>(chosen->second);
    // The enum's number makes the name, so value 3 gives "special3".
    const YString path = root.Path(u"special" + YString::FromInteger(static_cast<int>(folder)));
    YFile::CreateDirectory(path);
    return std::u16string(path);
}

std::optional<int> FakeDesktop::Launch(const platform::LaunchRequest& request) {
    launches.push_back(request);
    return launchResult;
}

}  // namespace ondrima
