/*
 * Checks how a textured style gets its definition: which file it takes, what it fills in, scales
 * or replaces on loading, and what is left after a failure. Definitions reach the style in two
 * ways. Load attaches the fixture's file directly, while Install writes a file into a folder of
 * styles and Choose passes settings by which the style finds one itself. A number stored as a
 * metric tells which file was loaded. One style can be loaded again and again, which the tests use
 * to run through scales and to try damaged files on a style that works.
 */
#include "StyleFixture.h"
#include "base/streams/SaveFile.h"
#include "base/streams/YFile.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"

namespace ondrima {
namespace {

using enum YControlType;

class StyleLoading : public StyleTest {
protected:
    // The control is bare, with neither content nor parent, so its size comes from the definition
    // alone.
    YSize DefaultSizeOf(YControlType type) {
        YControl control;
        control.SetControlType(type);
        return style.GetDefaultSize(control);
    }

    void Install(const YString& fileName, const std::string& bytes, SystemPath base = SystemPath::CommonData) {
        const YString folder = YFile::JoinPath(YFile::GetSystemPath(base), u"YTexturedStyles");
        // The folder has to exist before the file is written. Installing the same name again
        // replaces the file.
        YFile::CreatePath(folder);
        SaveFileSafely(YFile::JoinPath(folder, fileName), [&](YStream& stream) { WriteChars(stream, bytes); });
    }

    void Choose(const std::string& settings) {
        // The settings have to come first: they name the style that LoadDefinition then looks for.
        style.LoadSettings(Xml("<settings " + settings + "/>"));
        style.LoadDefinition(registry);
    }

