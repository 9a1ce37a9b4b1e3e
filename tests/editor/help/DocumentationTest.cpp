#include "editor/help/Documentation.h"

#include "base/streams/YFile.h"
#include "base/streams/YStdFileStream.h"
#include "base/text/YXmlItem.h"
#include "editor/help/DocumentationPictures.h"
#include "editor/help/HelpMarkup.h"
#include "gui/controls/UsageHelp.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/graphics/ImageFiles.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

/// A button of a kind that has a section in the chapter about controls.
class Gadget : public YControl {
public:
    Gadget(YControl* parent, const YString& id, const YString& help, YString kindName = {})
        : YControl(parent, id), kind(std::move(kindName)) {
        SetControlType(YControlType::Button);
        SetHelp(help);
        StoreSize({20, 10});
    }

    void GetUsageHelp(YXmlItem& element) const override {
        YControl::GetUsageHelp(element);
        if (!kind.IsEmpty()) WriteUsageHelp(element, kind, u"Does.", {u"<control>Click</control> it."});
    }

private:
    YString kind;
};

class Documentation : public GuiTest {
protected:
    std::string Generate() {
        ShowWindow(window);
        GenerateControlDocumentation(window, folder.Path(u"doc.htm"), u"Tavrinko Ondrima");
        return folder.Read(u"doc.htm");
    }

    TemporaryFolder folder;
    YWindow window{u"W", {.caption = u"Title", .size = {200, 100}}};
};

TEST(HelpMarkup, BecomesHtml) {
    EXPECT_EQ(MarkupToHtml(u"<P><CRed>a</cred><shortcutnop>b</shortcutnop></p><l1>c</l1><l3>d</l3><b>e<p/>"),
              u"<br /><span class=\"cred\">a</span><span class=\"shortcutnop\">b</span><h2>c</h2><h1>d</h1><b>e<p/>");
    EXPECT_EQ(FindMarkedName(u"x<NAME>a</name><name>b</name>"), u"a");
    EXPECT_EQ(FindMarkedName(u"</name><name>b</name>"), u"");
    YString text = u"<IMG icon=a>, <img number=1>, <img icon never closed";
    EXPECT_TRUE(ReplaceIconMarkers(text, [] { return YString(u"<img icon>"); }));
    EXPECT_EQ(text, u"<img icon>, <img number=1>, <img icon>");
}

TEST(HelpMarkup, TellsWhetherAnIconOpensTheText) {
    struct Case {
        const char16_t* text;
        bool opens;
    };
    for (auto [text, opens] : {Case{u"<p class=text><name><IMG icon=a> button</name>", true},
                               {u" \n<img icon=a>", true},
                               {u"<name>A <img icon=a> button</name>", false},
                               {u"<b <img icon=a>", false},
                               {u"<name>No marker</name>", false}})
        EXPECT_EQ(OpensWithIconMarker(text), opens) << YString(text).ToUTF8();
}

TEST_F(Documentation, IsExactToTheByte) {
    window.AddCaptionButton(u"go", CreateTextContent(u"Go")).help = u"<name>Go</name> goes.";
    window.AddCaptionButton(u"mute", CreateTextContent(u"M")).help = u"It has no name.";
    window.Add<Gadget>(u"a/b", u"<name><img icon=ok> button</name> \u00E9 as <img icon=ok> does", u"Gadget");
    window.Add<Gadget>(u"silent", u"", u"GADGET").Add<Gadget>(u"inner", u"<name>Inner</name>");
    window.Add<Gadget>(u"hidden", u"x").SetVisible(false);
    auto& secret = window.Add<Gadget>(u"secret", u"x");
    secret.flags.documented = false;
    secret.Add<Gadget>(u"below", u"x");

    std::string html = Generate();
    const std::size_t introduction = html.find("<p>Here we discuss");
    ASSERT_NE(introduction, html.npos);
    html.erase(introduction, html.find('\n', introduction) - introduction);
    EXPECT_EQ(
        html,
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n"
        "<head>\n<meta charset=\"utf-8\">\n<title>Tavrinko Ondrima</title>\n\n"
        "<link rel=\"stylesheet\" href=\"styles.css\" type=\"text/css\" />\n</head>\n<body>\n\n"
        "\n\n<h1>W</h1>\n<img src=\"images/W.png\" align=\"center\" />\n"
        "\n\n<h3><img src=\"images/W_go.png\" />\nGo</h3>\n<p>\n<span class=\"name\">Go</span> goes.\n</p>"
        "\n\n<h3><img src=\"images/W_ab.png\" /> button</h3>\n<p>\n<span class=\"name\">The button</span> "
        "\xC3\xA9 as the does\n</p>"
        "\n\n<h3><img src=\"images/W_silent_inner.png\" />\nInner</h3>\n<p>\n<span class=\"name\">Inner</span>\n</p>"
        "\n\n\n\n<br /><h1>Control specification</h1><br />\n\n\n"
        "<h2>Gadget</h2>\n\n<img src=\"images/controls/W_ab.png\" align=\"center\" />\n\n"
        "<div class=\"controltypeinfo\">Does.</div>\n\n"
        "<ul><li><span class=\"control\">Click</span> it.</li>\n</ul>\n\n\n"
        "\n</body>\n");

    YWindow owner(u"Owner");
    window.SetOwner(&owner);
    EXPECT_EQ(Generate().find("Control specification"), html.npos);
}

