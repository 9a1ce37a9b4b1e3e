/*
 * Runs the directory tree and the file list box against real files in a temporary folder. The two
 * Rows helpers flatten what a control shows into one line of text, so that a single comparison
 * checks contents, order and spelling. Neither control is expected to notice a change on disk by
 * itself: the tests load the list again, or close and open a tree folder, before they look for it.
 * Saved states pass through XML and are read back after the folder has changed.
 */
#include "base/core/StringFormatter.h"
#include "base/streams/YFile.h"
#include "base/text/YXmlItem.h"
#include "gui/lists/YDirectoryTreeControl.h"
#include "gui/lists/YFileListBox.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

class FileLists : public GuiTest {
protected:
    YDirectoryTreeControl& ShowTree(bool withIcons = false) {
        auto& tree = window.Add<YDirectoryTreeControl>(u"tree", folder.Path(), withIcons);
        window.SetClientControl(&tree);
        ShowWindow(window);
        return tree;
    }

    // A nested name such as "b/inner" makes "b" as well.
    void MakeFolders(std::initializer_list<YString> names) {
        for (const YString& name : names) YFile::CreatePath(folder.Path(name));
    }

    // Walks only the visible nodes, so the children of a closed folder are left out. The root
    // comes first, as "Root".
    static YString Rows(const YTreeControlBase& tree) {
        YStringList texts;
        for (YTreeNode* node = tree.GetFirstNode(); node; node = tree.GetNextVisibleNode(*node))
            texts.Add(node->GetContent(tree)->GetText());
        return texts.Join(u" ");
    }

    static YString Rows(const YFileListBox& list) {
        YStringList texts;
        for (const auto& item : list.GetItems()) texts.Add(item->GetContent()->GetText());
        return texts.Join(u" ");
    }

    // Declared before the window, so it is destroyed after the window.
    TemporaryFolder folder;
    YWindow window{u"Files", {.size = {200, 300}}};
};

TEST_F(FileLists, FiltersDecideWhichFilesShowAndHow) {
    // "sub.wav/x" makes a folder whose own name would match the wave filter. It must not turn up
    // as a file in any case below.
    for (const YString name : {u"B.wav", u"a.WAV", u"c.mp3", u"notes.txt", u"sub.wav/x"}) folder.Write(name, "");
    struct Case {
        OptionalFileFilters filters;
        YString rows;
    };
    auto& list = window.Add<YFileListBox>(u"list");
    // No filters show every file, while an empty list of filters shows none. Extensions match in
    // any case. With "wav" as the only extension the rows drop it, giving "a B"; with "wav" and
    // "mp3" they keep it, to tell the files apart.
    for (const Case& each : {Case{std::nullopt, u"a.WAV B.wav c.mp3 notes.txt"},
                             {YFileFilterList{}, u""},
                             {YFileFilterList{{u"None", {}}, {u"Wave", {u"wav"}}}, u"a B"},
                             {YFileFilterList{{u"Wave", {u"wav"}}, {u"MPEG", {u"mp3"}}}, u"a.WAV B.wav c.mp3"}}) {
        list.LoadDirectory(folder.Path(), each.filters);
        EXPECT_EQ(Rows(list), each.rows);
    }
    list.LoadDirectory(folder.Path(u"missing"), {});
    EXPECT_EQ(list.GetSelectedListItemPath(), u"");
}

TEST_F(FileLists, FoldersComeLastAndAreNoSelectedFile) {
    for (const YString name : {u"resume", u"r\u00e9sum\u00e9", u"a/x"}) folder.Write(name, "");
    auto& list = window.Add<YFileListBox>(u"list", true, false);
    list.LoadDirectory(folder.Path(), {});
    // The two names differ only by accents, and each must select its own file.
    for (const YString name : {u"resume", u"r\u00e9sum\u00e9"}) {
        list.SelectByName(name);
        EXPECT_EQ(list.GetSelectedListItemPath(), folder.Path(name));
    }
    // The name is found in spite of its case. The folder has index 2, after both files, although
    // "a" sorts before "r". It has a name but yields no path.
    list.SelectByName(u"A");
    EXPECT_EQ(list.GetSelectedIndex(), 2);
    EXPECT_EQ(list.GetSelectedListItemName(), u"a");
    EXPECT_EQ(list.GetSelectedListItemPath(), u"");
}

TEST_F(FileLists, AReloadKeepsTheRowInRangeAndASavedStateFindsAFileWhoseCaseChanged) {
    for (int index = 0; index < 10; ++index) folder.Write(Format(u"{0}.wav", index), "");
    auto& list = window.Add<YFileListBox>(u"list", false, false);
    window.SetClientControl(&list);
    ShowWindow(window);
    list.LoadDirectory(folder.Path(), {});
    list.SetSelectedIndex(7);
    // Three of the ten files remain, so the selected row 7 falls back to the last one, 2.
    for (int index = 3; index < 10; ++index) YFile::Delete(folder.Path(Format(u"{0}.wav", index)));
    list.LoadDirectory(folder.Path(), {});
    EXPECT_EQ(list.GetSelectedIndex(), 2);

    folder.Write(u"Kick.wav", "");
    list.LoadDirectory(folder.Path(), {});
    list.SelectByName(u"Kick.wav");
    YXmlItem state;
    list.SaveXmlState(state);
    // Deleted before it is written again, because a file system that ignores case would keep the
    // old spelling.
    YFile::Delete(folder.Path(u"Kick.wav"));
    folder.Write(u"kick.wav", "");
    list.LoadDirectory(folder.Path(), {});
    // Moves the selection away, so that only the saved state can bring it back.
    list.SetSelectedIndex(0);
    list.LoadXmlState(state);
    EXPECT_EQ(list.GetSelectedListItemText(), u"kick.wav");
}

