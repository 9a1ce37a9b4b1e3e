#include "base/streams/YFile.h"

#include <optional>
#include <tuple>

#include "base/core/StringFormatter.h"
#include "base/core/SystemMessages.h"
#include "base/core/YException.h"
#include "base/platform/Desktop.h"
#include "base/platform/FileSystem.h"

namespace ondrima {
namespace {

using platform::SpecialFolder;

constexpr char16_t kMakerFolder[] = u"Tavrinko";

template <class... Paths>
[[noreturn]] void ThrowWithReason(const YString& reason, const char16_t* message, const Paths&... paths) {
    const YString sentence = Format(Translate(message), paths...);
    throw YException(reason.IsEmpty() ? sentence : sentence + u' ' + reason);
}

/// To be called straight after the call that failed. The system's reason may name the first path.
template <class... Paths>
[[noreturn]] void ThrowLastError(const char16_t* message, const Paths&... paths) {
    if constexpr (sizeof...(paths) == 0)
        ThrowWithReason(GetLastErrorText(), message);
    else
        ThrowWithReason(GetLastErrorText(std::get<0>(std::tie(paths...))), message, paths...);
}

/// As the shell gives it: the root of a drive still ends with a separator.
YString RequireShellFolder(SpecialFolder folder) {
    const std::optional<std::u16string> path = platform::GetDesktop().GetFolder(folder);
    if (!path) ThrowLastError(u"Could not retrieve system path.");
    return *path;
}

YString RequireFolder(SpecialFolder folder) {
    return YFile::GetAbsolutePath(RequireShellFolder(folder));
}

YString FindSystemPath(SystemPath kind) {
    switch (kind) {
        case SystemPath::CommonData:
            return YFile::JoinPath(RequireFolder(SpecialFolder::CommonApplicationData), kMakerFolder);
        case SystemPath::UserData: return YFile::JoinPath(RequireFolder(SpecialFolder::ApplicationData), kMakerFolder);
        case SystemPath::UserHome: return ExtractFileDirectory(RequireShellFolder(SpecialFolder::Documents));
        case SystemPath::CommonDocuments:
            if (const auto path = platform::GetDesktop().GetFolder(SpecialFolder::CommonDocuments)) return *path;
            return RequireFolder(SpecialFolder::Documents);
        case SystemPath::Documents: return RequireFolder(SpecialFolder::Documents);
        case SystemPath::ProgramFiles: return RequireFolder(SpecialFolder::ProgramFiles);
        case SystemPath::CommonProgramFiles: return RequireFolder(SpecialFolder::CommonProgramFiles);
        case SystemPath::CommonStartMenu: return RequireFolder(SpecialFolder::CommonStartMenu);
        case SystemPath::StartMenu: return RequireFolder(SpecialFolder::StartMenu);
        case SystemPath::CommonPrograms: return RequireFolder(SpecialFolder::CommonPrograms);
        case SystemPath::Programs: return RequireFolder(SpecialFolder::Programs);
        case SystemPath::CommonDesktop: return RequireFolder(SpecialFolder::CommonDesktop);
        case SystemPath::Desktop: return RequireFolder(SpecialFolder::Desktop);
        case SystemPath::Windows: return RequireFolder(SpecialFolder::Windows);
        case SystemPath::Fonts: return RequireFolder(SpecialFolder::Fonts);
        case SystemPath::Temporary:
            if (const auto path = platform::GetDesktop().GetFolder(SpecialFolder::Temporary)) return *path;
            return YFile::JoinPath(RequireFolder(SpecialFolder::Windows), u"temp");
    }
    ThrowIndexOutOfRange();
}

constexpr char16_t kCreationFailed[] = u"Could not create path \"{0}\".";

/// Another instance may create the same folder at the same moment, which is as good. Gives the reason of a failure.
std::optional<YString> EnsureFolder(const YString& path) {
    if (YFile::IsDirectory(path) || platform::CreateFolder(std::u16string(path))) return std::nullopt;
    const YString reason = GetLastErrorText(path);
    return YFile::IsDirectory(path) ? std::nullopt : std::optional(reason);
}

bool AcceptsFile(const ListOptions& options, const YString& path) {
    return options.files && (!options.filter || MatchesFilter(*options.filter, path));
}

bool IsLink(const YString& path) {
    return platform::IsLink(std::u16string(path));
}

}  // namespace

YString YFile::GetSystemPath(SystemPath kind) {
    return GetAbsolutePath(FindSystemPath(kind));
}

void YFile::CreateDirectory(const YString& path) {
    if (const std::optional<YString> failure = EnsureFolder(path)) ThrowWithReason(*failure, kCreationFailed, path);
}

void YFile::CreatePath(const YString& path) {
    if (IsDirectory(path)) return;
    // Only the last level decides: the first ones of a network path are neither folders nor can they be created.
    std::optional<YString> cause;
    const YString levels = path + u'/';
    for (int slash = levels.IndexOf(u'/'); slash >= 0; slash = levels.IndexOf(u'/', slash + 1)) {
        const std::optional<YString> failure = EnsureFolder(levels.SubString(0, slash));
        if (!failure || !cause) cause = failure;
    }
    if (cause) ThrowWithReason(*cause, kCreationFailed, path);
}

void YFile::RemoveDirectory(const YString& path) {
    if (!platform::RemoveFolder(std::u16string(path))) ThrowLastError(u"Could not remove directory \"{0}\".", path);
}

void YFile::Delete(const YString& path) {
    if (!platform::RemoveFile(std::u16string(path))) ThrowLastError(u"Could not delete file \"{0}\".", path);
}

void YFile::Rename(const YString& from, const YString& to) {
    if (from != to && !platform::RenameEntry(std::u16string(from), std::u16string(to)))
        ThrowLastError(u"Could not rename file \"{0}\" to \"{1}\".", from, to);
}

DirectoryListing YFile::GetFileList(const YString& path, const ListOptions& options) {
    DirectoryListing listing;
    if (path.IsEmpty()) {
        if (options.folders)
            for (const char16_t letter : platform::GetDriveLetters()) listing.push_back({letter + YString(u":"), true});
        return listing;
    }

    if (!DirectoryExists(path)) ThrowLastError(u"Could not access path \"{0}\" to get file list.", path);
    for (const auto& [name, isFolder] : platform::ListFolder(std::u16string(path)))
        if (isFolder ? options.folders : AcceptsFile(options, name)) listing.push_back({name, isFolder});
    return listing;
}

void YFile::GetFileListRecursive(const YString& folder, const YString& prefix, const ListOptions& options, bool recurse,
                                 YStringList& names, const FolderVisitor& visitor) {
    if (visitor && !visitor(folder)) return;
    ListOptions searched = options;
    searched.folders |= recurse;
    for (const auto& [name, isFolder] : GetFileList(folder, searched)) {
        const YString relativeName = JoinPath(prefix, name);
        if (!isFolder || options.folders) names.Add(relativeName);
        if (!isFolder || !recurse) continue;
        const YString subfolder = JoinPath(folder, name);
        if (!IsLink(subfolder)) GetFileListRecursive(subfolder, relativeName, options, true, names, visitor);
    }
}

void YFile::ListFiles(const YString& base, const YString& path, const ListOptions& options, bool recurse,
                      YStringList& names, const FolderVisitor& visitor) {
    const YString absolute = GetAbsolutePath(path);
    const YString prefix = base.IsEmpty() ? absolute : GetRelativePath(absolute, GetAbsolutePath(base));
    if (IsDirectory(absolute)) {
        GetFileListRecursive(absolute, prefix, options, recurse, names, visitor);
        if (!recurse) SortStrings(names);
    } else if (Exists(absolute) && AcceptsFile(options, absolute)) {
        names.Add(prefix);
    }
}

void YFile::ForEachFile(const YString& path, const FileFunction& function, bool skipRoot) {
    if (path.IsEmpty()) return;
    if (!IsDirectory(path)) return function(path, false);
    if (!IsLink(path))
        for (const DirectoryEntry& entry : GetFileList(path, {.folders = true, .files = true}))
            ForEachFile(JoinPath(path, entry.name), function);
    if (!skipRoot) function(path, true);
}

void YFile::DeleteEntry(const YString& path, bool isFolder) {
    isFolder ? RemoveDirectory(path) : Delete(path);
}

int YFile::Execute(const YString& file, const YStringList& arguments, const YString& workingFolder, bool wait) {
    const platform::LaunchRequest request{.file = std::u16string(file),
                                          .arguments = std::vector<std::u16string>(arguments.begin(), arguments.end()),
                                          .workingFolder = std::u16string(workingFolder),
                                          .wait = wait};
    const std::optional<int> result = platform::GetDesktop().Launch(request);
    if (!result) ThrowLastError(u"Could not execute file \"{0}\".", file);
    return *result;
}

void YFile::ExecuteWWW(const YString& address) {
    if (!address.IsEmpty()) Execute(address.Contains(u':') ? address : u"http://" + address);
}

void YFile::ExecuteMail(const YString& address, const YString& subject) {
    const YString recipient = u"mailto: " + address;
    Execute(subject.IsEmpty() ? recipient : recipient + u"?subject=" + subject);
}

void GetLogicalDriveList(YStringList& roots) {
    for (const char16_t letter : platform::GetDriveLetters()) roots.Add(letter + YString(u":\\"));
}

}  // namespace ondrima
