/*
 * Checks the file system functions on a small real tree, and the system paths and shell launches
 * against a fake desktop. The FileTree fixture builds its tree anew for each test, so a test may
 * delete from it freely. Its names are chosen for the edge cases: leading dots, capital letters,
 * and an extension that merely begins like a wanted one. Launches are recorded by the fake desktop
 * and compared afterwards.
 */
#include "base/streams/YFile.h"

#include "support/common/FakeDesktop.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

using platform::SpecialFolder;

/// The system's reason, which differs between the builds, must follow the sentence.
testing::AssertionResult FailsWith(const std::function<void()>& action, const YString& sentence) {
    try {
        action();
    } catch (const YException& exception) {
        const YString& message = exception.Message();
        // A space and at least one more character must follow the sentence, so a message without a
        // reason fails.
        if (message.StartsWith(sentence + u' ') && message.Length() > sentence.Length() + 1)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << message;
    }
    return testing::AssertionFailure() << "it throws nothing";
}

struct FileTree : testing::Test {
    FileTree() {
        for (const char* name : {"b.WAV", "a.wave", ".x", "..y/c.wav", "Sub/d.txt", "Sub/deep/e.wav"})
            folder.Write(name, "");
    }

    // Gives the names relative to the tree's root, whichever folder is listed. Only recursive
    // results are sorted here; for a single folder the order is that of ListFiles itself, which
    // the tests check.
    YString List(const YString& path, const ListOptions& options, bool recurse, const FolderVisitor& visitor = {}) {
        YStringList names;
        YFile::ListFiles(folder.Path(), folder.Path(path), options, recurse, names, visitor);
        if (recurse) SortStrings(names);
        return names.Join(u" ");
    }

    TemporaryFolder folder;
    // Extensions match whole and without regard to case: b.WAV passes, a.wave does not. The first
    // entry is empty so that GetFirstFilledList has something to skip.
    const YFileFilterList audio = {{u"None", {}}, {u"Audio files", {u"flac", u"wav"}}};
};

TEST_F(FileTree, TellsFilesFromFolders) {
    // An empty path counts as an existing folder.
    const std::tuple<YString, bool, bool> cases[] = {{folder.Path(u"Sub"), true, true},
                                                     {folder.Path(u".x"), true, false},
                                                     {folder.Path(u"none"), false, false},
                                                     {u"", true, true}};
    for (const auto& [path, exists, isFolder] : cases) {
        EXPECT_EQ(YFile::Exists(path), exists) << path;
        EXPECT_EQ(YFile::IsDirectory(path), isFolder) << path;
        EXPECT_EQ(YFile::DirectoryExists(path), isFolder) << path;
    }
    // A bare drive is a folder by its form alone, whereas DirectoryExists wants it to be there.
    // The second check relies on the machine having no drive Q.
    EXPECT_TRUE(YFile::IsDirectory(u"Q:"));
    EXPECT_FALSE(YFile::DirectoryExists(u"Q:"));
}

TEST_F(FileTree, ListsOneFolderSortedAndFiltersOnlyFiles) {
    // Folders and files are sorted together, ignoring case: by character code, Sub would come
    // before a.wave. The folder ..y must not be mistaken for the parent entry.
    EXPECT_EQ(List({}, {.folders = true, .files = true}, false), u"..y .x a.wave b.WAV Sub");
    EXPECT_EQ(List({}, {.folders = true, .files = true, .filter = &audio}, false), u"..y b.WAV Sub");
    EXPECT_EQ(List(u"Sub", {.folders = true}, false), u"Sub/deep");
    // A path that names a file lists that file, if the filter lets it through. A missing path
    // gives an empty list rather than an error.
    EXPECT_EQ(List(u"Sub/d.txt", {.files = true}, false), u"Sub/d.txt");
    EXPECT_EQ(List(u"Sub/d.txt", {.files = true, .filter = &audio}, false), u"");
    EXPECT_EQ(List(u"none", {.files = true}, false), u"");
    EXPECT_EQ(GetFirstFilledList(audio), u"flac");
}

TEST_F(FileTree, ListsRecursivelyWhereTheVisitorAllows) {
    EXPECT_EQ(List({}, {.files = true, .filter = &audio}, true), u"..y/c.wav b.WAV Sub/deep/e.wav");
    // A refusal keeps the listing out of the folder but does not hide it: Sub/deep is still
    // listed, e.wav inside it is not.
    const auto skipDeep = [&](const YString& path) { return path != folder.Path(u"Sub/deep"); };
    EXPECT_EQ(List(u"Sub", {.folders = true, .files = true}, true, skipDeep), u"Sub/d.txt Sub/deep");

    YStringList absolute;
    // With an empty root the names stay absolute. The filter drops d.txt but not the folder, which
    // comes before its content.
    YFile::ListFiles({}, folder.Path(u"Sub"), {.folders = true, .files = true, .filter = &audio}, true, absolute);
    EXPECT_EQ(absolute, (YStringList{folder.Path(u"Sub/deep"), folder.Path(u"Sub/deep/e.wav")}));
}

TEST_F(FileTree, IsRemovedFromTheLeavesUp) {
    // Content is visited before its folder, because a folder must be empty to be removed. Without
    // the last argument Sub goes too; with it, ..y is emptied but stays. A path that is a file,
    // such as .x, is visited either way.
    YFile::ForEachFile(folder.Path(u"Sub"), YFile::DeleteEntry);
    YFile::ForEachFile(folder.Path(u"..y"), YFile::DeleteEntry, true);
    YFile::ForEachFile(folder.Path(u".x"), YFile::DeleteEntry, true);
    EXPECT_EQ(folder.List().Join(u" "), u"..y a.wave b.WAV");
    // An empty path visits nothing, although it counts as a folder elsewhere; the visitor would
    // throw.
    YFile::ForEachFile({}, [](const YString& path, bool) { throw YException(u"Visited " + path); });
}

