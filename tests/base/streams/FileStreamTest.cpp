/*
 * Checks streams over real files and console handles, and the saving of a file as a whole or not
 * at all. Each test works in a temporary folder of its own and compares the bytes that end up on
 * disk, not just what the stream reports. The expected error texts carry the path that the caller
 * gave, so the tests also pin which name a failure shows.
 */
#include "base/platform/Files.h"
#include "base/streams/SaveFile.h"
#include "base/streams/YConsoleStream.h"
#include "base/streams/YFile.h"
#include "base/streams/YStdFileStream.h"
#include "support/common/Bytes.h"
#include "support/common/TemporaryFolder.h"
#include "support/common/Throws.h"

namespace ondrima {
namespace {

YString NotOpened(const YString& path) {
    return u"File \"" + path + u"\" could not be opened. Make sure it exists.";
}

YString NotCreated(const YString& path) {
    return u"File \"" + path + u"\" could not be created. Make sure that no write-protected file of that name exists.";
}

void SaveText(const YString& path, const YString& text) {
    SaveFileSafely(path, [&](YStream& stream) { stream.WriteString(text); });
}

TEST(YStdFileStream, ReplacesAFileOfAnyNameByteForByte) {
    const TemporaryFolder folder;
    // These first bytes are the ones that text mode on Windows would change or take for the end of
    // the file, so they show that the stream is binary.
    const std::string bytes = "\r\n\x1A\n" + NoiseBytes(10000);
    // The file already holds 20000 bytes. Creating must cut it, or the size below would not be
    // 10004.
    YStdFileStream file(folder.Write(u"Žluťoučký 音.bin", NoiseBytes(20000)), FileMode::Create);
    WriteChars(file, bytes);
    EXPECT_TRUE(file.IsEOF());

    // An empty path opens the file that the stream had before. A stream that never had one fails
    // instead, as SaysWhyItFailed expects.
    file.Open({}, FileMode::Read);
    EXPECT_EQ(ReadChars(file, 4), "\r\n\x1A\n");
    // A flush between two reads must not move the position: the next read goes on at byte 4.
    file.Flush();
    EXPECT_EQ(file.GetSize(), 10004);
    EXPECT_FALSE(file.IsEOF());
    EXPECT_TRUE(ReadChars(file, 20000) == bytes.substr(4));
    EXPECT_TRUE(file.IsEOF());
    EXPECT_EQ(ReadChars(file, 1), "");
}

// Reading and writing share one position. After 01 is read, ab replaces 23, 45 is read and the
// file is cut at 6 bytes; c then makes it 7. The test never seeks between reading and writing, so
// the stream has to handle the change of direction itself.
TEST(YStdFileStream, MixesReadingWritingAndTruncating) {
    const TemporaryFolder folder;
    YStdFileStream file(folder.Write(u"a", "0123456789"), FileMode::Update);
    EXPECT_EQ(ReadChars(file, 2), "01");
    WriteChars(file, "ab");
    EXPECT_EQ(ReadChars(file, 2), "45");
    file.Truncate();
    EXPECT_EQ(ReadChars(file, 2), "");
    WriteChars(file, "c");
    file.Truncate();
    file.Close();
    EXPECT_EQ(folder.Read(u"a"), "01ab45c");
}

TEST(YStdFileStream, SaysWhyItFailed) {
    const TemporaryFolder folder;
    const YString missing = folder.Path(u"no/file");
    YStdFileStream file;
    EXPECT_YEXCEPTION(file.Open({}, FileMode::Read), NotOpened({}), YErrorCode::StreamOpen);
    EXPECT_YEXCEPTION(file.Open(missing, FileMode::Update), NotOpened(missing), YErrorCode::StreamOpen);
    EXPECT_YEXCEPTION(file.Open(folder.Path(), FileMode::Read), NotOpened(folder.Path()));
    EXPECT_YEXCEPTION(file.Open(missing, FileMode::Create), NotCreated(missing), YErrorCode::StreamOpen);
    EXPECT_FALSE(file.IsOpen());
    // Even a write of no bytes fails on a stream that is not open.
    EXPECT_YEXCEPTION(WriteChars(file, ""), u"File stream is not initialized.", YErrorCode::StreamNotOpen);

    const YString path = folder.Write(u"a", "abc");
    file.Open(path, FileMode::Read);
    EXPECT_YEXCEPTION(file.Seek(-1, SeekOrigin::Start), u"Could not perform file seek.", YErrorCode::Stream);
    const YString writeError = u"Error writing to file \"" + path + u"\". The disk is probably full.";
    EXPECT_YEXCEPTION(WriteChars(file, "x"), writeError, YErrorCode::Stream);
    EXPECT_YEXCEPTION(file.Truncate(), writeError, YErrorCode::Stream);
}

TEST(SaveFileSafely, KeepsTheOldFileUntilTheNewOneIsWhole) {
    const TemporaryFolder folder;
    const YString path = folder.Path(u"settings.xml");
    SaveText(path, u"old");
    // The flush pushes the half-written text out before the old content is checked, so a save that
    // wrote straight into the target would be caught.
    const auto failHalfWay = [&](YStream& stream) {
        stream.WriteString(u"half");
        stream.Flush();
        EXPECT_EQ(folder.Read(u"settings.xml"), "old");
        throw YException(u"Failed.");
    };
    EXPECT_YEXCEPTION(SaveFileSafely(path, failHalfWay), u"Failed.");
    EXPECT_EQ(folder.Read(u"settings.xml"), "old");
    SaveText(path, u"new");
    EXPECT_EQ(folder.Read(u"settings.xml"), "new");
    // Neither the failed save nor the good ones leave a temporary file behind.
    EXPECT_EQ(folder.List(), YStringList{u"settings.xml"});
}

TEST(SaveFileSafely, KeepsOverlappingSavesApart) {
    const TemporaryFolder folder;
    // The inner save finishes while the outer one is still open, and the outer one replaces it at
    // the end. If both wrote to one temporary file, the longer inner text could leave its tail
    // behind the five letters of the outer.
    SaveFileSafely(folder.Path(u"a"), [&](YStream& stream) {
        stream.WriteString(u"outer");
        SaveText(folder.Path(u"a"), u"the inner one");
    });
    EXPECT_EQ(folder.Read(u"a"), "outer");
}

TEST(SaveFileSafely, NamesTheFileThatItCannotCreate) {
    const TemporaryFolder folder;
    YFile::CreatePath(folder.Path(u"folder"));
    // A missing parent, a folder in the file's place and an empty path each fail under the name
    // the caller gave, not that of a temporary file.
    for (const YString& path : {folder.Path(u"no/file"), folder.Path(u"folder"), YString()})
        EXPECT_YEXCEPTION(SaveText(path, u"a"), NotCreated(path), YErrorCode::StreamOpen);
    EXPECT_EQ(folder.List(), YStringList{u"folder"});
}

TEST(YConsoleStream, ReadsOneHandleWritesTheOtherAndClosesNeither) {
    const TemporaryFolder folder;
    std::FILE* input = OpenStdFile(std::u16string(folder.Write(u"in", "a\r\nbcdef\ng")), platform::FileAccess::Read);
    std::FILE* output = OpenStdFile(std::u16string(folder.Path(u"out")), platform::FileAccess::Overwrite);
    {
        YConsoleStream console(input, output);
        // Room for three characters and the terminating zero. So bcdef comes in two pieces, bcd
        // and ef, and each counts as complete; line ends, with or without a carriage return, are
        // dropped.
        char line[4];
        for (const char* expected : {"a", "bcd", "ef"}) {
            EXPECT_EQ(console.ReadLine(line), LineResult::Complete);
            EXPECT_STREQ(line, expected);
        }
        EXPECT_EQ(ReadChars(console, 5), "g");
        EXPECT_EQ(console.ReadLine(line), LineResult::EndOfStream);
        WriteChars(console, "x");
        console.WriteLine(u"y");
    }
    // The handles belong to the test. Closing them is only valid here because the console's
    // destructor left them open.
    EXPECT_EQ(std::fclose(input), 0);
    EXPECT_EQ(std::fclose(output), 0);
    std::string written = folder.Read(u"out");
    std::erase(written, 0);  // Windows writes wide text to a binary handle as UTF-16.
    EXPECT_EQ(written, "xy\n");
}

}  // namespace
}  // namespace ondrima
