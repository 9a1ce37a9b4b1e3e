// The dialog that spans all drives. Only here can those be fakes, on which anything may be deleted.

#include <filesystem>
#include <functional>

#include "../FileDialogTest.h"
#include "base/core/StringFormatter.h"
#include "gui/controls/YButton.h"
#include "gui/lists/YMenu.h"
#include "support/common/posix/FakeDrive.h"

namespace ondrima {
namespace {

// Puts a fake drive D beside a temporary folder that is not on it. The drive starts with one
// folder, music, whose file passes the preset filter. The outside folder can be reached only
// through links, so its contents show whether an operation has strayed off the drive.
class FileDialogOnDrives : public FileDialogTest {
protected:
    FileDialogOnDrives() {
        drive.Write(u"music/bank.ypresets", "");
        outside.Write(u"precious/song.wav", "data");
    }

    // Creates an entry on the drive that points to the folder precious outside it.
    void Link(const YString& name) {
        std::filesystem::create_directory_symlink(outside.Path(u"precious").ToUTF8(), drive.Path(name).ToUTF8());
    }

    void ChooseDrive(int index) {
        // The step must be queued before the click that opens the menu. It copies the index, and
        // the cast to a reference throws if the window in front is no menu.
        Then([=, this] { Click(FrontWindow(), dynamic_cast<YMenu&>(FrontWindow()).GetItemRect(index).Center()); });
        Click(FindControl(Tree(), u"Drives"));
    }

    /// Even a click that was already on its way must bring up no prompt.
    void ExpectRefused(std::initializer_list<YString> commands) {
        // Firing OnClick directly bypasses the disabled state of the button, so the handler itself
        // has to refuse. No step is queued that could answer a prompt.
        for (const YString& id : commands) {
            auto& button = FindControl<YButton>(Tree(), id);
            EXPECT_FALSE(button.IsEnabled());
            button.OnClick.Fire({});
        }
    }