    /// A file that can be told from others by a metric.
    std::string Numbered(int number) {
        // These changes stay in the file, so a later call overwrites the number and keeps
        // everything else a test has set.
        file.Set({}, "maincolor0='1' maincolor1='2' maincolor2='3' maincolor3='4'");
        return file.Set({}, "tabsetleftsize='" + std::to_string(number) + "'").Bytes();
    }
    int LoadedNumber() const { return style.GetMetric(YStyleMetric::TabSetLeftSize); }
};

TEST_F(StyleLoading, WhatADefinitionLeavesOutHasItsDefault) {
    Load();
    EXPECT_EQ(DefaultSizeOf(Window), YSize{});
    EXPECT_EQ(DefaultSizeOf(MenuBar), (YSize{12, 12}));
    EXPECT_EQ(style.GetMainColors()[2], kOpaqueWhite);
    // This getter returns a reference, so a missing icon is a single transparent pixel. A missing
    // keyboard icon is a null pointer instead.
    EXPECT_EQ(ColorsOf(style.GetStdIcon(YStdIcon::Phone)), std::vector{YColor{}});
    EXPECT_EQ(style.FindKeyboardIcon(YKeyboardIcon::Enter), nullptr);
    EXPECT_EQ(style.GetTextShadowAlpha(YControl()), 100);
    EXPECT_EQ(style.GetTextures().tree.lineColor, Hex("000000A0"));
    // The file has no contentrendering element at all, so these 22 entries were put into the
    // style's index by loading.
    EXPECT_EQ(style.GetResources().GetIndex().GetRequiredSubItem(u"contentrendering").GetSubItemCount(), 22);
}

TEST_F(StyleLoading, SizesFallBackCrosswiseAndOnlySomeAreScaled) {
    file.Set({}, "ResizeX='1.25' ResizeY='1.5' vsplittersize='5' hsplittersize='5' yspaceinycontent='5' "
                 "checkboxiconsize='40' listboxitemcheckboxsize='16' treeitemcheckboxsize='12'");
    file.Set({"defaultcontrolsizes"}, "x='20' y='3' editx='100'").Set({"minimalcontrolsizes"}, "x='5' y='10'");
    file.Put({"window"}, Part("smallcaption", "0", "captionheight='20'"));
    Load();
    // The width is 20 * 1.25 = 25. The default height of 3 is below the least height of 10, so the
    // latter counts: 10 * 1.5 = 15.
    EXPECT_EQ(DefaultSizeOf(Static), (YSize{25, 15}));
    EXPECT_EQ(DefaultSizeOf(Edit).width, 125);
    // Marks follow ResizeY, so 40 becomes 60. A check box is at least as wide as its mark, and
    // gets 60 instead of 20 * 1.25 = 25.
    EXPECT_EQ(style.GetMetric(YStyleMetric::CheckBoxIconSize), 60) << "The column of the mark grows with the text.";
    EXPECT_EQ(DefaultSizeOf(CheckBox).width, 60);
    EXPECT_EQ(style.GetMetric(YStyleMetric::ListBoxItemCheckBoxSize), 24) << "So do the marks of rows.";
    EXPECT_EQ(style.GetMetric(YStyleMetric::TreeItemCheckBoxSize), 18);
    // One splitter follows ResizeX and the other ResizeY, both cut to whole pixels: 5 * 1.25 =
    // 6.25 gives 6, and 5 * 1.5 = 7.5 gives 7. The space in contents is not scaled.
    EXPECT_EQ(style.GetMetric(YStyleMetric::VSplitterSize), 6);
    EXPECT_EQ(style.GetMetric(YStyleMetric::HSplitterSize), 7);
    EXPECT_EQ(style.GetMetric(YStyleMetric::YSpaceInYContent), 5);
    EXPECT_EQ(style.GetTextures().window.smallCaption.height, 30);
    EXPECT_EQ(style.GetTextures().window.smallCaption.imageHeight, 45);
}

TEST_F(StyleLoading, TexturesRaiseTheSizesAndTheKnobsDialAndPlateSetItsOwn) {
    file.AddPicture(u"plate", {24, 48}, kOpaqueWhite);
    file.AddPicture(u"dial", {16, 16}, kOpaqueWhite);
    file.AddPicture(u"small", {30, 4}, kOpaqueWhite);
    file.Set({}, "ResizeY='1.5'");
    file.Put({"knob"}, "<valuebutton><normal><image id='plate'/></normal></valuebutton>")
        .Put({"knob"}, "<image><normal><image id='dial'/></normal></image>");
    file.Put({"button"}, "<image><normal><image id='plate'/><image id='small'/></normal></image>");
    file.Put({"edit"},
             "<image minimalsizebycorners='1' hcorner='9'><normal><image id='plate' minh='25'/></normal></image>");
    file.Put({"tabset"}, Part("item", "0", "width='50'"));
    // A fill that cannot be read does not stop loading, unlike an unknown op.
    file.Put({"rotator"}, "<image><normal fill='damaged'/></image>");
    Load();
    // The plate's 24 by 48 decides, and both sides follow ResizeY: 24 * 1.5 = 36 and 48 * 1.5 =
    // 72.
    EXPECT_EQ(DefaultSizeOf(Knob), (YSize{36, 72})) << "The knob grows as a whole.";
    // The wider of the two pictures sets the width of 30, which is not scaled because only ResizeY
    // is given.
    EXPECT_EQ(DefaultSizeOf(Button), (YSize{30, 18}));
    // Two corners of 9 and one pixel between them make 19. The height is minh as it stands,
    // without the factor of 1.5.
    EXPECT_EQ(DefaultSizeOf(Edit), (YSize{19, 25}));
    EXPECT_EQ(DefaultSizeOf(TabSet).width, 50);
}

TEST_F(StyleLoading, IconsAreInvertedAndRescaledOnlyForLargeSteps) {
    file.AddPicture(u"iconok", {10, 10}, Hex("102030FF"));
    file.AddPicture(u"iconenter", {10, 10}, Hex("102030FF"));
    file.Set({}, "inverticons='1'");
    // Taken before the first Load, so each later Load has to change this same bitmap.
    const YBitmap& icon = style.GetStdIcon(YStdIcon::Ok);  // Controls keep such references.
    // A factor of 1.49 leaves the icon as it is and 1.5 enlarges it, while 0.9 already shrinks it.
    // The overflowing 1e999 ends at a factor of 8, which makes 80 pixels.
    const std::pair<const char*, YSize> cases[] = {{"ResizeX='1' ResizeY='1.5'", {10, 15}},
                                                   {"ResizeX='0.9' ResizeY='1'", {9, 10}},
                                                   {"ResizeX='1e999' ResizeY='1'", {80, 10}},
                                                   {"ResizeX='1' ResizeY='1.49'", {10, 10}}};
    for (const auto& [scale, size] : cases) {
        file.Set({}, scale);
        Load();
        EXPECT_EQ(icon.GetSize(), size) << scale;
        EXPECT_EQ(style.FindKeyboardIcon(YKeyboardIcon::Enter)->GetSize(), size) << scale;
    }
    // The last case left the icon at its own size, so no resampling blurs the colour. Each channel
    // is 255 minus the original, 10 to EF, 20 to DF and 30 to CF, and alpha is kept.
    EXPECT_EQ(icon.ColorAt(0, 0), Hex("EFDFCFFF"));
}

TEST_F(StyleLoading, AnIconDrawnAtOtherWidthsTakesTheSmallestThatCoversTheScaleAndFitsItDown) {
    // The three drawings have reds of 16, 64 and 112, far enough apart for the tolerance of 3
    // below to tell which one was used.
    file.AddPicture(u"iconok", {10, 10}, Hex("102030FF"));
    // The widths need not be sorted. Each stands for a resource whose id is that of the icon, an @
    // and the width.
    file.EntryOf(u"iconok").SetAttribute(u"widths", u"20 13");
    file.AddPicture(u"iconok@13", {13, 13}, Hex("405060FF"));
    file.AddPicture(u"iconok@20", {20, 20}, Hex("708090FF"));
    const YBitmap& icon = style.GetStdIcon(YStdIcon::Ok);
    struct Case {
        const char* scale;
        YSize size;
        const char* color;
    };
    // The larger of the two scales picks the drawing: 1 by 1.3 takes the one of 13 although the
    // icon stays 10 wide. A scale of 1.4 needs 14, which 13 does not cover, so the one of 20 is
    // fitted down to 14 by 13.
    const Case cases[] = {{"ResizeX='1.3' ResizeY='1.3'", {13, 13}, "405060FF"},
                          {"ResizeX='1.2' ResizeY='1.2'", {12, 12}, "405060FF"},
                          {"ResizeX='1.4' ResizeY='1.35'", {14, 13}, "708090FF"},
                          {"ResizeX='1' ResizeY='1.3'", {10, 13}, "405060FF"},
                          {"ResizeX='0.8' ResizeY='0.8'", {8, 8}, "102030FF"},
                          {"ResizeX='1.2' ResizeY='1'", {12, 10}, "405060FF"},
                          {"ResizeX='2' ResizeY='2'", {20, 20}, "708090FF"},
                          // None covers it, so the picture is stretched.
                          {"ResizeX='2.5' ResizeY='2.5'", {25, 25}, "102030FF"}};
    for (const auto& [scale, size, color] : cases) {
        file.Set({}, scale);
        Load();
        EXPECT_EQ(icon.GetSize(), size) << scale;
        // Which drawing it comes from; a resampled one is a little darker.
        EXPECT_NEAR(icon.ColorAt(size.width / 2, size.height / 2).r, Hex(color).r, 3) << scale;
    }
}

TEST_F(StyleLoading, FontsFallBackOnTheEmbeddedFileAndEverySizeEnds) {
    // There is no face of that name, so the glyphs come from the resource given by id, still with
    // this height and spacing.
    file.Put({"fonts"}, "<bold id='font' bold='1' height='30' spacebetweenchars='2'><face name='Absent'/></bold>");
    file.Set({"fonts", "large3"}, "height='10'");
    // These extreme sizes have no expectation of their own: the test is that Load returns.
    file.Set({"fonts", "small"}, "height='1e999'").Set({"fonts", "italic"}, "width='1e30'");
    Load();
    const YFont& bold = style.GetStdFont(YStdFont::Bold);
    EXPECT_TRUE(bold.style.bold);
    EXPECT_EQ(bold.letterSpacing, 2);
    EXPECT_GT(bold.GetLineHeight(), 30);
    // The file has no large4. If it were taken from large3, its lines would be as low as a height
    // of 10 makes them, not as high as those of bold.
    EXPECT_EQ(style.GetStdFont(YStdFont::Large4).GetLineHeight(), bold.GetLineHeight());
}

TEST_F(StyleLoading, ADamagedFileGetsItsMessageAndLeavesThePreviousStyleWorking) {
    file.Put({"window"}, Part("image", "808080"));
    Install(u"Good.yrf", Numbered(1));
    Choose("Style='Good' ResizeX='1.25'");
    YWindow window(u"Window", {.caption = u"Caption"});
    window.AddLayout<YLayoutTop>().Add<YButton>(u"Button", CreateTextContent(u"Text"));
    ShowWindow(window);
    // The picture drawn by the good style, which has to come out the same after each failure.
    const std::vector<YColor> before = ColorsOf(windowSystem.GetWindowImage(window));

    struct Case {
        std::function<void(StyleFile&)> damage;
        YString message;
    };
    // Each entry damages one thing in an otherwise complete file. A missing colors element is
    // reported by its text attribute, and the 18 bytes of the broken icon are as long as a TGA
    // header, so it fails on its contents and not on its length.
    const Case cases[] = {
        {[](StyleFile& bad) { bad.root.RemoveAttribute(u"iconcolor"); },
         "Could not find required attribute (iconcolor)."},
        {[](StyleFile& bad) {
             bad.Remove({"fonts", "large3"});
         },
         "Could not find required subitem (large3)."},
        {[](StyleFile& bad) { bad.Remove({"colors"}); }, "Could not find required attribute (text)."},
        {[](StyleFile& bad) { bad.EntryOf(u"font").SetAttributeBool(u"compressed", true); },
         "Attempt to attach compressed resource using memory-stream."},
        {[](StyleFile& bad) { bad.EntryOf(u"cursorhollow").SetAttribute(u"id", u"other"); },
         "Cannot find requested resource (cursorhollow)."},
        {[](StyleFile& bad) { bad.AddResource(u"iconup", std::string(18, 'x')); },
         "Invalid file contents. Invalid TGA header."},
        {[](StyleFile& bad) {
             bad.Set({"button", "image"}, "op='Smear'");
         },
         "Invalid YColorOp identifier to parse (Smear)."},
        {[](StyleFile& bad) {
             bad.Remove({"splitter", "himage"});
         },
         "Could not find required subitem (himage)."},
    };
    const auto expectUnchanged = [&] {
        YXmlItem saved;
        style.SaveSettings(saved);
        EXPECT_EQ(saved.GetAttributeDefault(u"Style"), u"Good");
        EXPECT_EQ(saved.GetAttributeDefault(u"ResizeX"), u"1.25");
        EXPECT_EQ(LoadedNumber(), 1);
        // The window shown has no knob, so a knob texture taken from a bad file would not appear
        // in its pixels and is asked for directly.
        EXPECT_NE(style.GetTextures().knob.image.Normal().color, Hex("FF0000"));
        // Has the window drawn anew. Otherwise the comparison could be met by the image that was
        // there before the failure.
        registry.RefreshStyleWindows(&style);
        Settle();
        EXPECT_TRUE(ColorsOf(windowSystem.GetWindowImage(window)) == before);
    };
    for (const auto& [damage, message] : cases) {
        SCOPED_TRACE(message);
        StyleFile bad;
        // The good file paints windows in 808080, so red shows at once if anything of the bad one
        // is taken over.
        bad.Put({"window"}, Part("image", "FF0000")).Put({"knob"}, Part("image", "FF0000"));
        damage(bad);
        Install(u"Bad.yrf", bad.Bytes());
        // Name and scale must fail together with the file: neither Bad nor the 2 may turn up in
        // the settings saved afterwards.
        EXPECT_YEXCEPTION(Choose("Style='Bad' ResizeX='2'"), message);
        expectUnchanged();
    }
    // The package breaks off after 500 bytes. Here only the type of the exception is checked, not
    // its message.
    Install(u"Bad.yrf", Numbered(2).substr(0, 500));
    EXPECT_THROW(Choose("Style='Bad'"), YException);
    expectUnchanged();
}

TEST_F(StyleLoading, SettingsTakeTheNearestStyleThereIs) {
    // The settings ask for the same name each time while the styles around it change, so each step
    // shows which one goes before the others.
    const auto expectChoice = [&](const YString& name, int number) {
        Choose("Style='Wanted'");
        EXPECT_EQ(style.GetStyleName(), name);
        EXPECT_EQ(LoadedNumber(), number);
    };
    // Read before Load, while the style is still the real skin. The first choice below has to
    // bring this number back.
    const int embeddedNumber = LoadedNumber();
    Load();
    expectChoice(u"Default", embeddedNumber);
    // With the embedded style gone and nothing installed yet, there is nothing to choose from.
    module.Resources().Clear();
    EXPECT_YEXCEPTION(Choose(""), u"No styles are available. Please reinstall the software.");

    Install(u"Blue.yrf", Numbered(1));
    Install(u"alpha.YRF", Numbered(2));
    Install(u"a.txt", Numbered(3));
    // The order ignores case, as alpha comes before Blue, and so does the test of the extension.
    // The name a.txt would come first but is no style file.
    expectChoice(u"alpha", 2);
    Install(u"Default.yrf", Numbered(4));
    expectChoice(u"Default", 4);
    Install(u"Wanted.yrf", Numbered(5));
    expectChoice(u"Wanted", 5);
    // The user's folder goes before the common one: its only style is taken although the other
    // folder has the very name asked for.
    Install(u"Own.yrf", Numbered(6), SystemPath::UserData);
    expectChoice(u"Own", 6);
}

TEST_F(StyleLoading, SettingsReplaceOnlyTheColoursTheyNameAndSurviveInASavedDefinition) {
    file.Set({}, "ResizeX='2'");
    Install(u"Default.yrf", Numbered(1));
    // The settings leave out ResizeX, which then counts as 1 and not as the 2 in the definition.
    // Of the colours, only the one named is replaced.
    Choose("maincolor2='11223344' ResizeY='1.5'");
    YXmlItem saved(u"s");
    style.SaveSettings(saved);
    EXPECT_EQ(ToXmlText(saved), R"(<s maincolor0="1" maincolor1="2" maincolor2="11223344" maincolor3="4" )"
                                R"(ResizeX="1" ResizeY="1.5" Style="Default"/>)");

    YMemoryStream copy;
    style.SaveResources(copy);
    // Saving leaves the position at the end of the stream, so it has to go back before the copy
    // can be read.
    copy.Rewind();
    YTexturedStyle other;
    other.AttachResources(copy);
    other.LoadDefinition(registry);
    EXPECT_EQ(other.GetMainColors()[2], Hex("11223344"));
    // The other style was given no settings, so the factor comes from the saved definition: 7 *
    // 1.5 = 10.5, cut to 10.
    EXPECT_EQ(other.ScaleY(7), 10);
}

TEST_F(StyleLoading, AStyleWithoutAPackageLooksBesideTheLibrary) {
    module.Resources().Clear();
    const TemporaryFolder folder;
    // The style file is looked for in the folder of this path, so the test can provide one there.
    module.SetFilePath(folder.Path(u"Ondrima.dll"));
    YTexturedStyle fresh;
    EXPECT_YEXCEPTION(fresh.GetResources(), u"Style resources have not been loaded.");
    EXPECT_YEXCEPTION(fresh.LoadDefinition(registry), u"No style definition has been found.");

    // The same object is loaded again after its failure, and only the file has been added in
    // between.
    folder.Write(u"ystyle.yrf", Numbered(7));
    fresh.LoadDefinition(registry);
    EXPECT_EQ(fresh.GetMetric(YStyleMetric::TabSetLeftSize), 7);
}

}  // namespace
}  // namespace ondrima
