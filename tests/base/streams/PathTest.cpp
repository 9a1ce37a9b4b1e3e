/*
 * Checks the path functions, which mostly work on the text alone: the folders named in the tables
 * need not exist. Only the absolute form also draws on the current directory. Slashes and
 * backslashes are not treated alike throughout, and the tables pin where they differ.
 */
#include <gtest/gtest.h>

#include "base/streams/YFile.h"
#include "support/common/Printers.h"

namespace ondrima {
namespace {

struct Case {
    YString first, second, expected;
};

TEST(Paths, JoinResolvesLeadingParents) {
    // Only parent steps at the start of the second path are resolved, each removing the last part
    // of the first, even a drive: C:/a with ../../x gives x. A first path that ends in .. cannot
    // be shortened, so the step is appended. Names such as a.. and ..b are ordinary.
    const Case cases[] = {{"C:/a/b", "../c", "C:/a/c"}, {"C:/a/", "/c", "C:/a/c"},       {"", "x", "x"},
                          {"C:/a", "", "C:/a"},         {"..", "..", "../.."},           {"a", "..", ""},
                          {"C:/a", "../../x", "x"},     {"C:\\", "a", "C:\\/a"},         {"a/..", "../x", "a/../../x"},
                          {"a..", "../x", "x"},         {"a", "./b/../c", "a/./b/../c"}, {"a", "..b", "a/..b"},
                          {"/a", "../../x", "/../x"}};
    for (const auto& [base, relative, expected] : cases) EXPECT_EQ(YFile::JoinPath(base, relative), expected);
}

TEST(Paths, AbsoluteFormHasSlashesAndKeepsAnyRoot) {
    const YString here = YFile::GetCurrentDirectory();
    EXPECT_FALSE(here.IsEmpty() || here.Contains(u'\\'));
    // A trailing separator goes, except where it is the whole path. An empty path stays empty, and
    // parent steps are kept rather than resolved.
    const std::pair<YString, YString> cases[] = {{"", ""},
                                                 {"D:\\music\\", "D:/music"},
                                                 {"C:\\", "C:"},
                                                 {"\\\\server\\share\\a", "//server/share/a"},
                                                 {"/tmp/a/", "/tmp/a"},
                                                 {"\\", "/"},
                                                 {"a", here + "/a"},
                                                 {"..\\a.xml", here + "/../a.xml"}};
    for (const auto& [path, expected] : cases) EXPECT_EQ(YFile::GetAbsolutePath(path), expected);
}

TEST(Paths, RelativeFormClimbsOutOfTheBase) {
    // Case and doubled slashes do not matter when parts are compared. From C:/a/b/c to C:/a/x, the
    // common part is C:/a, so two steps lead up and x follows. Without a common drive the path
    // comes back unchanged.
    const Case cases[] = {{"C:/a/b/c.txt", "C:/a", "b/c.txt"},
                          {"C:/a/x", "C:/a/b/c", "../../x"},
                          {"D:/x", "C:/a", "D:/x"},
                          {"C:/A", "c:/a", ""},
                          {"C://a//b", "c:/A/", "b"},
                          {"C:/a", "C:/a/b", ".."}};
    for (const auto& [path, base, expected] : cases) EXPECT_EQ(YFile::GetRelativePath(path, base), expected);
}

TEST(Paths, ComeApartAtTheLastBackslashBeforeAnySlash) {
    struct Pieces {
        YString path, directory, name, stem, extension, withoutExtension;
    };
    // A backslash wins over a later slash, so b/c.txt counts as one name. A name that begins with
    // its only dot is all extension, and a lone final dot survives RemoveExtension though not the
    // stem.
    const Pieces cases[] = {{"C:/a/b.tar.gz", "C:/a", "b.tar.gz", "b.tar", "gz", "C:/a/b.tar"},
                            {"C:\\a\\b/c.txt", "C:\\a", "b/c.txt", "b/c", "txt", "C:\\a\\b/c"},
                            {"C:/a.b/c", "C:/a.b", "c", "c", "", "C:/a.b/c"},
                            {"/.dirsettings", "", ".dirsettings", "", "dirsettings", "/"},
                            {"a.", "", "a.", "a", "", "a."},
                            {"", "", "", "", "", ""}};
    for (const Pieces& pieces : cases) {
        EXPECT_EQ(ExtractFileDirectory(pieces.path), pieces.directory);
        EXPECT_EQ(YFile::GetFileName(pieces.path), pieces.name);
        EXPECT_EQ(YFile::GetFileNameWithoutExtension(pieces.path), pieces.stem);
        EXPECT_EQ(YFile::GetExtension(pieces.path), pieces.extension);
        EXPECT_EQ(YFile::RemoveExtension(pieces.path), pieces.withoutExtension);
    }
    EXPECT_EQ(MakeSiblingPath(u"C:\\a\\b.dll", YFile::AppendExtension(u"c", u"yrf")), u"C:\\a/c.yrf");
}

}  // namespace
}  // namespace ondrima
