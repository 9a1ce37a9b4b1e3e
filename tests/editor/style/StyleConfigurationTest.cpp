/*
 * Checks the windows that configure a style, first against a style alone and then in the plugin's
 * editor. A configuration window runs inside the call that opens it: steps queued beforehand
 * change its controls, look at the style while it is open and close it, and the test then checks
 * what remains. Changes take effect at once, so cancelling has to restore the former state,
 * including window sizes and what the host was told. Style files are made from the embedded style
 * with one attribute changed or removed.
 */
#include "base/streams/SaveFile.h"
#include "base/streams/YFile.h"
#include "base/text/YResourcePackage.h"
#include "editor/colour/YColorEditor.h"
#include "editor/style/YTexturedStyleConfiguration.h"
#include "gui/inputs/YTracker.h"
#include "gui/lists/YMenu.h"
#include "gui/styles/StyleFiles.h"
#include "gui/styles/YTexturedStyle.h"
#include "product/MainMenu.h"
#include "support/common/XmlText.h"
#include "support/editor/EditorTest.h"
#include "support/gui/FileChoice.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

constexpr YColor kGreen = YColor::FromRgb(0, 255, 0);

class StyleConfiguration : public GuiTestWith<YTexturedStyle> {
protected:
    StyleConfiguration() { InstallStyleConfiguration(style); }

    /// Installs the present style under that name, after `change` has been at its definition.
    YString InstallStyle(const YString& name, const std::function<void(YXmlItem&)>& change) {
        // A style of its own is edited, so the one under test stays as it is. The change has to
        // come between attaching and saving, for it works on the loaded index.
        YTexturedStyle copy;
        AttachEmbeddedStyle(copy, registry.GetModule());
        change(copy.GetResources().GetIndex());
        YFile::CreatePath(style.GetStylesFolder());
        const YString path = GetStyleFilePath(style.GetStylesFolder(), name);
        SaveFileSafely(path, [&](YStream& file) { copy.SaveResources(file); });
        return path;
    }
    YString InstallGreenStyle(const YString& name) {
        // The colour is in hex as red, green, blue and alpha, so this is opaque green, the same as
        // kGreen.
        return InstallStyle(name, [](YXmlItem& root) { root.SetAttribute(u"iconcolor", u"00FF00FF"); });
    }
    YString InstallIncompleteStyle(const YString& name) {
        // A style without this attribute cannot be loaded, which gives the tests their failing
        // case.
        return InstallStyle(name, [](YXmlItem& root) { root.RemoveAttribute(u"iconcolor"); });
    }
    void StartWithThreeStyles() {
        InstallGreenStyle(u"Green");
        InstallIncompleteStyle(u"Broken");
        InstallStyle(u"Default", [](YXmlItem&) {});
        // The files must be there before this. Empty settings name no style, and the one called
        // Default is then in use.
        style.LoadSettings(YXmlItem());
        style.LoadDefinition(registry);
    }

    void ClickButton(const YString& id) { Click(FindControl(FrontWindow(), id)); }
    YStringListBox& Styles() { return FindControl<YStringListBox>(FrontWindow(), u"styles"); }
    void ChooseStyle(const YString& name) {
        // The name must be in the list, as its row is where the click goes.
        Click(Styles(), Styles().GetItemRect(Styles().FindItemByText(name)).TopLeft() + YPoint{5, 5});
    }
    void ThenDismissError() {
        Then([&] { HitKey(YKey::Escape); });
    }
};

