/*
 * Chooses the commands of the main menu as a user would and works the windows they open. Modal
 * windows and boxes hold up the click that opens them, so the step that answers one is queued
 * before its command is chosen, and nested windows need nested steps. Windows that are not modal
 * are worked after the command returns. The results are read from the window in front, from stored
 * files, from a second instance, or from what the fake desktop and the scripted server recorded.
 */
#include "audio/plugin/PluginConfiguration.h"
#include "audio/presets/OnlineExchange.h"
#include "base/module/Configuration.h"
#include "base/net/YSocketStream.h"
#include "base/streams/SaveFile.h"
#include "base/streams/YFile.h"
#include "base/streams/YHexaStream.h"
#include "base/text/XmlBudget.h"
#include "editor/colour/YColorEditor.h"
#include "editor/presets/ShowPresetWindow.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YLayout.h"
#include "gui/controls/YStyle.h"
#include "gui/inputs/YEdit.h"
#include "gui/inputs/YKnob.h"
#include "gui/inputs/YTracker.h"
#include "gui/lists/YMenu.h"
#include "product/MainMenu.h"
#include "product/OnlineCommands.h"
#include "product/ProductStyle.h"
#include "support/common/Bytes.h"
#include "support/common/ScriptedServer.h"
#include "support/editor/EditorTest.h"
#include "support/gui/BoxReading.h"

