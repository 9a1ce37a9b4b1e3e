/*
 * Tests the file classes against conditions that a POSIX system can stage: a disk without space, a
 * handle that cannot be read, symbolic links and made-up drives. The folders and the simulated
 * conditions are scoped objects, so the order of their declarations decides what still holds while
 * a file is being closed.
 */
#include <filesystem>

#include "base/streams/SaveFile.h"
#include "base/streams/YFile.h"
#include "base/streams/YStdFileStream.h"
#include "support/common/Bytes.h"
#include "support/common/Throws.h"
#include "support/common/posix/FakeDrive.h"
#include "support/common/posix/FullDisk.h"

namespace ondrima {
namespace {

TEST(FullDisk, IsReportedHoweverLateItShows) {
    const TemporaryFolder folder;
    const YString path = folder.Path(u"a");
    // Four ways for the error to surface: the first three force out what is buffered, and the last
    // writes more than a buffer holds.
    const std::function<void(YStdFileStream&)> endings[] = {
        [](auto& file) { file.Flush(); }, [](auto& file) { file.Close(); }, [](auto& file) { file.GetSize(); },
        [](auto& file) { file.WriteZeros(100000); }};
    for (const auto& ending : endings) {
        const auto write = [&] {
            // Declared before the file and so destroyed after it: the disk is still full when the
            // file's destructor runs.
            const FullDisk full;
            YStdFileStream file(path, FileMode::Create);
            // So few bytes can wait in the buffer, which leaves the failure to the ending.
            file.WriteZeros(20);
            ending(file);
        };
        EXPECT_TRUE(
            Throws(write, u"Error writing to file \"" + path + u"\". The disk is probably full.", YErrorCode::Stream));
    }
}

TEST(FullDisk, LeavesTheOldFileEvenIfTheWriterOverlooksIt) {
    const TemporaryFolder folder;
    const YString path = folder.Write(u"a", "old");
    const auto save = [&] {
        const FullDisk full;
        // The callback catches the exception itself and returns normally, so the save must find
        // out from the stream that the data is incomplete.
        SaveFileSafely(path, [](YStream& stream) { EXPECT_THROW(stream.WriteZeros(100000), YException); });
    };
    EXPECT_TRUE(Throws(save, u"Error writing to file \"" + path + u"\". The disk is probably full."));
    EXPECT_EQ(folder.Read(u"a"), "old");
    // The old file alone is left, with no temporary one beside it.
    EXPECT_EQ(folder.List(), YStringList{u"a"});
}

TEST(YStdFileStream, TellsAFailedReadFromTheEndOfTheFile) {
    struct WriteOnly : YStdFileStream {
        // Opened for writing only, so a read fails. The C library returns 0 bytes for this as for
        // the end of a file, and only the error flag tells them apart.
        WriteOnly() { Adopt(std::fopen("/dev/null", "wb"), u"null", FileMode::Create); }
    } file;
    EXPECT_YEXCEPTION(ReadChars(file, 1), u"Error reading from file \"null\".", YErrorCode::Stream);
}

TEST(Links, AreListedAndDeletedButNeverEntered) {
    const TemporaryFolder outside, folder;
    outside.Write(u"precious", "");
    for (const char* name : {"link", "root"})
        std::filesystem::create_directory_symlink(outside.Path().View(), folder.Path(name).View());
    // A link to the folder that contains it: a recursive walk that followed it would never come to
    // an end.
    std::filesystem::create_directory_symlink(folder.Path().View(), folder.Path(u"loop").View());
    EXPECT_EQ(folder.List().Join(u" "), u"link loop root");

    // With a slash at its end the path means the folder behind the link, yet the file in there
    // must survive.
    YFile::ForEachFile(folder.Path(u"root/"), YFile::DeleteEntry);
    YFile::ForEachFile(folder.Path(), YFile::DeleteEntry, true);
    EXPECT_TRUE(folder.List().IsEmpty());
    EXPECT_EQ(outside.List(), YStringList{u"precious"});
}

TEST(Drives, AreTheFoldersOfTheEmptyPath) {
    // Created with M first, but the lists below are expected with C first.
    const FakeDrive music(u'M'), system(u'C');
    music.Write(u"songs/a.wav", "abc");
    YStringList names;
    YFile::ListFiles({}, {}, {.folders = true, .files = true}, true, names);
    // Appends to the same list, which is why the expected text ends with the drives in their other
    // form, with a backslash.
    GetLogicalDriveList(names);
    EXPECT_EQ(names.Join(u" "), u"C: M: M:/songs M:/songs/a.wav C:\\ M:\\");
    // Drives count as folders, so a list of files alone, without recursion, is empty.
    EXPECT_TRUE(YFile::GetFileList({}, {.files = true}).empty());
    EXPECT_EQ(ReadWholeFile(u"M:\\songs\\a.wav"), "abc");
}

}  // namespace
}  // namespace ondrima
