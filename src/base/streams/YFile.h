#pragma once

#include <functional>
#include <vector>

#include "base/core/YStringList.h"
#include "base/streams/YFileFilter.h"

// Where windows.h came first, its macros would rename three of our functions.
#undef CreateDirectory
#undef GetCurrentDirectory
#undef RemoveDirectory

namespace ondrima {

/// "Common" folders are shared by all users.
enum class SystemPath {
    CommonData,  ///< The maker's folder in the common application data.
    UserData,    ///< The maker's folder in the user's roaming application data.
    UserHome,    ///< The folder that holds the user's documents folder.
    CommonDocuments,
    Documents,
    ProgramFiles,
    CommonProgramFiles,
    CommonStartMenu,
    StartMenu,
    CommonPrograms,
    Programs,
    CommonDesktop,
    Desktop,
    Windows,
    Fonts,
    Temporary,
};

struct DirectoryEntry {
    YString name;
    bool isFolder = false;
};

using DirectoryListing = std::vector<DirectoryEntry>;

/// Which entries a listing takes.
struct ListOptions {
    bool folders = false;
    bool files = false;
    const YFileFilterList* filter = nullptr;  ///< Applies to files only; null takes them all.
};

/// Gets a folder's full path; false keeps its content, and all below it, out of the list.
using FolderVisitor = std::function<bool(const YString& folder)>;

using FileFunction = std::function<void(const YString& path, bool isFolder)>;

/// Paths, the file system and the shell. Our separator is '/'; the empty path stands for the folder of all drives.
/// A failure is a YException that ends with the system's reason. Nothing here keeps state, so any thread may call it.
namespace YFile {

// Path text. None of this throws.

/// Joins with one '/', letting each leading "../" of `relative` take a level off `base`.
YString JoinPath(const YString& base, const YString& relative);
/// With '/' throughout and none at the end. "." and ".." stay as they are.
YString GetAbsolutePath(const YString& path);
YString GetCurrentDirectory();
/// Both are absolute. Where they have no first level in common, `path` comes back unchanged.
YString GetRelativePath(const YString& path, const YString& base);
/// What follows the last '\' or, if there is none, the last '/'.
YString GetFileName(const YString& path);
YString GetFileNameWithoutExtension(const YString& path);
/// Without the dot.
YString GetExtension(const YString& path);
YString RemoveExtension(const YString& path);
YString AppendExtension(const YString& path, const YString& extension);
/// A file name without an extension gets one; a dot in the name of a folder does not count.
YString ReplaceExtension(const YString& path, const YString& extension);

// Existence. All three are true of the empty path.

bool Exists(const YString& path);
/// Takes a bare drive ("C:") on trust.
bool IsDirectory(const YString& path);
/// Makes sure first that the drive answers.
bool DirectoryExists(const YString& path);

// Folders and files.

/// Absolute. The maker's folders need not exist yet.
YString GetSystemPath(SystemPath kind);
/// Creates one level, unless it is there.
void CreateDirectory(const YString& path);
/// Creates every level that is missing.
void CreatePath(const YString& path);
/// The folder must be empty.
void RemoveDirectory(const YString& path);
/// Deletes a file, even a write-protected one.
void Delete(const YString& path);
/// Fails if the new name is taken.
void Rename(const YString& from, const YString& to);

// Listings, in the system's order unless said otherwise. A link to a folder is reported as a folder but never entered.

/// The entries of one folder; of the empty path, the drives ("C:").
DirectoryListing GetFileList(const YString& path, const ListOptions& options);

/// Appends the names of the entries, joined to `prefix`, each folder before its content.
void GetFileListRecursive(const YString& folder, const YString& prefix, const ListOptions& options, bool recurse,
                          YStringList& names, const FolderVisitor& visitor = {});

/// Appends what is in the folder `path`, or the file `path` itself: relative to `base`, or absolute if that is empty.
/// After listing a folder without `recurse`, all of `names` is sorted.
void ListFiles(const YString& base, const YString& path, const ListOptions& options, bool recurse, YStringList& names,
               const FolderVisitor& visitor = {});

/// Calls `function` for everything at and below `path`, each folder after its content. The empty path visits nothing.
void ForEachFile(const YString& path, const FileFunction& function, bool skipRoot = false);

/// With ForEachFile, removes a tree, or with `skipRoot` empties it.
void DeleteEntry(const YString& path, bool isFolder);

// The shell.

/// Starts a program or opens a document. With `wait` the result is the exit code, else 0.
int Execute(const YString& file, const YStringList& arguments = {}, const YString& workingFolder = {},
            bool wait = false);
/// Opens the web page; an address without a colon is taken to be "http://".
void ExecuteWWW(const YString& address);
/// Opens a new message in the user's mail program.
void ExecuteMail(const YString& address, const YString& subject);

}  // namespace YFile

/// What precedes the last '\' or, if there is none, the last '/'; else the empty text.
YString ExtractFileDirectory(const YString& path);

/// The path of `fileName` in the folder that holds `path`.
YString MakeSiblingPath(const YString& path, const YString& fileName);

/// Appends the root of every drive: its letter, a colon and a backslash.
void GetLogicalDriveList(YStringList& roots);

}  // namespace ondrima