namespace ondrima {
namespace {

using enum MainMenu::Command;

class MainMenuTest : public EditorTest {
protected:
    // Opens the menu by its button in the title bar, which must not be covered by another window.
    // Where it is, the tests call ShowMainMenu and then ChooseInMenu.
    void Choose(MainMenu::Command command) {
        Click(CaptionButton(u"settings"));
        ChooseInMenu(command);
    }
    // Finds the item by its command and not by its place, so the order of the menu may change. The
    // first match is clicked and ends the search. If there is none, the test fails here instead of
    // clicking something else.
    void ChooseInMenu(MainMenu::Command command) {
        auto& menu = dynamic_cast<YMenu&>(FrontWindow());
        for (int index = 0; index < menu.GetItemCount(); ++index)
            if (menu.GetItem(index).id == static_cast<int>(command))
                return Click(menu, menu.GetItemRect(index).TopLeft() + YPoint{10, 10});
        FAIL() << "The menu has no such item.";
    }
    // Queues the answer to a box whose text does not matter. Call it before the command that
    // raises the box.
    void ThenDismissBox() {
        Then([&] { HitKey(YKey::Escape); });
    }
    // Ends whatever window is in front when the step runs. The answer is captured by value,
    // because this method has returned by then.
    void ThenAnswer(YModalValue answer) {
        Then([this, answer] { FrontWindow().EndModal(answer); });
    }
    // Looks up the front window at every call, so the same helper reaches an inner window while
    // that is open and the outer one after it has closed.
    YControl& InFront(const YString& id) { return FindControl(FrontWindow(), id); }
    // Each row of such a panel is a layout whose first control is its check box. Rows count from
    // 0, and the cast throws if the first control is something else.
    YCheckBox& Row(const YString& panel, int row) {
        return dynamic_cast<YCheckBox&>(*InFront(panel).GetLayouts()[row]->GetControls()[0]);
    }
};

// As a menu bar's titles: the press of a pen's or a finger's tap opens them, and its release leaves them open.
TEST_F(MainMenuTest, TheTitleBarsMenusOpenAsThePressComes) {
    for (const YString name : {u"settings", u"ChannelMode"}) {
        Press(CaptionButton(name));
        EXPECT_NE(dynamic_cast<YMenu*>(&FrontWindow()), nullptr) << name.ToUTF8();
        Release();
        EXPECT_NE(dynamic_cast<YMenu*>(&FrontWindow()), nullptr) << name.ToUTF8();
        HitKey(YKey::Escape);
        // Escape has to bring the editor back to the front, or the next title would be pressed
        // under an open menu.
        EXPECT_EQ(&FrontWindow(), &Editor());
    }
}

TEST_F(MainMenuTest, RunsNothingWhenDismissed) {
    Click(CaptionButton(u"settings"));
    Screenshot(FrontWindow(), u"main-menu");
    HitKey(YKey::Escape);
    EXPECT_EQ(&FrontWindow(), &Editor());
}

TEST_F(MainMenuTest, OffersADefaultSizeOnlyForAnEditorThatCanBeResized) {
    // Opens the menu only to look through its items and leaves by Escape, so nothing is run and
    // the helper can be called again.
    const auto offered = [&] {
        Click(CaptionButton(u"settings"));
        auto& menu = dynamic_cast<YMenu&>(FrontWindow());
        bool found = false;
        for (int index = 0; index < menu.GetItemCount(); ++index)
            found = found || menu.GetItem(index).id == static_cast<int>(SetDefaultSize);
        HitKey(YKey::Escape);
        return found;
    };
    EXPECT_TRUE(offered());
    // Both directions are switched off, since the item is offered only where the editor can be
    // resized.
    Editor().windowFlags.resizableHorizontally = Editor().windowFlags.resizableVertically = false;
    EXPECT_FALSE(offered());
}

TEST_F(MainMenuTest, ChangesTheEditorModeAtOnceAndForNewInstances) {
    Choose(Sliders);
    // The kind of control for the gain tells the mode: a tracker is there with sliders and missing
    // again with knobs.
    EXPECT_NE(TryFindControl<YTracker>(Editor(), u"gain"), nullptr);
    EXPECT_EQ(GetEditorMode(plugin), EditorMode::Sliders);
    Choose(Knobs);
    EXPECT_EQ(TryFindControl<YTracker>(Editor(), u"gain"), nullptr);
}

// The user's size stays, and buttons, which need the least height, leave the most of it to the graph.
TEST_F(MainMenuTest, ButtonsLeaveTheMostRoomForTheGraph) {
    // Size and plot are measured in the knobs mode, before the first change, and serve as the
    // measure for the others.
    const YSize size = Editor().GetSize();
    const int knobsPlot = Graph().GetPlotArea().Height();
    Choose(Buttons);
    Screenshot(Editor(), u"buttons-mode");
    EXPECT_EQ(Editor().GetSize(), size);
    EXPECT_GT(Graph().GetPlotArea().Height(), knobsPlot);

    Choose(Sliders);
    // Sliders may need more height than the user gave, so the window may grow but not shrink.
    EXPECT_GE(Editor().GetSize().height, size.height);
    const YSize slidersSize = Editor().GetSize();
    Choose(Knobs);
    EXPECT_EQ(Editor().GetSize(), slidersSize) << "What sliders needed stays the user's.";
}

TEST_F(MainMenuTest, StoresDefaultsForNewInstances) {
    Value(Equalizer::Gain) = 6;
    Editor().SetSize({1000, 800});
    for (const auto command : {SetDefaultSettings, SetDefaultSize}) {
        // Each command confirms with a box, so each pass of the loop queues one answer. A single
        // answer before the loop would leave the second box standing.
        ThenDismissBox();
        Choose(command);
    }
    // Created only now, because stored defaults reach instances that are made after them.
    HostedInstance next(port);
    next.OpenEditor();
    EXPECT_EQ(next.Value(Equalizer::Gain), 6);
    EXPECT_EQ(next.Editor().GetSize(), (YSize{1000, 800}));
}

TEST_F(MainMenuTest, DefaultsThatWouldNotBeLoadedAgainAreRefusedInWordsAndTheOldOnesStay) {
    Value(Equalizer::Gain) = 6;
    ThenDismissBox();
    Choose(SetDefaultSettings);
    // The gain in use is now 2 and the stored one is 6. Reading 6 in the new instance below shows
    // that the refused command wrote nothing.
    Value(Equalizer::Gain) = 2;
    {
        // Ends before the next instance is created, which has to read the stored defaults without
        // this limit.
        const ScopedXmlCostLimit limit(XmlKind::Document, 4096);
        YString box;
        ThenReadBox(*this, box);
        Choose(SetDefaultSettings);
        EXPECT_EQ(box,
                  u"Error: The settings would be too large to be loaded again, so they were not made the defaults. "
                  u"Use fewer points in the curves.");
    }
    HostedInstance next(port);
    EXPECT_EQ(next.Value(Equalizer::Gain), 6);
}

TEST_F(MainMenuTest, KeepsTheStyleUntilItIsReset) {
    // The outer step runs in the style window and the inner one in the colour editor. The inner
    // one is queued before the click that opens the colour editor, as that click returns only when
    // the editor has closed.
    Then([&] {
        Then([&] {
            dynamic_cast<YColorEditor&>(FrontWindow()).SetColor(YColor::FromRgb(0x20, 0x60, 0xC0));
            Click(InFront(u"buttonok"));
        });
        Click(InFront(u"maincoloreditor1"));
        Click(InFront(u"ok"));
    });
    Choose(Style);
    Screenshot(Editor(), u"editor-recoloured");
    YXmlItem settings;
    // Reads the stored style as a new start would. The colour 20, 60, C0 comes back as 2060C0FF,
    // with full opacity as the last byte.
    const auto restarted = LoadUserStyle();
    restarted->SaveSettings(settings);
    EXPECT_EQ(settings.GetAttributeDefault(u"maincolor1"), u"2060C0FF");

    // Answering No leaves the file alone. Yes deletes it and raises a second box with the result,
    // so that run needs two steps, queued in the order in which the boxes appear.
    ThenAnswer(YModalValue::No);
    Choose(ResetSizeAndStyle);
    EXPECT_TRUE(YFile::Exists(StyleFilePath()));
    ThenAnswer(YModalValue::Yes);
    ThenDismissBox();
    Choose(ResetSizeAndStyle);
    EXPECT_FALSE(YFile::Exists(StyleFilePath()));
}

TEST_F(MainMenuTest, ResetsWithoutAskingOnceConfirmationsAreOff) {
    // There must be a file to delete, or its absence at the end would prove nothing.
    SaveUserStyle(*LoadUserStyle());
    ASSERT_TRUE(YFile::Exists(StyleFilePath()));
    SetConfirmationEnabled(false);
    // Without the question only the box with the result remains, so one step is enough.
    ThenDismissBox();
    Choose(ResetSizeAndStyle);
    EXPECT_FALSE(YFile::Exists(StyleFilePath()));
}

TEST_F(MainMenuTest, ReportsAStyleFileThatCannotBeDeleted) {
    SetConfirmationEnabled(false);
    // A folder takes the place of the style file, and the file inside keeps it from being deleted.
    // The command must report this and leave the folder there.
    const YString folder = StyleFilePath();
    YFile::CreatePath(folder);
    SaveFileSafely(YFile::JoinPath(folder, u"inside"), [](YStream&) {});
    YString box;
    ThenReadBox(*this, box);
    Choose(ResetSizeAndStyle);
    EXPECT_TRUE(box.StartsWith(u"Error: ")) << box;
    EXPECT_TRUE(YFile::Exists(folder));
}

TEST_F(MainMenuTest, SettingsTakeEffectAsTheyAreClicked) {
    Choose(Settings);
    Screenshot(FrontWindow(), u"settings");
    EXPECT_TRUE(Row(u"Modulator", 2).IsChecked());
    // The surround row is shown but disabled, and the button for its settings is missing
    // altogether, until surround is activated.
    EXPECT_FALSE(Row(u"Channel", 7).IsEnabled());
    EXPECT_EQ(TryFindControl(FrontWindow(), u"SurroundSettings"), nullptr);

    Click(Row(u"Modulator", 0));
    // A row of this panel has the number of its channel mode, so row 1 gives mode 1. The rows
    // exclude one another, which is why row 0 loses its tick.
    Click(Row(u"Channel", 1));
    EXPECT_EQ(SaveState().GetAttributeInt(u"MaxLFOBlockSize"), 2048);
    EXPECT_EQ(plugin.channelMode, PluginChannelMode{1});
    EXPECT_FALSE(Row(u"Channel", 0).IsChecked());

    // The click reverses this setting, so its value is kept and compared instead of assuming how
    // it starts.
    const bool confirmed = GetConfirmationEnabled();
    for (const char16_t* id : {u"showconfirmations", u"enableonlinepresetexchange", u"TabletMode"}) Click(InFront(id));
    EXPECT_NE(GetConfirmationEnabled(), confirmed);
    EXPECT_TRUE(IsOnlinePresetExchangeOn());
    // Reads the switch and clears it in one call. It is shared by the whole process and would
    // otherwise stay on for later tests.
    EXPECT_TRUE(TabletMode().exchange(false));

    ThenDismissBox();  // No server is configured.
    Click(InFront(u"onlinepresetexchangenow"));
}

// Each box reads the configuration that other instances share, whether or not an exchange server is set up.
TEST_F(MainMenuTest, EverySettingShowsWhatIsStored) {
    // Both values are tried, because a box that ignored the configuration would still agree with
    // one of them.
    for (const bool on : {true, false}) {
        ChangePluginConfiguration([on](YXmlItem& settings) {
            for (const char16_t* key : {u"OnlinePresetExchange", u"ConfirmationEnabled", u"TabletMode", u"Surround"})
                settings.SetAttributeBool(key, on);
        });
        // The editor is opened again, so that everything shown is built after the configuration
        // was changed.
        hostedEditor.Close();
        OpenEditor();
        Choose(Settings);
        for (const char16_t* id :
             {u"enableonlinepresetexchange", u"showconfirmations", u"TabletMode", u"SurroundActivated"})
            EXPECT_EQ(dynamic_cast<YCheckBox&>(InFront(id)).IsChecked(), on) << YString(id).ToUTF8() << " " << on;
        HitKey(YKey::Escape);
    }
    // This switch outlives the fixture, so it is put back for the tests that follow.
    TabletMode() = false;
}

TEST_F(MainMenuTest, KeepsOneSettingsWindow) {
    Choose(Settings);
    // Becomes empty when the first window is destroyed. That tells a replaced window from a second
    // one opened beside it.
    const ControlRef first(&FrontWindow());
    plugin.ShowMainMenu();  // The window lies over the button.
    ChooseInMenu(Settings);
    EXPECT_FALSE(first);
    EXPECT_NE(&FrontWindow(), &Editor());
}

// The second time, the server's presets are below the index that the first has stored.
TEST_F(MainMenuTest, ExchangesNowEvenWhileTheAutomaticExchangeIsOff) {
    BytesStream document(R"(<r><preset name="Shared" ExchangeIndex="0"/></r>)");
    // The server sends its document as hexadecimal text, so the XML is encoded before it is put
    // into the answer.
    const auto offer = ScriptedServer::Ok(EncodeHex(document, true).ToUTF8());
    // Each exchange asks the server once, so two answers are prepared. Both hold the preset with
    // index 0, which is new only to the first.
    const ScriptedServer server({offer, offer});
    server.Configure();
    Choose(Settings);
    YString box;
    for (const char16_t* result :
         {u"Information: 1 preset has been added.", u"Information: There are no new presets."}) {
        ThenReadBox(*this, box);
        Click(InFront(u"onlinepresetexchangenow"));
        EXPECT_TRUE(box.StartsWith(result)) << box;
    }
    // Exchanging by hand must not turn the automatic exchange on. Two requests were made, but the
    // preset was added once.
    EXPECT_FALSE(IsOnlinePresetExchangeOn());
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(plugin.GetPresetManager().GetPresetCount(), 1);
}

TEST_F(MainMenuTest, SettingsFitOnALowScreen) {
    // The bounds include their last row, so 0 to 727 leaves a height of 728, which the window may
    // fill but not exceed.
    port.workArea = {0, 0, 1365, 727};
    Choose(Settings);
    Screenshot(FrontWindow(), u"settings-low");
    EXPECT_LE(FrontWindow().GetSize().height, 728);
}

TEST_F(MainMenuTest, SurroundChannelsCanBeChosenOnceSurroundIsActivated) {
    Choose(Settings);
    // Activating surround raises a box, which has to be answered before the click can return.
    ThenDismissBox();
    Click(InFront(u"SurroundActivated"));
    HitKey(YKey::Escape);

    // The window is opened anew, because the surround row and its settings button appear in one
    // built after the activation.
    Choose(Settings);
    Screenshot(FrontWindow(), u"settings-with-surround");
    Click(Row(u"Channel", 7));
    Then([&] {
        // The check boxes are numbered from 1, so this one clears the fourth of the eight
        // characters: 11111111 becomes 11101111. Leaving by Escape keeps the change.
        Click(InFront(u"check4"));
        Screenshot(FrontWindow(), u"surround-settings");
        HitKey(YKey::Escape);
    });
    Click(InFront(u"SurroundSettings"));
    EXPECT_EQ(SaveState().GetAttributeDefault(u"SurroundChannelsEnable"), u"11101111");
}

TEST_F(MainMenuTest, TheHostMayEndTheEditorUnderAnyWindow) {
    for (const auto command : {Style, ResetSizeAndStyle, SetDefaultSize}) {
        // Takes the editor away while the command's own window or box is still running. Choose has
        // to return all the same, and the editor must open again afterwards.
        Then([&] { plugin.DestroyEditor(); });
        Choose(command);
        OpenEditor();
        Settle();
    }
    Choose(MIDISettings);
    Editor().FocusWindow();
    // The test ends with the menu and the MIDI window open, so the instance is torn down beneath
    // both.
    plugin.ShowMainMenu();
}

TEST_F(MainMenuTest, ItsWindowsTakeRandomEvents) {
    SetSurroundSettings(true);
    // Counts up from a fixed start: every run of the test sends the same events, but each window
    // gets a sequence of its own.
    std::uint32_t seed = 1;
    const auto thenShake = [&](int count) {
        // The count is copied, since the step runs after thenShake has returned. The window is
        // looked up before the events, so that the one closed afterwards is the one that was
        // shaken.
        Then([&, count] {
            YControl& window = FrontWindow();
            FeedRandomEvents(seed++, count);
            window.Close();
        });
    };
    // These two windows are not modal, so the events are fed after the command has returned. The
    // surround, style and colour windows are shaken from within their modal runs.
    for (const auto command : {Settings, MIDISettings}) {
        Choose(command);
        FeedRandomEvents(seed++, 250);
        hostedEditor.Close();
        OpenEditor();
        Settle();
    }
    Choose(Settings);
    thenShake(150);
    Click(InFront(u"SurroundSettings"));
    HitKey(YKey::Escape);

    thenShake(100);
    Choose(Style);
    Then([&] {
        // Shakes the colour editor, which the next click opens over the style window.
        thenShake(150);
        Click(InFront(u"maincoloreditor0"));
        Click(InFront(u"cancel"));
    });
    Choose(Style);
    // A random click may have switched the tablet mode on, and later tests must not inherit that.
    TabletMode() = false;
}

TEST_F(MainMenuTest, ItsWindowsCloseByEscapeOrCancel) {
    SetSurroundSettings(true);
    // Takes the name of the window for the failure message, since one helper serves all of them.
    const auto expectEditorInFront = [&](const char* window) {
        Settle();
        EXPECT_EQ(&FrontWindow(), &Editor()) << window;
    };
    for (const auto command : {Settings, MIDISettings}) {
        Choose(command);
        ASSERT_NE(&FrontWindow(), &Editor());
        HitKey(YKey::Escape);
        expectEditorInFront(command == Settings ? "settings" : "MIDI settings");
    }

    // A modal window that does not close leaves its run without a step, and fails the test.
    Choose(Settings);
    Then([&] { HitKey(YKey::Escape); });
    Click(InFront(u"SurroundSettings"));
    HitKey(YKey::Escape);
    expectEditorInFront("surround settings");

    // Two ways to leave the style window are tried in turn. Each lambda has a type of its own, so
    // both are wrapped in std::function to fit into one list.
    for (const auto& closeStyle :
         {std::function([&] { HitKey(YKey::Escape); }), std::function([&] { Click(InFront(u"cancel")); })}) {
        Then([&] {
            // The colour editor opens twice, and each time its answer is queued just before the
            // click: first it is left by Escape, then by its own cancel button.
            Then([&] { HitKey(YKey::Escape); });
            Click(InFront(u"maincoloreditor0"));
            Then([&] { Click(InFront(u"buttoncancel")); });
            Click(InFront(u"maincoloreditor1"));
            closeStyle();
        });
        Choose(Style);
        expectEditorInFront("style");
    }
}

TEST_F(MainMenuTest, NamesTheSettingThatEachOnlineCommandLacks) {
    // The number of sockets made so far. It must be the same at the end, as a missing setting has
    // to be noticed before any connection is tried.
    const int sockets = YSocketStream::CountSocketsCreated();
    YString box;
    const YString noHost = u"Error: No server is set. Add \"ServerHost\" to YPluginConfiguration.xml.";
    for (const auto& [command, message] :
         {std::pair{Home, noHost},
          {Tutorials, noHost},
          {ContactSupport, noHost},
          {MainMenu::Command::CheckForUpdates, noHost},
          {MailSupport, u"Error: No support address is set. Add \"SupportAddress\" to YPluginConfiguration.xml."}}) {
        ThenReadBox(*this, box);
        Choose(command);
        EXPECT_EQ(box, message);
    }
    // Called directly, the function throws, while a command chosen from the menu puts its error
    // into a box.
    EXPECT_THROW(ondrima::SubmitPreset(plugin, Editor()), YException);
    EXPECT_TRUE(module.desktop.launches.empty());

    Choose(Settings);
    Click(InFront(u"enableonlinepresetexchange"));
    ThenReadBox(*this, box);
    Click(InFront(u"onlinepresetexchangenow"));
    EXPECT_EQ(box, noHost);
    HitKey(YKey::Escape);
    // Turning the exchange on without a server must not keep the preset window from opening.
    ShowPresetWindow(plugin.GetPresetManager(), Editor());
    EXPECT_NE(&FrontWindow(), &Editor());
    EXPECT_EQ(YSocketStream::CountSocketsCreated(), sockets);

    // Mail needs only this address and no server. The desktop then has no launch result to give,
    // so the failure comes as information and not as an error about the settings.
    ChangePluginConfiguration([](YXmlItem& settings) { settings.SetAttribute("SupportAddress", "help@maker.test"); });
    module.desktop.launchResult.reset();
    ThenReadBox(*this, box);
    Choose(MailSupport);
    EXPECT_TRUE(box.StartsWith(u"Information: Could not open your mail client.")) << box;
}

TEST_F(MainMenuTest, OffersANewerVersionAndOpensTheMakersPages) {
    // The version stands on the second line of an answer. 7.10 is not newer than the running one,
    // but 8 is, and its markup must appear in the box as plain text.
    const ScriptedServer server(
        {ScriptedServer::Ok("OK\n7.10\n"), ScriptedServer::Ok("OK\n<b>8\n"), ScriptedServer::Ok("OK\n<b>8\n")});
    server.Configure();
    YString box;
    ThenReadBox(*this, box);
    Choose(MainMenu::Command::CheckForUpdates);
    EXPECT_EQ(box, u"Information: No updates have been found.");
    // Only Yes opens the page of the new version. With Home and Tutorials that makes three
    // launches, where opening it after No as well would make four.
    for (const auto answer : {YModalValue::No, YModalValue::Yes}) {
        ThenReadBox(*this, box, answer);
        Choose(MainMenu::Command::CheckForUpdates);
        EXPECT_TRUE(box.StartsWith(u"Question: There is a newer version <b>8 available.")) << box;
    }
    Choose(Home);
    Choose(Tutorials);

    const auto& opened = module.desktop.launches;
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_TRUE(opened[0].file.ends_with(u"/update?cmd=redirect&product=Ondrima"));
    EXPECT_TRUE(opened[1].file.ends_with(u"/product?id=Ondrima"));
    EXPECT_TRUE(opened[2].file.ends_with(u"/tutorials/"));
}

TEST_F(MainMenuTest, AServersTextCannotPushABoxOffTheScreen) {
    // Repeats the piece until there are at least 10000 characters. The three answers differ in how
    // they can be broken: one endless word, many short words, and many lines.
    const auto often = [](const std::string& piece) {
        std::string text;
        while (text.size() < 10000) text += piece;
        return text;
    };
    const ScriptedServer server({ScriptedServer::Ok("OK\n" + often("8")), ScriptedServer::Ok("OK\n" + often("word ")),
                                 ScriptedServer::Ok(often("<p>\n"))});
    server.Configure();
    std::vector<YSize> boxes;
    // Measures the box and answers No, so that no page is opened for the newer version.
    const auto thenMeasureBox = [&] {
        Then([&] {
            boxes.push_back(FrontWindow().GetCurrentSize());
            FrontWindow().EndModal(YModalValue::No);
        });
    };
    for (int check = 0; check < 2; ++check) {
        thenMeasureBox();
        Choose(MainMenu::Command::CheckForUpdates);
    }
    // Two steps wait for this command: the first fills in and sends the form, and the second
    // measures the box with the server's answer. Their order is the order in which the windows
    // appear.
    Then([&] {
        FindControl<YEdit>(FrontWindow(), u"text").SetText(u"Hello");
        Click(InFront(u"okbutton"));
    });
    thenMeasureBox();
    Choose(ContactSupport);

    ASSERT_EQ(boxes.size(), 3u);
    for (const YSize box : boxes) EXPECT_TRUE(box.width < 1280 && box.height < 720) << box.width << " x " << box.height;
}

TEST_F(MainMenuTest, PostsANoteAndRemembersOnlyTheAddress) {
    // One answer is enough, because only the first of the three attempts below may reach the
    // server.
    const ScriptedServer server({ScriptedServer::Ok("")});
    server.Configure();
    const auto field = [&](const YString& id) -> YEdit& { return FindControl<YEdit>(FrontWindow(), id); };
    YString box, remembered;
    Then([&] {
        field(u"email").SetText(u"a@b.invalid");
        field(u"text").SetText(u"Hello");
        Screenshot(FrontWindow(), u"note");
        Click(InFront(u"okbutton"));
    });
    ThenReadBox(*this, box);
    Choose(ContactSupport);
    EXPECT_EQ(box, u"Information: Your note has been posted.");
    EXPECT_EQ(server.FormField(0, "email") + server.FormField(0, "text"), "a@b.invalidHello");

    Then([&] {
        // Joins both fields as the form first shows them. The result equals the address alone, so
        // the text must have been empty.
        remembered = field(u"email").GetText() + field(u"text").GetText();
        Click(InFront(u"okbutton"));
    });
    ThenReadBox(*this, box);
    Choose(ContactSupport);
    EXPECT_EQ(remembered, u"a@b.invalid");
    EXPECT_EQ(box, u"Error: You have not written a note.");

    // Here the note is written but the form is cancelled. It raises no box, so no second step is
    // queued, and the number of requests stays at 1.
    Then([&] {
        field(u"text").SetText(u"Never mind");
        Click(InFront(u"cancelbutton"));
    });
    Choose(ContactSupport);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(MainMenuTest, SubmitsTheCurrentSettingsWithTheirAuthor) {
    const ScriptedServer server({ScriptedServer::Ok("")});
    server.Configure();
    YString box;
    Then([&] {
        // Each field gets "my " and its own id, so a value that ended up under the wrong heading
        // would show in the text that is sent.
        for (const YString id : {u"name", u"email", u"note"})
            FindControl<YEdit>(FrontWindow(), id).SetText(u"my " + id);
        Screenshot(FrontWindow(), u"submit-preset");
        Click(InFront(u"okbutton"));
    });
    ThenReadBox(*this, box);
    ondrima::SubmitPreset(plugin, Editor());
    EXPECT_EQ(box, u"Information: Your preset has been submitted.");
    EXPECT_EQ(server.FormField(0, "text"), "TESTING PRESET\nName: my name\nE-mail: my email\nNotes: my note\n");
    // The settings travel as hexadecimal text, so the name of a parameter is looked for in that
    // form.
    EXPECT_NE(server.FormField(0, "attachementhex").find("6761696E"), std::string::npos);  // "gain"
}

}  // namespace
}  // namespace ondrima
