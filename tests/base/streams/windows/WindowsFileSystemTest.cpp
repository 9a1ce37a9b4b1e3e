/*
 * Checks file handling that depends on Windows itself: read-only attributes, system folders,
 * starting programs and the wording of system errors. For Execute the test program starts a copy
 * of itself, whose static object writes the received arguments to a file and exits, and the parent
 * then compares that file and the exit code.
 */
#include <windows.h>
// This needs windows.h before it.
#include <shellapi.h>

#include <cstdlib>
#include <cwchar>

#include "base/core/SystemMessages.h"
#include "base/platform/windows/WideText.h"
#include "base/streams/SaveFile.h"
#include "base/streams/YFile.h"
#include "base/streams/YStdFileStream.h"
#include "support/common/TemporaryFolder.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

using platform::AsWide;

// Returns the path so that the call can stand inside another call's arguments. If the attribute
// cannot be set, the test fails but goes on.
YString WriteProtected(const YString& path) {
    EXPECT_TRUE(SetFileAttributesW(AsWide(std::u16string(path)), FILE_ATTRIBUTE_READONLY));
    return path;
}

TEST(WriteProtection, StopsNeitherReplacingNorDeleting) {
    const TemporaryFolder folder;
    // Windows refuses to open a read-only file for writing, so the attribute has to be dealt with
    // before the file is emptied.
    YStdFileStream(WriteProtected(folder.Write(u"created", "old")), FileMode::Create).Close();
    SaveFileSafely(WriteProtected(folder.Write(u"saved", "old")), [](YStream& stream) { stream.WriteString(u"new"); });
    YFile::Delete(WriteProtected(folder.Write(u"deleted", "old")));
    EXPECT_EQ(folder.Read(u"created"), "");
    EXPECT_EQ(folder.Read(u"saved"), "new");
    EXPECT_EQ(folder.List().Join(u" "), u"created saved");
}

TEST(WindowsFolders, AreAbsoluteAndOnAListedDrive) {
    YStringList drives;
    // The empty path lists the drives as two characters, such as "C:", which is what SubString(0,
    // 2) cuts from each folder below.
    YFile::ListFiles({}, {}, {.folders = true}, false, drives);
    // Relies on Temporary being the last enumerator: one placed after it would not be checked.
    for (int kind = 0; kind <= static_cast<int>(SystemPath::Temporary); ++kind) {
        const YString path = YFile::GetSystemPath(static_cast<SystemPath>(kind));
        EXPECT_TRUE(drives.Contains(path.SubString(0, 2)) && !path.Contains(u'\\')) << path;
    }
    EXPECT_EQ(YFile::GetSystemPath(SystemPath::Fonts), YFile::GetSystemPath(SystemPath::Windows) + u"/Fonts");
    // Without "C:" the path begins with a slash and is looked up on the current drive.
    EXPECT_TRUE(YFile::DirectoryExists(YFile::GetCurrentDirectory().SubString(2))) << "without its drive";
}

/// The program that Execute starts is a copy of this one. It writes down its arguments and ends before any test runs.
struct ChildMode {
    // Runs while static objects are constructed, before main. Without the marker in the command
    // line it returns at once and the tests run as usual.
    ChildMode() {
        if (!std::wcsstr(GetCommandLineW(), L"--child")) return;
        int count = 0;
        wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
        YStdFileStream report(u"arguments", FileMode::Create);
        // Starts at 2 to skip the program's name and the "--child" marker.
        for (int index = 2; index < count; ++index) report.WriteLine(platform::FromWide(arguments[index]));
        // Needed before _Exit, which runs no destructors and need not flush buffers.
        report.Close();
        // A code that a test run, ending in 0 or 1, would not give by itself.
        std::_Exit(42);
    }
} childMode;

TEST(Execute, PassesArgumentsAndFolderToTheChildAlone) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const TemporaryFolder folder;
    ASSERT_TRUE(CopyFileW(self, AsWide(std::u16string(folder.Path(u"dítě 音.exe"))), TRUE));

    const YString ours = YFile::GetCurrentDirectory();
    // Each one is a trap for quoting: a space, an empty argument, a backslash before a quote, a
    // backslash at the end of an argument that needs quotes, and a character outside ASCII.
    const YStringList arguments = {u"--child", u"two words", u"", u"say \\\"hi\"", u"C:\\a b\\", u"€"};
    EXPECT_EQ(YFile::Execute(u"dítě 音.exe", arguments, folder.Path(), true), 42);
    // The child opened its report by a relative name, so finding it here proves that it ran in
    // this folder.
    EXPECT_EQ(folder.Read(u"arguments"), "two words\n\nsay \\\"hi\"\nC:\\a b\\\n\xE2\x82\xAC\n");
    EXPECT_EQ(YFile::GetCurrentDirectory(), ours);
    EXPECT_THROW(YFile::Execute(folder.Path(u"missing.exe")), YException);
}

// The shell, not the failed start as a program, knows why a document does not open; and the system's words name the
// file where they have a place for it.
TEST(Execute, SaysWhyNoProgramOpensAFile) {
    const TemporaryFolder folder;
    const YString page = folder.Write(u"page.unopened", "<p>");
    EXPECT_YEXCEPTION(YFile::Execute(page),
                      u"Could not execute file \"" + page + u"\". " + GetSystemErrorText(ERROR_NO_ASSOCIATION));

    // The system's text has the placeholder %1 for the file. A given name must replace it, and
    // without one general words must stand there.
    const YString reason = GetSystemErrorText(ERROR_BAD_EXE_FORMAT, u"C:/page.htm");
    EXPECT_TRUE(reason.FindNoCase(u"C:/page.htm") >= 0 && reason.FindNoCase(u"%1") < 0) << reason;
    const YString unnamed = GetSystemErrorText(ERROR_BAD_EXE_FORMAT);
    EXPECT_TRUE(unnamed.FindNoCase(u"the file") >= 0 && unnamed.FindNoCase(u"%1") < 0) << unnamed;
}

}  // namespace
}  // namespace ondrima
