#pragma once

#include <functional>

#include "audio/presets/PresetLibrary.h"
#include "editor/presets/PresetTree.h"
#include "gui/controls/YWindow.h"

namespace ondrima {

class YButton;
class YLayout;
class YListBox;
class YPresetManager;
class YSplitter;

/// The presets of one manager: a tree of folders beside a list of the presets in the selected one, each with a row of
/// commands. Every change is saved at once. It is opened through ShowPresetWindow, and belongs to the manager.
///
/// Nodes and rows point into the library's document. That changes only inside Commit, which builds them anew.
class PresetWindow final : public YWindow {
public:
    /// Selects the manager's current preset. Throws a YException if a folder of the opened library has no name.
    PresetWindow(YPresetManager& presetManager, YControl& opener, PresetLibrary openedLibrary);
    ~PresetWindow() override;

    YPresetManager& GetManager() const { return manager; }

    /// Lists the presets of the selected folder, and enables the buttons that have something to act on.
    void Redraw() override;
    void LoadXmlState(const YXmlItem& element) override;

private:
    using Command = void (PresetWindow::*)();

    // ---- The controls (PresetWindow.cpp) ----

    void AddFolderTree(YSplitter& splitter);
    void AddPresetList(YSplitter& splitter);
    YButton& AddButton(YLayout& row, const YString& id, const YString& text, YStdIcon icon, Command command);
    /// For the handlers of events.
    std::function<void()> Reporting(Command command);

    void ListPresets(const YXmlItem& folder);
    void LoadStateExceptOf(YControl& control, const YXmlItem& element);

    YXmlItem& GetSelectedFolder() const;
    /// Null in an empty list.
    YXmlItem* GetSelectedPreset() const;
    void SelectFolder(const YXmlItem& folder);
    void SelectPreset(const YXmlItem& preset);

    // ---- The commands (PresetWindowCommands.cpp). The window may be destroyed under any of their dialogs. ----

    void OnLoadPreset();
    void OnAddPreset();
    void OnReplacePreset();
    void OnDeletePreset();
    void OnNewFolder();
    void OnRenameFolder();
    void OnDeleteFolder();
    void OnExportDirectory();
    void OnImportDirectory();

    /// False also if the window is gone.
    bool Confirm(const YString& question);
    /// Has `change` change the library, and saves it. Whatever fails, the tree and the list then show the document.
    /// `change` may put another folder in place of the selected one.
    void Commit(const std::function<void(FolderLocation& selected)>& change);
    void MakeCurrent(const YXmlItem& preset);

    YPresetManager& manager;
    PresetLibrary library;
    /// The manager's current preset, until it has prevailed over the saved selection.
    const YXmlItem* pendingPreset = nullptr;

    PresetTreeControl* tree = nullptr;
    YListBox* list = nullptr;
    std::vector<YButton*> subfolderButtons;  ///< Not for the top level.
    std::vector<YButton*> presetButtons;     ///< Not for an empty list.
};

}  // namespace ondrima
