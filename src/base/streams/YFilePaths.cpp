#include <algorithm>

#include "base/platform/FileSystem.h"
#include "base/streams/YFile.h"

namespace ondrima {
namespace {

bool HasDrive(const YString& path) {
    return path.Length() >= 2 && path[1] == u':';
}

/// Also a path from the root of the current drive, and a network path.
bool IsAbsolute(const YString& path) {
    return HasDrive(path) || path.StartsWith(u"/") || path.StartsWith(u"\\");
}

int FindLastSeparator(const YString& path) {
    const int backslash = path.LastIndexOf(u'\\');
    return backslash >= 0 ? backslash : path.LastIndexOf(u'/');
}

YString Normalize(YString path) {
    path.ReplaceChar(u'\\', u"/");
    // The bare root keeps its slash: the empty path means something else.
    if (path.Length() > 1 && path.EndsWith(u"/")) path.Delete(path.Length() - 1);
    return path;
}

YStringList SplitIntoLevels(const YString& path) {
    YStringList levels;
    for (const YString& part : path.Split(u'/'))
        if (!part.IsEmpty()) levels.Add(part);
    return levels;
}

bool StartsWithParent(const YString& path) {
    return path == u".." || path.StartsWith(u"../");
}

/// `folder` ends with a slash.
bool EndsWithParent(const YString& folder) {
    return folder == u"../" || folder.EndsWith(u"/../");
}

platform::EntryKind GetKind(const YString& path) {
    return platform::GetEntryKind(std::u16string(path));
}

}  // namespace

YString YFile::JoinPath(const YString& base, const YString& relative) {
    if (base.IsEmpty()) return relative;
    if (relative.IsEmpty()) return base;

    YString folder = base.EndsWith(u"/") ? base : base + u'/';
    YString rest = relative.StartsWith(u"/") ? relative.SubString(1) : relative;
    while (folder.Length() > 1 && StartsWithParent(rest) && !EndsWithParent(folder)) {
        rest.Delete(0, 3);
        folder.Delete(folder.LastIndexOf(u'/', folder.Length() - 2) + 1);
    }
    return folder + rest;
}

YString YFile::GetAbsolutePath(const YString& path) {
    if (path.IsEmpty()) return {};
    if (IsAbsolute(path)) return Normalize(path);
    return Normalize(JoinPath(GetCurrentDirectory(), u"/") + path);
}

YString YFile::GetCurrentDirectory() {
    return Normalize(platform::GetWorkingFolder());
}

YString YFile::GetRelativePath(const YString& path, const YString& base) {
    if (EqualsNoCase(path, base)) return {};
    const YStringList pathLevels = SplitIntoLevels(path);
    const YStringList baseLevels = SplitIntoLevels(base);
    auto [pathRest, baseRest] = std::ranges::mismatch(pathLevels, baseLevels, EqualsNoCase);
    if (pathRest == pathLevels.begin()) return path;

    YString relative;
    for (; baseRest != baseLevels.end(); ++baseRest) relative = JoinPath(relative, u"..");
    for (; pathRest != pathLevels.end(); ++pathRest) relative = JoinPath(relative, *pathRest);
    return relative;
}

YString YFile::GetFileName(const YString& path) {
    return path.SubString(FindLastSeparator(path) + 1);
}

YString YFile::GetFileNameWithoutExtension(const YString& path) {
    const YString name = GetFileName(path);
    const int dot = name.LastIndexOf(u'.');
    return dot < 0 ? name : name.SubString(0, dot);
}

YString YFile::GetExtension(const YString& path) {
    const YString name = GetFileName(path);
    const int dot = name.LastIndexOf(u'.');
    return dot < 0 ? YString() : name.SubString(dot + 1);
}

YString YFile::RemoveExtension(const YString& path) {
    const int length = GetExtension(path).Length();
    return length == 0 ? path : path.SubString(0, path.Length() - length - 1);
}

YString YFile::AppendExtension(const YString& path, const YString& extension) {
    return path + u'.' + extension;
}

YString YFile::ReplaceExtension(const YString& path, const YString& extension) {
    if (!GetFileName(path).Contains(u'.')) return AppendExtension(path, extension);
    return path.SubString(0, path.LastIndexOf(u'.') + 1) + extension;
}

bool YFile::Exists(const YString& path) {
    return path.IsEmpty() || GetKind(path) != platform::EntryKind::Missing;
}

bool YFile::IsDirectory(const YString& path) {
    return path.IsEmpty() || (path.Length() == 2 && HasDrive(path)) || GetKind(path) == platform::EntryKind::Folder;
}

bool YFile::DirectoryExists(const YString& path) {
    if (path.IsEmpty()) return true;
    if (HasDrive(path) && !platform::IsDriveReady(path[0])) return false;
    return GetKind(path) == platform::EntryKind::Folder;
}

YString ExtractFileDirectory(const YString& path) {
    return path.SubString(0, std::max(FindLastSeparator(path), 0));
}

YString MakeSiblingPath(const YString& path, const YString& fileName) {
    return YFile::JoinPath(ExtractFileDirectory(path), fileName);
}

}  // namespace ondrima