TEST_F(FileLists, AFolderIsReadAgainOnlyAfterItWasClosed) {
    MakeFolders({u"b/inner", u"A", u"_x"});
    YDirectoryTreeControl& tree = ShowTree();
    EXPECT_EQ(Rows(tree), u"Root _x A b");
    // Whether a folder has subfolders is known before its children are listed: "b" is no leaf and
    // yet not listed.
    EXPECT_TRUE(tree.GetRootNode()->FindChild(u"A")->IsLeaf());
    EXPECT_FALSE(tree.GetRootNode()->FindChild(u"b")->IsLeaf());
    EXPECT_FALSE(tree.GetRootNode()->FindChild(u"b")->IsListed());

    // The leading slash, the backslash and the wrong case are all accepted. The path is followed
    // as far as it exists, to "b/inner".
    tree.ShowPath(u"/B\\inner/missing", false);
    EXPECT_EQ(tree.GetSelectedPath(), folder.Path(u"b/inner"));
    EXPECT_EQ(tree.GetNodeRelativePath(tree.GetSelectedItem()), u"b/inner");
    EXPECT_EQ(tree.FindPathNode(u"b/missing", false), nullptr);

    MakeFolders({u"b/later"});
    EXPECT_EQ(Rows(tree), u"Root _x A b inner");
    // The first toggle closes "b", which moves the selection from "inner" up to it. The second
    // opens it and reads the folder again.
    for (int times = 0; times < 2; ++times) tree.ToggleNode(*tree.FindPathNode(u"b", false));
    EXPECT_EQ(Rows(tree), u"Root _x A b inner later");
    EXPECT_EQ(tree.GetSelectedPath(), folder.Path(u"b"));

    tree.RemoveNode(*tree.GetRootNode(), false);
    tree.SetRoot(folder.Path(u"b"), false);
    EXPECT_EQ(Rows(tree), u"Root inner later");
}

TEST_F(FileLists, RelativePathsCountFromBelowTheRootAndNoSelectionIsTheRoot) {
    MakeFolders({u"b/inner"});
    YDirectoryTreeControl& tree = ShowTree();
    tree.SetSelectedItem(nullptr, false);
    EXPECT_EQ(tree.GetSelectedPath(), folder.Path());
    for (const auto& [path, relative] : {std::pair{u"", u""}, {u"b", u"b"}, {u"b/inner", u"b/inner"}})
        EXPECT_EQ(tree.GetNodeRelativePath(tree.FindPathNode(path, false)), relative) << YString(path).ToUTF8();
    EXPECT_EQ(tree.GetNodeRelativePath(nullptr), u"");
}

TEST_F(FileLists, AFolderChoosesTheFontOfItsOwnRow) {
    // The attribute and its value count in any case. An unknown font gives Normal, but a file that
    // can't be parsed gives Own, as if there were none. "bold/inner" shows that a font is not
    // inherited.
    folder.Write(u"bold/.dirsettings", R"(<any FONT="BOLD"/>)");
    folder.Write(u"odd/.dirsettings", R"(<any font="gothic"/>)");
    folder.Write(u"broken/.dirsettings", "<any font=");
    MakeFolders({u"bold/inner"});
    YDirectoryTreeControl& tree = ShowTree(true);
    using enum YStdFont;
    for (const auto& [path, font] :
         {std::pair{u"", Italic}, {u"bold", Bold}, {u"bold/inner", Own}, {u"odd", Normal}, {u"broken", Own}})
        EXPECT_EQ(tree.FindPathNode(path, false)->GetContent(tree)->fontId, font) << YString(path).ToUTF8();
}

TEST_F(FileLists, ASavedTreeComesBackAsFarAsItsFoldersStillExist) {
    MakeFolders({u"a/kept/deep", u"a/gone/deep"});
    YDirectoryTreeControl& tree = ShowTree();
    tree.ShowPath(u"a/kept/deep", false);
    // Both branches are open now, and the selection is in the one that is about to be renamed.
    tree.ShowPath(u"a/gone/deep", false);
    YXmlItem state;
    tree.SaveXmlState(state);

    YFile::Rename(folder.Path(u"a/gone"), folder.Path(u"a/other"));
    tree.LoadXmlState(state);
    // "kept" is open again, while "other" is new to the state and stays closed. The selection
    // falls back to "a", the nearest folder that is left.
    EXPECT_EQ(Rows(tree), u"Root a kept deep other");
    EXPECT_EQ(tree.GetSelectedPath(), folder.Path(u"a"));
}

}  // namespace
}  // namespace ondrima