TEST_F(StyleConfiguration, AppliesEveryChangeAtOnceAndOnlyCancelTakesThemBack) {
    StartWithThreeStyles();
    const MainColors colors = style.GetMainColors();
    // Makes three kinds of change: the style, the scale and one main colour. The checks at its end
    // run while the window is still open, so they show that nothing waits for OK.
    const auto changeAll = [&] {
        ChooseStyle(u"Green");
        FindControl<YTracker>(FrontWindow(), u"resizex").ApplyValueText(u"150");
        // The colour editor opens inside the click on its button, so this step is queued from
        // within the step that is running.
        Then([&] {
            dynamic_cast<YColorEditor&>(FrontWindow()).SetColor(kGreen);
            ClickButton(u"buttonok");
        });
        ClickButton(u"maincoloreditor2");
        EXPECT_EQ(style.GetIconColor(), kGreen);
        EXPECT_EQ(style.ScaleX(100), 150);
    };

    Then([&] {
        Screenshot(FrontWindow(), u"style-configuration");
        EXPECT_EQ(Styles().GetSelectedItem()->text, u"Default");
        ClickButton(u"ok");
    });
    // False, since nothing was changed.
    EXPECT_FALSE(style.OpenConfiguration(nullptr));

    Then([&] {
        changeAll();
        Screenshot(FrontWindow(), u"style-configuration-changed");
        ClickButton(u"cancel");
    });
    // True even though cancelling took everything back: the result tells that something was
    // changed in between, not that it was kept.
    EXPECT_TRUE(style.OpenConfiguration(nullptr));
    EXPECT_EQ(style.GetStyleName(), u"Default");
    EXPECT_EQ(style.GetMainColors(), colors);
    EXPECT_EQ(style.ScaleX(100), 100);

    Then([&] {
        changeAll();
        ClickButton(u"ok");
    });
    EXPECT_TRUE(style.OpenConfiguration(nullptr));
    YXmlItem settings;
    style.SaveSettings(settings);
    EXPECT_EQ(settings.GetAttributeDefault(u"Style"), u"Green");
    // The button with the 2 at its end edits main colour 2, and it is saved under the same number.
    EXPECT_EQ(settings.GetAttributeDefault(u"maincolor2"), u"00FF00FF");
}

TEST_F(StyleConfiguration, ReturnIsOkAndEscapeIsCancel) {
    StartWithThreeStyles();
    const auto change = [&](YKey key) {
        Then([&, key] {
            ChooseStyle(u"Green");
            FindControl<YTracker>(FrontWindow(), u"resizey").ApplyValueText(u"150");
            HitKey(key);
        });
        return style.OpenConfiguration(nullptr);
    };
    // Escape goes first because it leaves the default style, from which Enter can then start.
    EXPECT_TRUE(change(YKey::Escape));
    EXPECT_EQ(style.GetStyleName(), u"Default");
    EXPECT_EQ(style.ScaleY(100), 100);
    EXPECT_TRUE(change(YKey::Enter));
    EXPECT_EQ(style.GetStyleName(), u"Green");
    EXPECT_EQ(style.ScaleY(100), 150);
}

TEST_F(StyleConfiguration, GoesBackFromAnIncompleteStyle) {
    StartWithThreeStyles();
    Then([&] {
        // The error opens while the style is being chosen, so its step has to be queued before
        // that click.
        ThenDismissError();
        ChooseStyle(u"Broken");
        // The list must follow the style back, or it would name one that is not in use.
        EXPECT_EQ(Styles().GetSelectedItem()->text, u"Default");
        ClickButton(u"ok");
    });
    style.OpenConfiguration(nullptr);
    EXPECT_EQ(style.GetStyleName(), u"Default");
}

TEST_F(StyleConfiguration, ScalesWithoutAnyStyleFile) {
    Then([&] {
        FindControl<YTracker>(FrontWindow(), u"resizey").SetValue01(1);
        Settle();
        ClickButton(u"ok");
    });
    style.OpenConfiguration(nullptr);
    // The far end of the tracker is 200 percent, so 10 becomes 20.
    EXPECT_EQ(style.ScaleY(10), 20);
}

TEST_F(StyleConfiguration, PresetsLeaveTheColoursThatTheyDoNotName) {
    YTexturedStyleConfiguration window(style);
    MainColors expected = style.GetMainColors();
    // The preset's FF000080 is red with the alpha 0x80, which is 128. Colours 1 and 3 are not
    // named there and must stay.
    expected[0] = YColor::FromRgb(255, 0, 0, 128);
    expected[2] = kGreen;
    YXmlItem preset = ParseXmlText(R"(<preset value0="FF000080" value2="00FF00"/>)");
    window.LoadPreset(preset);
    EXPECT_EQ(style.GetMainColors(), expected);

    YXmlItem saved;
    window.SavePreset(saved);
    // The six digits that were loaded stand for an opaque colour, and saving writes the alpha out.
    EXPECT_EQ(saved.GetAttributeDefault(u"value2"), u"00FF00FF");
    EXPECT_EQ(saved.GetAttributeDefault(u"value3"), FormatColorHex(expected[3]));
}

