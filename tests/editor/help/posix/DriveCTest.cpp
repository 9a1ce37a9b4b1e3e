#include "editor/help/Documentation.h"
#include "editor/help/InstallHelp.h"
#include "support/common/posix/FakeDrive.h"
#include "support/gui/BoxReading.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

class DriveC : public GuiTest {
protected:
    DriveC() {
        InstallHelp(registry, u"Tavrinko Ondrima");
        ShowWindow(window);
    }

    FakeDrive drive{u'C'};
    YWindow window{u"W", {.size = {60, 40}}};
};

TEST_F(DriveC, ScreenshotsTakeFreeNumbersAndNeverOverwrite) {
    drive.Write(u"Ondrima00.png/a folder counts", "");
    registry.saveWindowScreenshot(window);
    EXPECT_TRUE(drive.Read(u"Ondrima01.png").starts_with("\x89PNG"));

    for (int number = 2; number < 100; ++number)
        drive.Write(u"Ondrima" + YString::FromInteger(number, 10, 2) + u".png", "old");
    YString box;
    ThenReadBox(*this, box);
    registry.saveWindowScreenshot(window);
    EXPECT_TRUE(box.StartsWith(u"Error: File \"C:/Ondrima99.png\" could not be created.")) << box;
    EXPECT_EQ(drive.Read(u"Ondrima99.png"), "old");
    EXPECT_FALSE(registry.GetOverrideCursor());
}

TEST_F(DriveC, TheWritersFilesFrameTheDocumentation) {
    for (const std::string name : {"INTRO", "1", "9", "10", "OUTRO"})
        drive.Write(YString::FromUTF8("GENDOC_" + name + ".txt"), "[" + name + "\r\xFF]");
    GenerateControlDocumentation(window, u"C:/doc.htm", u"P");
    const std::string html = drive.Read(u"doc.htm");
    EXPECT_NE(html.find("<body>\n[INTRO\r\xFF]\n"), html.npos);
    EXPECT_NE(html.find("/>\n[1\r\xFF][9\r\xFF]\n\n\n\n<br /><h1>Control specification"), html.npos);
    EXPECT_TRUE(html.ends_with("\n[OUTRO\r\xFF]</body>\n"));
}

}  // namespace
}  // namespace ondrima