TEST_F(Documentation, OnlyAContainerOrGroupOfSomeSizeHeadsAChapter) {
    const struct {
        YString id;
        YControlType type;
        YSize size;
        bool group;
        std::string heading;
    } cases[] = {
        {u"tiny", YControlType::Panel, {7, 7}, false, "\n\n<h3><img src=\"images/W_tiny.png\" />\ntiny</h3>"},
        {u"flat",
         YControlType::Panel,
         {8, 1},
         false,
         "\n\n<h2>flat</h2>\n<img src=\"images/W_flat.png\" align=\"center\" />\n"},
        {u"group",
         YControlType::Button,
         {30, 20},
         true,
         "\n\n<h2>group</h2>\n<img src=\"images/W_group.png\" align=\"center\" />\n"},
        {u"button", YControlType::Button, {30, 20}, false, "\n\n<h3><img src=\"images/W_button.png\" />\nbutton</h3>"},
    };
    for (const auto& made : cases) {
        auto& control = window.Add<Gadget>(made.id, u"<name>" + made.id + u"</name>");
        control.SetControlType(made.type);
        control.StoreSize(made.size);
        control.flags.helpThroughContent = made.group;
    }
    const std::string html = Generate();
    for (const auto& made : cases) EXPECT_NE(html.find(made.heading), html.npos) << made.id.ToUTF8();
}

TEST_F(Documentation, DeletesOnlyItsOwnOldPictures) {
    for (const YString name : {u"images/W.png", u"images/controls/old.png", u"images/holiday.png", u"images/logo.png",
                               u"images/notes.txt", u"outside.png"})
        folder.Write(name, "old");
    folder.Write(u"doc.htm",
                 R"(<img src="images/W.png" /><img src="images/controls/old.png" /><img src="images/logo.png">
        <img src="images/../outside.png" /><img src="images/notes.txt" /><img src="images/" /><img src="images/)");
    const YString texts = YFile::JoinPath(module.GetGlobalDataPath(), u"DocEffects");
    YFile::CreatePath(texts);
    YStdFileStream(YFile::JoinPath(texts, u"DBEGIN.txt"), FileMode::Create).WriteLine(u"<img src=\"images/logo.png\">");

    Generate();
    EXPECT_EQ(folder.List().Join(u" "),
              u"doc.htm images images/controls images/holiday.png images/logo.png images/notes.txt images/W.png "
              u"outside.png");
    EXPECT_NE(folder.Read(u"images/W.png"), "old");
}

TEST_F(Documentation, PicturesAreCutOutAndNumbered) {
    auto& control = window.Add<Gadget>(YString(u"x:") + std::u16string(60, u'n'), u"");
    ShowWindow(window);
    const YPoint corner = control.GetAbsolutePosition();
    YBitmap image({corner.x + 5, corner.y + 5});
    const YColor mark = YColor::FromRgb(1, 2, 3);
    image.At(corner.x + 4, corner.y + 1) = mark;

    const YString base = YString(u"W_x_") + std::u16string(54, u'n');
    for (const char* suffix : {".png", "0.png", "1.png"})
        EXPECT_EQ(SaveControlImagePNG(control, image, folder.Path()), base + suffix);
    EXPECT_EQ(SaveControlImagePNG(control, YBitmap(), folder.Path()), u"");

    YBitmap picture;
    YStdFileStream file(folder.Path(base + u".png"), FileMode::Read);
    LoadPNG(picture, file);
    EXPECT_EQ(picture.GetSize(), control.GetCurrentSize());
    EXPECT_EQ(picture.ColorAt(4, 1), mark);
    EXPECT_EQ(picture.ColorAt(5, 1).a, 0);
}

}  // namespace
}  // namespace ondrima
