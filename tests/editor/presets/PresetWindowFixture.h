/*
 * Adds the preset window to the panel and its presets: opens it, finds its parts and puts its
 * state into one line. Opening anew replaces the window, so the parts are looked up at each call,
 * and a reference taken earlier must not be used afterwards.
 */
#pragma once

#include "PresetUiTest.h"
#include "editor/presets/ShowPresetWindow.h"

namespace ondrima {

class PresetWindowTest : public PresetUiTest {
protected:
    PresetWindowTest() { ShowWindow(*panel); }

    // An empty text leaves the file as it is, so that a test can reopen what was saved before.
    void Open(std::string_view file = {}) {
        if (!file.empty()) WriteFile(path, file);
        ShowPresetWindow(manager, *panel);
        Settle();
    }

    // There must be a window; one that has closed itself still counts, as it is only hidden.
    YControl& Window() const { return dynamic_cast<YControl&>(*manager.GetWindow()); }
    PresetTreeControl& Tree() const { return FindControl<PresetTreeControl>(Window(), u"tree"); }
    YListBox& List() const { return FindControl<YListBox>(Window(), u"listbox"); }
    YControl& FolderButton(const YString& id) const { return FindControl(Tree(), id); }
    YControl& PresetButton(const YString& id) const { return FindControl(List(), id); }

    // Row 0 is the root, shown as "Default", and a closed folder's children have no row.
    void ClickFolder(int row) {
        const YRect rect = *Tree().GetItemRect(Tree().GetNodeAt(row));
        Click(Tree(), YPoint{rect.right - 5, rect.top + 5});
    }
    YPoint RowPoint(int row) const { return List().GetItemRect(row).TopLeft() + YPoint{5, 5}; }

    /// The selected folder and its rows, with a star on the selected one: "Metal: Ride *Hat".
    std::string Shown() const {
        std::string text = Tree().GetSelectedItem()->GetContent(Tree())->GetText().ToUTF8() + ":";
        for (int row = 0; row < List().GetItemCount(); ++row)
            text += (row == List().GetSelectedIndex() ? " *" : " ") + List().GetItemText(row).ToUTF8();
        return text;
    }
};

}  // namespace ondrima
