/*
 * Checks how a window's place, its collapsed controls and its switched caption buttons are written
 * to a state file and read back. A Dialog reads the file when it is first shown and writes it when
 * it closes or is destroyed while showing. Controls are therefore set up before ShowWindow, and
 * the file is looked at after Close or the end of a scope. Some tests call the save and load
 * functions directly instead. The work area is 1000 x 800.
 */
#include "gui/controls/ControlState.h"

#include "base/streams/SaveFile.h"
#include "base/streams/YFile.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YContentDataRef.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

/// It may be anything from 100 x 80 up, and is built as 300 x 200.
class Dialog : public YWindow {
public:
    Dialog() : YWindow(u"Dialog", {.size = {300, 200}}) {}

    // Being collapsable gives the control a state to save; as an overlay it adds nothing to the
    // dialog's minimum.
    YControl& AddFolder(const YString& id) {
        auto& folder = Add<YControl>(id);
        folder.flags.collapsable = folder.flags.overlay = true;
        return folder;
    }

    // What is left of 100 x 80 after the window's frame of 4 and caption of 22.
    YSize GetContentSize() override { return {100 - 2 * 4, 80 - 22 - 4}; }
    YGrowDirections GetGrowDirections() override { return {true, true}; }
};

struct ControlState : GuiTest {
    ControlState() { port.workArea = {0, 0, 999, 799}; }

    void WriteFile(std::string_view bytes) {
        SaveFileSafely(path, [&](YStream& file) { file.Write(bytes.data(), static_cast<int>(bytes.size())); });
    }

    // Shows a new Dialog with whatever the file holds. The dialog ends on return while still
    // showing and so writes the file anew: a caller that needs certain bytes must write them
    // before each call.
    YRect OpenedRect() {
        Dialog dialog;
        ShowWindow(dialog);
        EXPECT_EQ(PixelAt(dialog, {2, 2}), FixedMetricStyle::kWindowFill);
        return windowSystem.GetWindowRect(dialog);
    }

    const YString path = YFile::JoinPath(module.GetModuleDataPath(), u"Dialog.winstate");
    // The place of a Dialog without a usable saved one: 349 free columns on the left, 351 on the
    // right.
    const YRect centred = YRect::FromSize({349, 299}, {300, 200});
};

