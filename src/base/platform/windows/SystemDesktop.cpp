#include <windows.h>
// These two need windows.h before them.
#include <shellapi.h>
#include <shlobj.h>

#include "base/platform/Desktop.h"
#include "base/platform/windows/WideText.h"

namespace ondrima::platform {
namespace {

/// In the order of SpecialFolder. The temporary folder is not the shell's to give.
constexpr int kShellFolders[] = {CSIDL_COMMON_APPDATA,
                                 CSIDL_APPDATA,
                                 CSIDL_COMMON_DOCUMENTS,
                                 CSIDL_PERSONAL,
                                 CSIDL_PROGRAM_FILES,
                                 CSIDL_PROGRAM_FILES_COMMON,
                                 CSIDL_COMMON_STARTMENU,
                                 CSIDL_STARTMENU,
                                 CSIDL_COMMON_PROGRAMS,
                                 CSIDL_PROGRAMS,
                                 CSIDL_COMMON_DESKTOPDIRECTORY,
                                 CSIDL_DESKTOPDIRECTORY,
                                 CSIDL_WINDOWS,
                                 CSIDL_FONTS};
static_assert(std::size(kShellFolders) == static_cast<std::size_t>(SpecialFolder::Temporary));

/// The form from which a program's start-up code gets the argument back: backslashes count only before a quote.
std::u16string Quote(const std::u16string& argument) {
    std::u16string quoted = u"\"";
    std::size_t backslashes = 0;
    for (const char16_t character : argument) {
        if (character == u'"') quoted.append(backslashes + 1, u'\\');
        backslashes = character == u'\\' ? backslashes + 1 : 0;
        quoted += character;
    }
    return quoted.append(backslashes, u'\\') + u'"';
}

std::u16string JoinArguments(const std::vector<std::u16string>& arguments) {
    std::u16string line;
    for (const std::u16string& argument : arguments) line += (line.empty() ? u"" : u" ") + Quote(argument);
    return line;
}

const wchar_t* NullIfEmpty(const std::u16string& text) {
    return text.empty() ? nullptr : AsWide(text);
}

/// A relative name is meant from the child's folder, where CreateProcessW would not look.
std::u16string LocateProgram(const LaunchRequest& request) {
    const std::u16string& file = request.file;
    const bool relative = !file.starts_with(u'/') && !file.starts_with(u'\\') && file.find(u':') == file.npos;
    return relative && !request.workingFolder.empty() ? request.workingFolder + u'\\' + file : file;
}

std::optional<HANDLE> StartProgram(const LaunchRequest& request) {
    std::u16string commandLine = Quote(request.file) + u' ' + JoinArguments(request.arguments);
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started;
    if (!CreateProcessW(AsWide(LocateProgram(request)), AsWideBuffer(commandLine), nullptr, nullptr, FALSE, 0, nullptr,
                        NullIfEmpty(request.workingFolder), &startup, &started))
        return std::nullopt;
    CloseHandle(started.hThread);
    return started.hProcess;
}

/// The shell's reason for a failure, which it does not always leave as the thread's last error: Wine keeps whatever
/// was there before, from the attempt to start the file as a program.
DWORD DescribeShellFailure(HINSTANCE result) {
    switch (const INT_PTR code = reinterpret_cast<INT_PTR>(result)) {
        case 0: return ERROR_NOT_ENOUGH_MEMORY;
        case SE_ERR_SHARE: return ERROR_SHARING_VIOLATION;
        case SE_ERR_ASSOCINCOMPLETE:
        case SE_ERR_NOASSOC: return ERROR_NO_ASSOCIATION;
        case SE_ERR_DDETIMEOUT:
        case SE_ERR_DDEFAIL:
        case SE_ERR_DDEBUSY: return ERROR_DDE_FAIL;
        case SE_ERR_DLLNOTFOUND: return ERROR_DLL_NOT_FOUND;
        default: return static_cast<DWORD>(code);  // The others are the system's codes of the same meaning.
    }
}

/// The handle is null when a program that was already running took the file.
std::optional<HANDLE> OpenInShell(const LaunchRequest& request) {
    const std::u16string parameters = JoinArguments(request.arguments);
    SHELLEXECUTEINFOW info{.cbSize = sizeof info,
                           .fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI,
                           .lpVerb = L"open",
                           .lpFile = AsWide(request.file),
                           .lpParameters = AsWide(parameters),
                           .lpDirectory = NullIfEmpty(request.workingFolder),
                           .nShow = SW_SHOWNORMAL};
    if (!ShellExecuteExW(&info)) {
        SetLastError(DescribeShellFailure(info.hInstApp));
        return std::nullopt;
    }
    return info.hProcess;
}

int ReleaseProcess(HANDLE process, bool wait) {
    if (!process) return 0;
    DWORD exitCode = 0;
    if (wait) {
        WaitForSingleObject(process, INFINITE);
        GetExitCodeProcess(process, &exitCode);
    }
    CloseHandle(process);
    return static_cast<int>(exitCode);
}

class WindowsDesktop final : public Desktop {
public:
    std::optional<std::u16string> GetFolder(SpecialFolder folder) override {
        wchar_t path[MAX_PATH] = {};
        const bool found = folder == SpecialFolder::Temporary
                               ? GetTempPathW(MAX_PATH, path) != 0
                               : SHGetSpecialFolderPathW(nullptr, path, kShellFolders[static_cast<int>(folder)], FALSE);
        if (!found || !path[0]) return std::nullopt;
        return FromWide(path);
    }

    std::optional<int> Launch(const LaunchRequest& request) override {
        std::optional<HANDLE> process = StartProgram(request);
        if (!process) process = OpenInShell(request);
        if (!process) return std::nullopt;
        return ReleaseProcess(*process, request.wait);
    }
};

}  // namespace

Desktop& GetSystemDesktop() {
    static WindowsDesktop desktop;
    return desktop;
}

}  // namespace ondrima::platform
