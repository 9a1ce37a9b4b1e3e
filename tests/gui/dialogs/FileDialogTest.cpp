/*
 * Plays a user's dealings with the file dialog in a temporary folder: the tests type, click and
 * answer boxes, then compare the selected path, the controls and the files on disk. The dialog's
 * root is that folder unless a test names another. An answer must be queued, with Then or one of
 * its kin, before the click or key that brings up the box, because the box waits for it. Opening
 * the dialog again within a test starts from what the last accepted one left behind.
 */
#include "FileDialogTest.h"

#include "base/text/YXmlItem.h"
#include "gui/controls/YButton.h"
#include "gui/dialogs/AskForFile.h"
#include "gui/lists/YMenu.h"
#include "support/gui/FileChoice.h"

namespace ondrima {
namespace {

using enum FileDialogMode;
constexpr char16_t kNoFile[] = u"You have to select a file.";

class FileDialog : public FileDialogTest {
protected:
    FileDialog() {
        // The names cover awkward cases: a doubled extension, a folder with only audio files above
        // one with a preset, and a folder whose own name ends in the preset extension. The content
        // "data" lets a test recognise a file after a rename.
        for (const YString name : {u"old.ypresets", u"twice.ypresets.ypresets", u"sub/a.wav", u"sub/b.wav",
                                   u"sub/deep/c.ypresets", u"folder.ypresets/x"})
            folder.Write(name, "data");
    }

    // Hides the base's Open and fills in the root. A test that needs another root calls
    // FileDialogTest::Open.
    void Open(FileDialogMode mode, OptionalFileFilters filters = kPresetFilter) {
        FileDialogTest::Open(mode, folder.Path(), std::move(filters));
    }

