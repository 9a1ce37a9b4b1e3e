#include <cerrno>
#include <filesystem>

#include "base/platform/Desktop.h"
#include "base/platform/posix/NativePath.h"

namespace ondrima::platform {
namespace {

/// This build only runs tests, which must not reach the developer's folders or browser: they bring a desktop of their
/// own, and one that forgets to gets an error.
class SealedDesktop final : public Desktop {
public:
    std::optional<std::u16string> GetFolder(SpecialFolder folder) override {
        if (folder == SpecialFolder::Temporary) return FromNativeText(std::filesystem::temp_directory_path().native());
        errno = ENOTSUP;
        return std::nullopt;
    }

    std::optional<int> Launch(const LaunchRequest&) override {
        errno = ENOTSUP;
        return std::nullopt;
    }
};

}  // namespace

Desktop& GetSystemDesktop() {
    static SealedDesktop desktop;
    return desktop;
}

}  // namespace ondrima::platform
