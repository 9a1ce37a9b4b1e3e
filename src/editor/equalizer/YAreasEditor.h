#pragma once

#include "audio/effect/FrequencyAreas.h"
#include "audio/presets/YPresetManager.h"
#include "gui/controls/YBinding.h"
#include "gui/controls/YWindow.h"
#include "gui/inputs/YControlValue.h"

namespace ondrima {

class YAreasList;
class YEdit;
class YTracker;

/// The window that edits the frequency areas: their rows, their list, and the one that is selected. Every edit is made
/// at once and posts OnNotify; none is undone. No control points into an area, so a host may replace them all
/// meanwhile; Redraw then shows the new ones. User-interface thread.
class YAreasEditor final : public YWindow, private YPresetOwner {
public:
    /// The name is also that of its presets. Borrows the areas.
    YAreasEditor(YControl* owner, const YString& name, FrequencyAreas& edited);

    YPresetManager& GetPresets() { return presets; }

    /// Shows the list, and the area that is selected in it or none.
    void Redraw() override;

private:
    using Item = FrequencyAreas::Item;

    // Both read and write under the areas' lock.
    template <class Shown, class Stored>
    YBinding<Shown> BindGlobal(Stored FrequencyAreas::*field);
    template <class T>
    YBinding<T> BindSelected(T Item::*field);
    /// Unlike a value that is made on the field, it does not limit what a document has put there.
    template <class Value, class Number>
    YValuePointer ValueOfSelected(Number Item::*field, Number lowest, Number highest);

    void AddGlobals();
    void AddList();
    void AddProperties();
    /// Its changes become the window's.
    template <class Control, class... Arguments>
    Control& AddLabelled(YControl& panel, const YString& id, const YString& label, Arguments&&... arguments);
    void ShowEdge(YTracker& tracker, double Item::*edge, bool anySelected);

    void OnAdd();
    void OnDelete();
    void OnAreaNameChanged();
    void ShowChange();

    bool SavePreset(YXmlItem& preset) override;
    bool LoadPreset(YXmlItem& preset) override;

    FrequencyAreas& areas;
    YAreasList* list = nullptr;
    YControl* properties = nullptr;
    YEdit* nameEdit = nullptr;
    YTracker *minimumTracker = nullptr, *maximumTracker = nullptr;
    YPresetManager presets;
};

}  // namespace ondrima
