#pragma once

#include <memory>

#include "gui/controls/YPanel.h"
#include "gui/lists/YDirectoryTreeControl.h"
#include "gui/lists/YFileListBox.h"

namespace ondrima {

class DirectoryPanel;
class FilePanel;

struct YFileSelectorOptions {
    bool captions = false;
    bool directoryPanel = true;  ///< The buttons under the tree.
    bool filePanel = true;       ///< Those under the list.
    bool treeIcons = true;
    bool listIcons = true;
    bool noIconsForOnePattern = true;  ///< They would all be the same.
    bool listOnly = false;             ///< The tree is hidden.
};

/// A directory tree, and beside it the files of the selected folder. In a GUI description it is a "fileselector".
/// OnNotify is posted when the selection of either changes. The list stays empty until it is first refreshed.
class YFileSelector : public YPanel {
public:
    /// The selector is limited to `rootPath`, which is created if it is missing; the empty path gives it all drives.
    YFileSelector(YControl* parent, const YString& id, const YString& rootPath = {}, OptionalFileFilters filters = {},
                  const YFileSelectorOptions& options = {});
    ~YFileSelector() override;

    /// All are posted. A file is activated by a double click.
    YEvent<> OnDirectoryChanged, OnFileClicked, OnFileActivated;

    YDirectoryTreeControl& GetTree() const { return tree; }
    YFileListBox& GetList() const { return list; }
    /// Of both; to be set before the window is shown.
    void SetMinVisibleRows(int rows);

    /// Its full path; empty for the list of drives.
    YString GetSelectedDirectory() const { return tree.GetSelectedPath(); }
    /// From the root that the tree has now.
    YString GetRelativeDirectory() const { return tree.GetNodeRelativePath(tree.GetSelectedItem()); }
    /// The name of the selected file, with its extension.
    YString GetSelectedItemText() const { return list.GetSelectedListItemText(); }

    // None of these posts anything. Paths count from the tree's root.
    /// Reads the selected folder again, and selects that file. A folder that cannot be reached disables the list.
    void RefreshFileList(const YString& name = {});
    void SelectFileByName(const YString& name) { list.SelectByName(name); }
    /// Goes as far along the path as there are folders.
    void GoTo(const YString& path, const YString& name = {});
    /// False, and it stays where it is, unless the path names a folder at or below the root.
    bool TryGoTo(const YString& path);
    /// Keeps the selected file if it is still listed.
    void SetFilter(OptionalFileFilters newFilters);

    void LoadXmlState(const YXmlItem& element) override;
    YGrowDirections GetGrowDirections() override { return {.width = true, .height = true}; }
    void GetUsageHelp(YXmlItem& element) const override;
    bool HasUsageHelp() const override { return true; }

private:
    void ConnectEvents();
    void LoadStateWithout(YControl& spared, const YXmlItem& element);

    OptionalFileFilters filters;
    YControl& holder;  ///< The parent of the next two: a splitter, or else the selector itself.
    YDirectoryTreeControl& tree;
    YFileListBox& list;
    std::unique_ptr<DirectoryPanel> directoryPanel;
    std::unique_ptr<FilePanel> filePanel;
};

}  // namespace ondrima