    FakeDrive drive{u'D'};
    TemporaryFolder outside;
};

TEST_F(FileDialogOnDrives, NeitherTheTopNorADriveNorTheRootCanBeChanged) {
    // With an empty root the tree starts above the drives, where not even a folder can be created.
    Open(FileDialogMode::Save, {});
    ExpectRefused({u"create", u"rename", u"delete"});
    // Neither name says which folder is meant: the first has no drive, and the second has no slash
    // after its drive.
    for (const YString name : {u"bank", u"D:bank"}) {
        Edit(u"filename").SetText(name);
        ThenDismiss(u"You have to select a file.");
        ClickOk();
    }

    EnterPath(u"D:");
    ExpectRefused({u"rename", u"delete"});
    // These two buttons jump to system folders, which must be protected even though they are
    // ordinary directories on disk.
    for (const auto& [id, place] : {std::pair{u"1", SystemPath::Documents}, {u"2", SystemPath::UserHome}}) {
        Click(FindControl(Tree(), id));
        EXPECT_EQ(Tree().GetSelectedPath(), YFile::GetSystemPath(place));
        ExpectRefused({u"rename", u"delete"});
    }
}

TEST_F(FileDialogOnDrives, AFolderThatWindowsWouldTakeForItsNeighbourCannotBeChanged) {
    // Windows drops a dot or blank at the end of a name, so a command on either folder could hit
    // music, which the fixture has placed beside them. Here all three are distinct folders.
    for (const YString name : {u"music./x", u"music /x"}) drive.Write(name, "");
    Open(FileDialogMode::Open, {});
    for (const YString path : {u"D:/music.", u"D:/music "}) {
        EnterPath(path);
        EXPECT_EQ(Tree().GetSelectedPath(), path);
        ExpectRefused({u"rename", u"delete"});
    }
}

TEST_F(FileDialogOnDrives, DeletingNeverFollowsALink) {
    Link(u"music/inner");
    Link(u"shortcut");
    Open(FileDialogMode::Open, {});
    // One path is a folder that contains a link, the other is a link itself.
    for (const YString path : {u"D:/music", u"D:/shortcut"}) {
        EnterPath(path);
        ThenSayYes();
        Click(FindControl(Tree(), u"delete"));
    }
    // Both links and the folder are gone, while the file behind the links is still there.
    EXPECT_EQ(drive.List(), YStringList{});
    EXPECT_EQ(outside.Read(u"precious/song.wav"), "data");
}

TEST_F(FileDialogOnDrives, AFolderReachedFromAnotherRootIsFoundAgainAndShown) {
    // These sixty folders sort before music, so the tree has to scroll to bring it into view.
    for (int index = 0; index < 60; ++index) drive.Write(Format(u"a{0}/x", index), "");
    Open(FileDialogMode::Open, {});
    ChooseDrive(0);
    // A path without a drive is taken from the root of the tree, which is now drive D.
    EnterPath(u"music");
    Then([&] { HitKey(YKey::Escape); });
    Click(FindControl(Tree(), u"Drives"));  // Without a choice, nothing moves.
    ClickOk();
    EXPECT_EQ(dialog->GetSelectedPath(), u"D:/music/bank.ypresets");

    // This is a new dialog object whose tree starts above the drives again, not at D. The folder
    // and the file of the last one must therefore be found from another root.
    Open(FileDialogMode::Open, {});
    EXPECT_EQ(Edit(u"path").GetText(), u"D:/music");
    EXPECT_EQ(dialog->GetFileName(), u"bank.ypresets");
    EXPECT_TRUE(Tree().GetItemRect(Tree().GetSelectedItem()));
}

// The folder buttons and the drives give the tree other roots, and the path still says where the user is.
TEST_F(FileDialogOnDrives, ShowsAndTakesWholePathsWhateverTheRootOfTheTree) {
    drive.Write(u"music/old/a.ypresets", "");
    Open(FileDialogMode::Save, {});
    ChooseDrive(0);
    EnterPath(u"music");
    EXPECT_EQ(Edit(u"path").GetText(), u"D:/music");
    EnterPath(u"D:/music/old");
    EXPECT_EQ(Edit(u"path").GetText(), u"D:/music/old");

    Click(FindControl(Tree(), u"1"));
    EXPECT_EQ(Edit(u"path").GetText(), YFile::GetSystemPath(SystemPath::Documents));
    // The tree is rooted at the documents folder now, so this path lies outside it. Backslashes
    // are accepted, and the path is shown with slashes.
    EnterPath(u"D:\\music");
    EXPECT_EQ(Tree().GetSelectedPath(), u"D:/music");
    EXPECT_EQ(Edit(u"path").GetText(), u"D:/music");
    ThenDismiss(u"Sorry, this directory is not accessible.");
    EnterPath(u"D:/missing");
    // A path that cannot be opened leaves the selection where it was.
    EXPECT_EQ(Tree().GetSelectedPath(), u"D:/music");
}

TEST_F(FileDialogOnDrives, TakesRandomEvents) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        const auto reopen = [&] {
            // A box of the dialog's own may be running, further up the stack.
            if (dialog && !dialog->IsWindowVisible() && port.VisibleWindows().empty()) dialog->Show();
        };
        // The files are written anew for every seed, because the random events may have renamed or
        // deleted them.
        for (const YString name : {u"a/b/c.wav", u"a/d.ypresets", u"e/f.wav", u"g.wav"}) drive.Write(name, "");
        dialog.emplace(Format(u"Random{0}", seed), seed % 2 ? FileDialogMode::Save : FileDialogMode::Open, u"Title",
                       YFileFilterList{{u"Wave", {u"wav"}}, kPresetFilter[0]});
        dialog->SetPath(u"D:/a/b");
        // The events depend on the seed, so a failure can be repeated from the number printed
        // below.
        FeedRandomEvents(seed, 500, reopen);

        // Whatever the state that it left, the next showing ends by either way of refusing.
        if (dialog->IsWindowVisible()) dialog->Close();
        // The two lambdas have different types, and the list needs one, hence std::function.
        for (const auto& refuse : {std::function([&] { HitKey(YKey::Escape); }),
                                   std::function([&] { Click(FindControl(*dialog, u"cancel")); })}) {
            Then(refuse);
            EXPECT_EQ(dialog->ShowModal(nullptr), YModalValue::Cancel) << seed;
            EXPECT_FALSE(dialog->IsWindowVisible());
        }
    }
}

}  // namespace
}  // namespace ondrima