TEST_F(ControlState, AWindowComesBackAsItWasLeft) {
    const auto build = [](Dialog& dialog) -> YCaptionButton& {
        dialog.AddFolder(u"7").Add<YControl>(u"plain");
        // Without enableSaveState the folder is neither in the file nor collapsed in the second
        // dialog, though it is collapsed in the first.
        dialog.AddFolder(u"private").flags.enableSaveState = false;
        return dialog.AddCaptionButton(std::make_unique<YCaptionButton>(u"pin", CreateTextContent(u"Pin"), true));
    };
    {
        Dialog dialog;
        build(dialog).switched.Set(true);
        ShowWindow(dialog);
        dialog.SetWindowRectangle({10, 20, 409, 319});
        for (const char16_t* id : {u"7", u"private"}) FindControl(dialog, id).SetCollapsed(true);
        dialog.Close();
    }
    // Both texts go through the parser and back, so spacing between attributes does not matter.
    // `plain` has no state and gets no item.
    EXPECT_EQ(ToXmlText(ParseXmlText(ReadWholeFile(path))),
              ToXmlText(ParseXmlText(R"(<ControlState pin="1" windowposx="10" windowposy="20" windowsizex="400"
                                            windowsizey="300"><7 collapsed="1"/></ControlState>)")));

    Dialog dialog;
    const YCaptionButton& pin = build(dialog);
    ShowWindow(dialog);
    EXPECT_EQ(windowSystem.GetWindowRect(dialog), (YRect{10, 20, 409, 319}));
    EXPECT_TRUE(pin.switched.Get());
    EXPECT_TRUE(FindControl(dialog, u"7").IsCollapsed());
    EXPECT_FALSE(FindControl(dialog, u"private").IsCollapsed());
}

TEST_F(ControlState, AWindowReadsItsFileOnlyOnItsFirstShowing) {
    Dialog dialog;
    ShowWindow(dialog);
    dialog.SetWindowRectangle({10, 20, 409, 319});
    dialog.HideWindow();
    WriteFile(R"(<s windowposx="50" windowposy="60"/>)");
    ShowWindow(dialog);
    EXPECT_EQ(windowSystem.GetWindowRect(dialog), (YRect{10, 20, 409, 319}));
}

TEST_F(ControlState, CaptionButtonsAreWrittenWithoutTheChildrenButReadOnlyWithThem) {
    const auto addButtons = [](Dialog& dialog) {
        // Switched off, this keeps LoadControlStateFile from reading the buttons, though it still
        // succeeds; SaveControlStateFile writes them all the same.
        dialog.flags.saveSubControlState = false;
        dialog.AddCaptionButton(std::make_unique<YCaptionButton>(u"plain", CreateTextContent(u"x"), false));
        return &dialog.AddCaptionButton(std::make_unique<YCaptionButton>(u"pin", CreateTextContent(u"x"), true));
    };
    Dialog dialog;
    addButtons(dialog)->switched.Set(true);
    ASSERT_TRUE(SaveControlStateFile(dialog));
    const YXmlItem state = ParseXmlText(ReadWholeFile(path));
    EXPECT_EQ(state.GetAttributeDefault(u"pin"), u"1");
    EXPECT_EQ(state.FindAttribute(u"plain"), nullptr);

    Dialog back;
    const YCaptionButton* pin = addButtons(back);
    ASSERT_TRUE(LoadControlStateFile(back));
    EXPECT_FALSE(pin->switched.Get());
    back.flags.saveSubControlState = true;
    LoadControlStateFile(back);
    EXPECT_TRUE(pin->switched.Get());
}

TEST_F(ControlState, ASwitchStateIsReadAsAByteAndAMissingOneKeepsTheSwitch) {
    struct Case {
        const char* state;
        bool before, after;
    };
    // Just the low 8 bits count: 256 gives 0 and switches off, -1 gives 255 and switches on. Where
    // a value is present, `before` is the opposite of `after`, so an ignored value would show.
    for (const auto& [state, before, after] : {Case{R"(<s pin="1"/>)", false, true},
                                               {R"(<s pin="-1"/>)", false, true},
                                               {R"(<s pin="256"/>)", true, false},
                                               {R"(<s pin="0"/>)", true, false},
                                               {"<s/>", true, true},
                                               {"<s/>", false, false}}) {
        Dialog dialog;
        YCaptionButton& pin =
            dialog.AddCaptionButton(std::make_unique<YCaptionButton>(u"pin", CreateTextContent(u"x"), true));
        pin.switched.Set(before);
        dialog.LoadXmlState(ParseXmlText(state));
        EXPECT_EQ(pin.switched.Get(), after) << state << before;
    }
}

TEST_F(ControlState, AMaximisedWindowComesBackMaximisedAndACollapsedOneCollapsed) {
    {
        Dialog dialog;
        ShowWindow(dialog);
        dialog.Maximize();
    }
    EXPECT_EQ(ParseXmlText(ReadWholeFile(path)).FindAttribute(u"windowsizex"), nullptr);
    EXPECT_EQ(OpenedRect(), port.workArea);

    // The name of the root item does not matter, and 2 counts as collapsed like 1. The window
    // opens 22 + 4 high, but keeps the saved height of 300 for expanding.
    WriteFile(R"(<any collapsed="2" windowposx="5" windowposy="6" windowsizex="400" windowsizey="300"/>)");
    Dialog dialog;
    dialog.flags.collapsable = true;
    ShowWindow(dialog);
    EXPECT_EQ(windowSystem.GetWindowRect(dialog), YRect::FromSize({5, 6}, {400, 22 + 4}));
    dialog.SetCollapsed(false);
    EXPECT_EQ(windowSystem.GetWindowRect(dialog), YRect::FromSize({5, 6}, {400, 300}));
}

TEST_F(ControlState, AWindowDestroyedWhileItShowsRenewsItsPlaceAndAsksNoControl) {
    struct BoundDialog : Dialog {
        BoundDialog() {
            auto& button = Add<YButton>(u"solo");
            button.switchable = true;
            button.BindSwitchedState(solo.get());
        }
        // Built before the constructor body binds it, and freed before ~Dialog runs, while the
        // button still holds the pointer. A save from that destructor which asked the button would
        // read freed memory.
        std::unique_ptr<bool> solo = std::make_unique<bool>(false);
    };
    WriteFile(R"(<ControlState own="7" maximized="1"><solo switched="1"/></ControlState>)");
    {
        BoundDialog dialog;
        ShowWindow(dialog);
        dialog.Restore();
        dialog.SetWindowRectangle({10, 20, 409, 319});
    }
    // Just the window's place is new. `own` and the switch are carried over from the file as it
    // was read, and maximized is gone after Restore().
    EXPECT_EQ(ToXmlText(ParseXmlText(ReadWholeFile(path))),
              ToXmlText(ParseXmlText(R"(<ControlState own="7" windowposx="10" windowposy="20" windowsizex="400"
                                            windowsizey="300"><solo switched="1"/></ControlState>)")));
}

TEST_F(ControlState, ASavedRectangleIsBroughtOntoTheScreenOrIgnored) {
    struct Case {
        std::string x, y, width, height;
        YRect expected;
    };
    // A rectangle that reaches off the screen is moved back in, cut to the work area if larger and
    // raised to 100 x 80 if smaller. It is given up, size and all, once it lies too far out: a
    // right edge of 1700 + 300 - 1 = 1999 is still accepted, 2000 is not. The huge values would
    // overflow an int if position and size were simply added.
    for (const auto& [x, y, width, height, expected] : {
             Case{"900", "700", "300", "200", {700, 600, 999, 799}},
             {"-1000", "-800", "300", "200", {0, 0, 299, 199}},
             {"10", "10", "1500", "900", port.workArea},
             {"10", "20", "0", "-2147483648", {10, 20, 109, 99}},
             {"990", "x", "abc", "1e9", {900, 0, 999, 79}},
             {"1700", "0", "300", "200", {700, 0, 999, 199}},
             {"0", "1400", "300", "200", {0, 600, 299, 799}},
             {"-1001", "0", "300", "200", centred},
             {"1701", "0", "300", "200", centred},
             {"0", "1401", "300", "200", centred},
             {"2147483647", "0", "300", "200", centred},
             {"2147483000", "0", "2147483000", "200", centred},
         }) {
        WriteFile("<s windowposx=\"" + x + "\" windowposy=\"" + y + "\" windowsizex=\"" + width + "\" windowsizey=\"" +
                  height + "\"/>");
        EXPECT_EQ(OpenedRect(), expected) << x << ", " << y << ", " << width << ", " << height;
    }

    WriteFile(R"(<s windowposx="10" windowposy="20"/>)");
    EXPECT_EQ(OpenedRect(), YRect::FromSize({10, 20}, {300, 200}));
    // A size without a position is ignored.
    WriteFile(R"(<s windowsizex="500" windowsizey="500"/>)");
    EXPECT_EQ(OpenedRect(), centred);
}

TEST_F(ControlState, ADamagedFileGivesAUsableWindowOnScreen) {
    const std::string whole = R"(<?xml version="1.0" encoding="utf-8"?>
<ControlState windowposx="610" windowposy="420" windowsizex="350" windowsizey="250"><a collapsed="1"/></ControlState>)";
    std::vector<std::string> damaged{std::string(300, '\0'), "\xFF\xFE<", "plain text"};
    // At every third offset, one file is cut off and one has the byte there replaced. Steps of 3
    // run through all five replacements, since 3 and 5 share no factor. The first cut is an empty
    // file.
    for (std::size_t at = 0; at < whole.size(); at += 3) {
        damaged.push_back(whole.substr(0, at));
        damaged.push_back(whole.substr(0, at) + "-9<\"\xC3"[at % 5] + whole.substr(at + 1));
    }
    for (const std::string& bytes : damaged) {
        WriteFile(bytes);
        const YRect rect = OpenedRect();
        // Which values survive the damage is left open; the window must just stay on the screen
        // and be no smaller than its minimum.
        EXPECT_TRUE(port.workArea.Contains(rect) && rect.Width() >= 100 && rect.Height() >= 80) << bytes;
    }
}

TEST_F(ControlState, NoNameSpoilsTheFileAndNoSiblingErasesAnothersState) {
    Dialog dialog;
    // None of these can name an item or an attribute, so neither the folder nor the button is
    // written.
    for (const char16_t* name : {u"", u"a b", u"a<", u"a/b", u"a=", u"a>", u"a\"", u"?a", u"!a"}) {
        dialog.AddFolder(u"x").SetId(name);
        dialog.AddCaptionButton(std::make_unique<YCaptionButton>(name, CreateTextContent(u"x"), true));
    }
    // The two names differ just in case. The second control has no state and must not replace the
    // item of the first.
    dialog.AddFolder(u"twin");
    dialog.Add<YControl>(u"TWIN");
    ASSERT_TRUE(SaveControlStateFile(dialog));

    const YXmlItem state = ParseXmlText(ReadWholeFile(path));
    // The four are the window's position and size, so no button got in.
    EXPECT_EQ(state.Attributes().size(), 4u);
    ASSERT_EQ(state.GetSubItemCount(), 1);
    EXPECT_EQ(state.GetSubItem(0).GetAttributeDefault(u"collapsed"), u"0");
}

TEST_F(ControlState, AFailedSaveLeavesTheOldFile) {
    WriteFile("<old/>");
    Dialog dialog;
    YControl* innermost = &dialog;
    for (int depth = 0; depth < 300; ++depth) innermost = &innermost->Add<YControl>(u"deep");  // Too deep to write.
    // Gives the innermost control a state; without one nothing would need writing at that depth.
    innermost->flags.collapsable = true;
    EXPECT_FALSE(SaveControlStateFile(dialog));
    EXPECT_EQ(ReadWholeFile(path), "<old/>");
}

}  // namespace
}  // namespace ondrima