    const YFileFilterList twoFilters{kPresetFilter[0], {u"Audio files", {u"flac", u"wav"}}};
    TemporaryFolder folder;
};

TEST_F(FileDialog, ASavedNameGetsItsExtensionOnce) {
    // "bank" gets the extension, "bank.YPresets" already has it because case does not count, and
    // "bank.v2" gets it because v2 is not the filter's extension.
    for (const auto& [typed, saved] : {std::pair{u"bank", u"bank.ypresets"},
                                       {u"bank.YPresets", u"bank.YPresets"},
                                       {u"bank.v2", u"bank.v2.ypresets"}}) {
        Open(Save);
        Edit(u"filename").SelectAll();
        Type(typed);
        HitKey(YKey::Enter);
        EXPECT_TRUE(IsAccepted());
        EXPECT_EQ(dialog->GetSelectedPath(), folder.Path(saved));
    }
}

TEST_F(FileDialog, RefusesWhatIsNoFile) {
    Open(Save);
    // "folder" looks like a usable name, but with its extension it becomes folder.ypresets, which
    // is a folder here.
    for (const YString typed : {u"", u"  ", u"sub/", u"folder"}) {
        Edit(u"filename").SetText(typed);
        ThenDismiss(kNoFile);
        ClickOk();
    }
    Open(FileDialogMode::Open);
    // The selected file vanishes behind the dialog's back. The first pass enters no path and so
    // tries to open that file; the second goes to sub, where the filter leaves nothing to select.
    YFile::Delete(dialog->GetSelectedPath());
    for (const YString path : {u"", u"sub"}) {
        if (!path.IsEmpty()) EnterPath(path);
        ThenDismiss(kNoFile);
        ClickOk();
    }
    EXPECT_TRUE(dialog->IsWindowVisible());
}

TEST_F(FileDialog, AClickedFileIsOverwrittenOnlyAfterYes) {
    Open(Save);
    // The name field leaves the extension out, so a file with a doubled one must still come back
    // with both.
    Click(List(), RowOf(u"twice.ypresets.ypresets"));
    EXPECT_EQ(dialog->GetSelectedPath(), folder.Path(u"twice.ypresets.ypresets"));
    Click(List(), RowOf(u"old.ypresets"));
    EXPECT_EQ(Edit(u"filename").GetText(), u"old");

    ThenDismiss(u"Are you sure you want to overwrite the file \"" + folder.Path(u"old.ypresets") + u"\"?");
    ClickOk();
    EXPECT_FALSE(IsAccepted());
    ThenSayYes();
    // The double click selects the row and confirms at once, so the question comes up again, and
    // this time yes lets it through.
    DoubleClick(List(), RowOf(u"old.ypresets"));
    EXPECT_TRUE(IsAccepted());
}

TEST_F(FileDialog, ATypedPathLeadsOnlyToFoldersBelowTheRoot) {
    Open(FileDialogMode::Open);
    // Written after the dialog has opened, so the typed path must find a folder that was not there
    // before.
    folder.Write(u"new/d.ypresets", "");
    EnterPath(u"new");
    EXPECT_EQ(dialog->GetFileName(), u"d.ypresets");
    EnterPath(u"sub\\deep");
    EXPECT_EQ(Edit(u"path").GetText(), u"sub/deep");
    // One path does not exist, one leads above the root, and one is a file. After each refusal the
    // earlier selection must be intact.
    for (const YString path : {u"missing", u"..", u"old.ypresets"}) {
        ThenDismiss(u"Sorry, this directory is not accessible.");
        EnterPath(path);
        EXPECT_EQ(dialog->GetSelectedPath(), folder.Path(u"sub/deep/c.ypresets"));
    }
}

TEST_F(FileDialog, OneFilterLeavesNothingToChoose) {
    Open(FileDialogMode::Open);
    auto& button = FindControl<YButton>(*dialog, u"filter");
    EXPECT_FALSE(button.IsEnabled());
    EXPECT_EQ(button.GetContent()->GetText(), u"Presets (ypresets)");
    button.OnClick.Fire({});  // A menu would wait for a choice, which this test never makes.
    Settle();
}

TEST_F(FileDialog, RemembersFolderFilterAndFileUnlessCancelled) {
    Open(FileDialogMode::Open, twoFilters);
    EnterPath(u"sub");
    // Item 1 is the second filter, the audio files. Without it b.wav would have no row to double
    // click.
    Then([&] { Click(FrontWindow(), dynamic_cast<YMenu&>(FrontWindow()).GetItemRect(1).Center()); });
    Click(FindControl(*dialog, u"filter"));
    DoubleClick(List(), RowOf(u"b.wav"));
    EXPECT_TRUE(IsAccepted());

    // The second pass is the real check: it would start in sub/deep if the Cancel of the first had
    // stored its folder.
    for (int times = 0; times < 2; ++times) {
        Open(FileDialogMode::Open, twoFilters);
        EXPECT_EQ(dialog->GetSelectedPath(), folder.Path(u"sub/b.wav"));
        EXPECT_EQ(FindControl<YButton>(*dialog, u"filter").GetContent()->GetText(), u"Audio files (flac;wav)");
        EnterPath(u"sub/deep");
        Click(FindControl(*dialog, u"cancel"));
    }

    dialog.emplace(u"Files", FileDialogMode::Open, u"Title", twoFilters, folder.Path());
    // A path set before Show must win over the remembered folder, which is still sub.
    dialog->SetPath(u"sub/deep", true);
    dialog->Show();
    Settle();
    EXPECT_EQ(dialog->GetSelector().GetSelectedDirectory(), folder.Path(u"sub/deep"));
}

TEST_F(FileDialog, SurvivesAStateThatNoLongerFits) {
    Open(Save, twoFilters);
    YXmlItem state;
    state.SetAttribute(u"filterindex", u"2");
    state.SetAttribute(u"Path", u"gone");
    state.SetAttribute(u"FileName", u"bank.ypresets");
    // The folder "gone" does not exist, which brings up this box. The dialog then stays at the
    // root but still takes over the file name.
    ThenDismiss(u"Sorry");
    dialog->LoadXmlState(state);
    Settle();
    EXPECT_EQ(dialog->GetSelectedPath(), folder.Path(u"bank.ypresets"));
}

TEST_F(FileDialog, OneCallAsksForAFile) {
    const FileRequest request{u"Presets", u"Title", u"Presets", u"ypresets"};
    Then([&] { ChooseFile(*this, folder.Path(u"sub/bank")); });
    EXPECT_EQ(AskFileToSave(request, nullptr), folder.Path(u"sub/bank.ypresets"));
    Then([&] { ChooseFile(*this, folder.Path(u"old.ypresets")); });
    EXPECT_EQ(AskFileToOpen(request, nullptr), folder.Path(u"old.ypresets"));
    Then([&] { HitKey(YKey::Escape); });
    EXPECT_EQ(AskFileToOpen(request, nullptr), std::nullopt);
}

TEST_F(FileDialog, FoldersAreCreatedRenamedAndDeleted) {
    Open(FileDialogMode::Open);
    // The blanks around the name are cut off, and both folder levels are made in one go.
    ThenEnter(u" one/two ");
    Click(FindControl(Tree(), u"create"));
    EXPECT_EQ(Edit(u"path").GetText(), u"one/two");

    // Put there on disk only, so that the rename below has to carry the content along and the list
    // has to read the folder afresh.
    folder.Write(u"one/two/in.ypresets", "");
    ThenEnter(u"three");
    Click(FindControl(Tree(), u"rename"));
    EXPECT_EQ(Edit(u"path").GetText(), u"one/three");
    EXPECT_EQ(List().GetSelectedListItemPath(), folder.Path(u"one/three/in.ypresets"));

    // Dismissing the question must leave the folder alone. Only the yes further down deletes it,
    // and the selection then moves to its parent.
    ThenDismiss(u"Are you sure you want to delete the directory \"three\" and all its subdirectories?");
    Click(FindControl(Tree(), u"delete"));
    EXPECT_TRUE(YFile::Exists(folder.Path(u"one/three/in.ypresets")));
    ThenSayYes();
    Click(FindControl(Tree(), u"delete"));
    EXPECT_FALSE(YFile::Exists(folder.Path(u"one/three")));
    EXPECT_EQ(Edit(u"path").GetText(), u"one");
    EXPECT_EQ(List().GetItemCount(), 0);
}

TEST_F(FileDialog, ADeletedFolderLeavesTheSelectionOnTheRowAbove) {
    folder.Write(u"tail/x", "");
    Open(FileDialogMode::Open);
    EnterPath(u"sub");  // This reads its subfolders, and leaves it closed.
    EnterPath(u"tail");
    ThenSayYes();
    Click(FindControl(Tree(), u"delete"));
    // With sub closed, its subfolder deep has no row, so the row above tail is sub itself.
    EXPECT_EQ(Edit(u"path").GetText(), u"sub");
}

TEST_F(FileDialog, ClosingAFolderAroundTheSelectionMovesTheListToIt) {
    Open(FileDialogMode::Open);
    EnterPath(u"sub/deep");
    // Closing sub hides the row of the selected deep, so the selection has to move up to sub.
    Tree().ToggleNode(*Tree().FindPathNode(u"sub", false));
    Settle();
    EXPECT_EQ(Edit(u"path").GetText(), u"sub");
    EXPECT_EQ(List().GetPath(), folder.Path(u"sub"));
}

TEST_F(FileDialog, ANameLeftAsItWasRenamesNothing) {
    Open(FileDialogMode::Open, YFileFilterList{{u"Wave", {u"wav", u"flac"}}});
    EnterPath(u"sub");
    // No error box may come up: the test has no step to answer it.
    ThenEnter(u"sub");
    Click(FindControl(Tree(), u"rename"));
    List().SelectByName(u"b.wav");
    ThenEnter(u"b.wav");
    Click(FindControl(List(), u"rename"));
    EXPECT_EQ(dialog->GetSelectedPath(), folder.Path(u"sub/b.wav"));
    EXPECT_EQ(Edit(u"path").GetText(), u"sub");
}

TEST_F(FileDialog, FilesAreRenamedAndDeleted) {
    Open(FileDialogMode::Open);
    ThenEnter(u"zulu");
    Click(FindControl(List(), u"rename"));
    EXPECT_EQ(folder.Read(u"zulu.ypresets"), "data");
    // Opening selects old.ypresets in row 0. As zulu.ypresets it sorts after
    // twice.ypresets.ypresets, and the selection follows it to row 1.
    EXPECT_EQ(List().GetSelectedIndex(), 1);

    ThenSayYes();
    Click(FindControl(List(), u"delete"));
    EXPECT_FALSE(YFile::Exists(folder.Path(u"zulu.ypresets")));
    EXPECT_EQ(dialog->GetFileName(), u"twice.ypresets.ypresets");

    // A hasty double click on a button chooses no file.
    ThenDismiss(u"Are you sure you want to delete the file");
    DoubleClick(FindControl(List(), u"delete"));
    EXPECT_FALSE(IsAccepted());
}

TEST_F(FileDialog, TheFileButtonsAreEnabledOnlyWhileAFileIsSelected) {
    Open(FileDialogMode::Open);
    // Checks on the way that both buttons agree, so one result can stand for the two.
    const auto buttonsEnabled = [&] {
        const bool rename = FindControl(List(), u"rename").IsEnabled();
        EXPECT_EQ(FindControl(List(), u"delete").IsEnabled(), rename);
        return rename;
    };
    EXPECT_TRUE(buttonsEnabled());
    EnterPath(u"sub");  // Only audio files, which the filter hides.
    EXPECT_FALSE(buttonsEnabled());
    EnterPath(u"sub/deep");
    EXPECT_TRUE(buttonsEnabled());
    ThenSayYes();
    Click(FindControl(List(), u"delete"));
    EXPECT_EQ(List().GetItemCount(), 0);
    EXPECT_FALSE(buttonsEnabled());
}

TEST_F(FileDialog, NoTypedNameLeadsOutOfTheFolder) {
    Open(FileDialogMode::Open);
    EnterPath(u"sub/deep");
    const YStringList before = folder.List();
    // The tree's button would rename the folder deep, the list's the file in it. Each click needs
    // two answers in this order: the name, then the error box.
    for (YControl* served : std::initializer_list<YControl*>{&Tree(), &List()}) {
        for (const YString name : {u"", u"..", u"...", u"../x", u"..\\x", u"x/y", u"x:y"}) {
            ThenEnter(name);
            ThenDismiss(u"Could not rename file");
            Click(FindControl(*served, u"rename"));
        }
    }
    ThenEnter(u"../x");
    ThenDismiss(u"Could not create path");
    Click(FindControl(Tree(), u"create"));
    // The listing also reveals a stray folder or a file moved away, which the selected path alone
    // might not.
    EXPECT_EQ(folder.List(), before);
    EXPECT_EQ(dialog->GetSelectedPath(), folder.Path(u"sub/deep/c.ypresets"));
}

TEST_F(FileDialog, AYesCountsOnlyForTheFolderThatWasAskedAbout) {
    Open(FileDialogMode::Open);
    EnterPath(u"sub/deep");
    const YStringList before = folder.List();
    // Moves the selection to sub while the question about sub/deep is still open. The yes that
    // follows must then delete neither folder.
    Then([&] { dialog->SetPath(u"sub"); });
    ThenSayYes();
    Click(FindControl(Tree(), u"delete"));
    EXPECT_EQ(folder.List(), before);
}

TEST_F(FileDialog, AFolderThatHasGoneDisablesTheList) {
    // This folder does not exist yet; opening the dialog creates its root.
    FileDialogTest::Open(FileDialogMode::Open, folder.Path(u"made/here"));
    EXPECT_TRUE(YFile::Exists(folder.Path(u"made/here")));
    EXPECT_EQ(TryFindControl(*dialog, u"Drives"), nullptr);
    YFile::RemoveDirectory(folder.Path(u"made/here"));
    dialog->GetSelector().RefreshFileList();
    EXPECT_FALSE(List().IsEnabled());
    // Writing the file brings the folder back, and the next refresh must enable the list again.
    folder.Write(u"made/here/back.ypresets", "");
    dialog->GetSelector().RefreshFileList();
    EXPECT_TRUE(List().IsEnabled());
}

}  // namespace
}  // namespace ondrima
