#include "host/Installation.h"

#include <filesystem>
#include <stdexcept>

#include "base/streams/YFile.h"
#include "host/windows/PluginLibrary.h"
#include "support/common/Locations.h"

// Last, because of its macros.
#include <windows.h>

namespace ondrima {

struct FreshUser::Platform {};

// The DLL asks the system for the user's folders, so only Wine's, which are the tests' own, may be emptied.
FreshUser::FreshUser() {
    if (!GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        throw std::runtime_error("These tests delete the plug-in's presets and settings. Run them under Wine.");
    std::filesystem::remove_all(YFile::GetSystemPath(SystemPath::UserData).View());
}

FreshUser::~FreshUser() = default;

struct Installation::Platform {
    host::PluginLibrary library{YString::FromUTF8(ProgramFolder() + "/Ondrima.dll").View()};
};

Installation::Installation() : platform(std::make_unique<Platform>()) {}

Installation::~Installation() = default;

host::EntryPoints Installation::GetEntryPoints() const {
    return platform->library.GetEntryPoints();
}

}  // namespace ondrima