TEST_F(FileTree, ReportsFailuresWithTheSystemsReason) {
    // Each path provokes its own failure: none is missing, Sub is not empty, .x is a file where a
    // folder is wanted, and b.WAV already has the name that the rename asks for.
    const YString none = folder.Path(u"none"), sub = folder.Path(u"Sub"), file = folder.Path(u".x");
    const YString taken = folder.Path(u"b.WAV");
    EXPECT_TRUE(FailsWith([&] { YFile::Delete(none); }, u"Could not delete file \"" + none + u"\"."));
    EXPECT_TRUE(FailsWith([&] { YFile::RemoveDirectory(sub); }, u"Could not remove directory \"" + sub + u"\"."));
    EXPECT_TRUE(FailsWith([&] { YFile::CreateDirectory(file); }, u"Could not create path \"" + file + u"\"."));
    EXPECT_TRUE(FailsWith([&] { YFile::CreatePath(file + u"/a/b"); }, u"Could not create path \"" + file + u"/a/b\"."));
    EXPECT_TRUE(FailsWith([&] { YFile::Rename(file, taken); },
                          u"Could not rename file \"" + file + u"\" to \"" + taken + u"\"."));
    EXPECT_TRUE(
        FailsWith([&] { YFile::GetFileList(none, {}); }, u"Could not access path \"" + none + u"\" to get file list."));
}

TEST(YFile, RenamesWhenOnlyAnAccentDiffers) {
    const TemporaryFolder folder;
    // Renaming a path to itself does nothing, so it succeeds even for a file that does not exist.
    YFile::Rename(folder.Path(u"none"), folder.Path(u"none"));
    // The two names must count as different, or the rename would be skipped as one to the same
    // name.
    YFile::Rename(folder.Write(u"cafe", ""), folder.Path(u"café"));
    EXPECT_EQ(folder.List(), YStringList{u"café"});
}

TEST(SystemPaths, DeriveFromTheShellsFolders) {
    FakeDesktop desktop;
    desktop.SetFolder(SpecialFolder::ApplicationData, u"C:\\Users\\Ann\\AppData");
    desktop.SetFolder(SpecialFolder::CommonApplicationData, u"C:\\ProgramData\\");
    desktop.SetFolder(SpecialFolder::Documents, u"C:\\Users\\Ann\\Documents");
    desktop.SetFolder(SpecialFolder::Windows, u"C:\\Windows");
    // An empty folder stands for one that the shell cannot tell, which forces the fallbacks below.
    for (const SpecialFolder lost : {SpecialFolder::CommonDocuments, SpecialFolder::Temporary, SpecialFolder::Fonts})
        desktop.SetFolder(lost, {});

    EXPECT_EQ(YFile::GetSystemPath(SystemPath::UserData), u"C:/Users/Ann/AppData/Tavrinko");
    EXPECT_EQ(YFile::GetSystemPath(SystemPath::CommonData), u"C:/ProgramData/Tavrinko");
    // The home folder is the parent of Documents. Lost common documents fall back to the user's
    // own, and a lost temporary folder to temp below Windows; fonts have no fallback, so asking
    // for them throws.
    EXPECT_EQ(YFile::GetSystemPath(SystemPath::UserHome), u"C:/Users/Ann");
    EXPECT_EQ(YFile::GetSystemPath(SystemPath::CommonDocuments), u"C:/Users/Ann/Documents");
    EXPECT_EQ(YFile::GetSystemPath(SystemPath::Temporary), u"C:/Windows/temp");
    EXPECT_TRUE(FailsWith([] { YFile::GetSystemPath(SystemPath::Fonts); }, u"Could not retrieve system path."));

    // Documents at the root of a drive has no parent, so the drive itself serves as home.
    desktop.SetFolder(SpecialFolder::Documents, u"D:\\");
    EXPECT_EQ(YFile::GetSystemPath(SystemPath::UserHome), u"D:");
}

TEST(Shell, CompletesWebAndMailAddresses) {
    FakeDesktop desktop;
    // The empty address launches nothing, so the five calls leave four requests. The address with
    // a port goes out without the http prefix.
    for (const char* address : {"", "example.org", "example.org:80"}) YFile::ExecuteWWW(address);
    YFile::ExecuteMail(u"ann@example.org", {});
    YFile::ExecuteMail(u"ann@example.org", u"A note");

    YStringList opened;
    for (const platform::LaunchRequest& request : desktop.launches) opened.Add(request.file);
    EXPECT_EQ(opened, (YStringList{u"http://example.org", u"example.org:80", u"mailto: ann@example.org",
                                   u"mailto: ann@example.org?subject=A note"}));
}

TEST(Shell, ReportsAFailedStart) {
    FakeDesktop desktop;
    // Without a result the fake launch counts as failed. The message names the completed address,
    // not the one passed in.
    desktop.launchResult.reset();
    EXPECT_TRUE(FailsWith([] { YFile::ExecuteWWW(u"a"); }, u"Could not execute file \"http://a\"."));
    EXPECT_TRUE(FailsWith([] { YFile::ExecuteMail(u"a", {}); }, u"Could not execute file \"mailto: a\"."));
}

}  // namespace
}  // namespace ondrima