TEST_F(StyleConfiguration, LoadsAndSavesDefinitions) {
    const YString green = InstallGreenStyle(u"Green"), broken = InstallIncompleteStyle(u"Broken");
    const YString saved = GetStyleFilePath(style.GetStylesFolder(), u"Saved");
    const auto chooseAndClick = [&](const YString& path, const YString& button, bool fails = false) {
        // The path is captured by reference, which holds because the button's click runs the step
        // before this function returns.
        Then([&] { ChooseFile(*this, path); });
        if (fails) ThenDismissError();
        ClickButton(button);
    };
    Then([&] {
        Screenshot(FrontWindow(), u"style-configuration-base");
        chooseAndClick(green, u"loaddef");
        // The broken definition is refused, so the green one is still in force when the next line
        // saves it.
        chooseAndClick(broken, u"loaddef", true);
        chooseAndClick(saved, u"savedef");
        ClickButton(u"ok");
    });
    EXPECT_TRUE(YBaseStyleConfiguration(nullptr, style).Run());
    EXPECT_EQ(style.GetIconColor(), kGreen);

    YTexturedStyle reloaded;
    AttachStyleFile(reloaded, saved);
    // The saved file is read into a fresh style, so the colour can only come from the file.
    EXPECT_EQ(reloaded.GetResources().GetIndex().GetAttributeDefault(u"iconcolor"), u"00FF00FF");
}

TEST_F(StyleConfiguration, CancelsAfterAnIncompleteDefinition) {
    // Out of the styles folder, where the style would take it for want of its own file.
    const YString broken = YFile::JoinPath(ExtractFileDirectory(style.GetStylesFolder()), u"Broken.yrf");
    // Installed first and then moved, as the helper writes to the styles folder only.
    YFile::Rename(InstallIncompleteStyle(u"Broken"), broken);
    const YColor icon = style.GetIconColor();
    Then([&] {
        Then([&] { ChooseFile(*this, broken); });
        // Queued after the choice of the file, for the error follows it.
        ThenDismissError();
        ClickButton(u"loaddef");
        EXPECT_NE(style.GetResources().GetIndex().FindAttribute(u"iconcolor"), nullptr) << "The old package is back.";
        EXPECT_EQ(style.GetIconColor(), icon);
        ClickButton(u"cancel");
    });
    EXPECT_TRUE(YBaseStyleConfiguration(nullptr, style).Run());
}

class EditorStyle : public EditorTest {
protected:
    /// As the user does: Settings, Style.
    void OpenStyleWindow() {
        Click(CaptionButton(u"settings"));
        auto& menu = dynamic_cast<YMenu&>(FrontWindow());
        // The item is found by its command, so the test does not depend on the order of the menu.
        // The click on it runs the configuration window, so its steps must be queued before this
        // function is called.
        for (int index = 0; index < menu.GetItemCount(); ++index)
            if (menu.GetItem(index).id == static_cast<int>(MainMenu::Command::Style))
                return Click(menu, menu.GetItemRect(index).TopLeft() + YPoint{10, 10});
        FAIL() << "The menu has no style item.";
    }
    void SetSize(const YString& tracker, const YString& percent) {
        FindControl<YTracker>(FrontWindow(), tracker).ApplyValueText(percent);
    }
};

TEST_F(EditorStyle, CancelGivesEveryWindowOfTheStyleItsSizeBackAndTellsTheHost) {
    Click(CaptionButton(u"presetbutton"));
    YControl& presets = FrontWindow();
    const YSize before = Editor().GetSize(), presetsBefore = presets.GetSize();
    // Filled in by the first step and compared in the second, so it has to live outside both.
    YSize styleWindowBefore;
    Then([&] {
        styleWindowBefore = FrontWindow().GetSize();
        SetSize(u"resizex", u"130");
        SetSize(u"resizey", u"130");
        Settle();
        // The editor, the preset window and the style window itself must have grown in both
        // directions.
        for (const auto& [grown, size] : {std::pair{Editor().GetSize(), before},
                                          {presets.GetSize(), presetsBefore},
                                          {FrontWindow().GetSize(), styleWindowBefore}}) {
            EXPECT_GT(grown.width, size.width);
            EXPECT_GT(grown.height, size.height);
        }
        Click(FindControl(FrontWindow(), u"cancel"));
    });
    OpenStyleWindow();
    Settle();
    EXPECT_EQ(Editor().GetSize(), before);
    EXPECT_EQ(presets.GetSize(), presetsBefore);
    // The host must hear of the way back, too, or it would keep the room for the larger editor.
    EXPECT_EQ(host.editorSizes.back(), (EditorSize{before.width, before.height}));
    EXPECT_EQ(YWindows::Instance().GetDefaultStyle().ScaleX(100), 100);

    Then([&] {
        EXPECT_EQ(FrontWindow().GetSize(), styleWindowBefore) << "The style window keeps the size that it had, too.";
        SetSize(u"resizex", u"130");
        Click(FindControl(FrontWindow(), u"ok"));
    });
    OpenStyleWindow();
    EXPECT_GT(Editor().GetSize().width, before.width) << "OK keeps what the new size needs.";
}

TEST_F(EditorStyle, AfterOkEveryWindowOfTheStyleHasTheSizeOfTheScaleInForce) {
    Click(CaptionButton(u"presetbutton"));
    YControl& presets = FrontWindow();
    const YSize before = Editor().GetSize(), presetsBefore = presets.GetSize();
    YSize styleWindowBefore, styleWindowGrown;
    const auto setBoth = [&](const YString& percent) {
        SetSize(u"resizex", percent);
        SetSize(u"resizey", percent);
        // Lets the windows take their new sizes before they are measured.
        Settle();
    };
    Then([&] {
        styleWindowBefore = FrontWindow().GetSize();
        setBoth(u"130");
        styleWindowGrown = FrontWindow().GetSize();
        Click(FindControl(FrontWindow(), u"ok"));
    });
    OpenStyleWindow();
    const YSize grown = Editor().GetSize();
    EXPECT_GT(grown.width, before.width);
    EXPECT_GT(presets.GetSize().height, presetsBefore.height);

    Then([&] {
        // The window opens at the size that belongs to the 130 percent in force.
        EXPECT_EQ(FrontWindow().GetSize(), styleWindowGrown);
        setBoth(u"100");
        EXPECT_EQ(FrontWindow().GetSize(), styleWindowBefore) << "The preview shrinks the style window too.";
        EXPECT_EQ(Editor().GetSize(), before);
        Click(FindControl(FrontWindow(), u"ok"));
    });
    OpenStyleWindow();
    EXPECT_EQ(Editor().GetSize(), before);
    EXPECT_EQ(presets.GetSize(), presetsBefore);
    EXPECT_EQ(host.editorSizes.back(), (EditorSize{before.width, before.height}));
    Then([&] {
        EXPECT_EQ(FrontWindow().GetSize(), styleWindowBefore) << "It opens as small as it closed.";
        setBoth(u"130");
        Click(FindControl(FrontWindow(), u"ok"));
    });
    OpenStyleWindow();
    // From 130 to 100 percent and back again must give exactly the first size, without any drift.
    EXPECT_EQ(Editor().GetSize(), grown);

    // As after a restart: windows that have never been opened before.
    YFile::Delete(YFile::JoinPath(registry.GetModule().GetModuleDataPath(), u"YBaseStyleConfiguration.winstate"));
    Then([&] {
        // The file with the window's saved state is deleted, so this size has to come from the
        // scale alone.
        EXPECT_EQ(FrontWindow().GetSize(), styleWindowGrown);
        FrontWindow().Close();
    });
    OpenStyleWindow();
    ASSERT_TRUE(plugin.RecreateEditor());
    Settle();
    // The new editor opens at the size for 130 percent without anyone changing the scale again.
    EXPECT_EQ(Editor().GetSize(), grown);
}

}  // namespace
}  // namespace ondrima
