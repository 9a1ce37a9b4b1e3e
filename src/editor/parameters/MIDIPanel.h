#pragma once

#include <array>
#include <atomic>
#include <vector>

#include "audio/plugin/MIDIControllers.h"
#include "base/core/YStringList.h"
#include "editor/parameters/AssignmentListBox.h"
#include "gui/controls/YBinding.h"
#include "gui/controls/YPanel.h"
#include "gui/inputs/YControlValue.h"

namespace ondrima {

class YAudioPlugin;
class YButton;

/// What the three panels of the MIDI settings share: an "Enable" button, and labelled controls that are bound straight
/// to the plug-in's settings. User-interface thread.
class MIDIPanel : public YPanel {
public:
    /// A message has arrived, which whatever is learning takes as its source.
    virtual void Learn(MIDISource source) = 0;
    /// Shows the settings as they are now.
    void Redraw() override;

protected:
    MIDIPanel(YControl* parent, const YString& id, const YString& caption, const YString& help,
              std::atomic<bool>& enabled);

    void AddLearnButton(YControl& container, const YBinding<bool>& learns);
    void AddChannelSwitcher(YControl& container, YVariable<int> channel);
    void AddControllerSwitcher(YControl& container, YVariable<int> controller);

    /// Into the container's grid, behind its label.
    template <class Control, class Value>
    Control& AddValueControl(YControl& container, const YString& id, const YString& label, const YString& help,
                             std::unique_ptr<Value> value, decltype(Value::variable) setting) {
        // The value was made over its default. Made over the setting, it would have clamped that.
        value->variable = std::move(setting);
        auto& control = container.Add<Control>(id, std::move(value));
        AddLabel(container, label, help, control);
        return control;
    }

private:
    void AddLabel(YControl& container, const YString& label, const YString& help, YControlValue& control);

    const YStringList channelNames;
    const YStringList controllerNames;
    std::vector<YControlValue*> valueControls;
};

/// A list of assignments, beside the settings of the one that is selected.
class AssignmentPanel : public MIDIPanel {
public:
    /// Selects the row, and may have it learn. Any other number is ignored.
    void Select(int row, bool learn);

    void Learn(MIDISource source) final;
    void Redraw() override;

protected:
    struct Names {
        YString id;
        YString listId;
        YString help;
    };

    AssignmentPanel(YControl* parent, const Names& names, YAudioPlugin& owner, std::atomic<bool>& enabled,
                    AssignmentListBox::Table table);

    /// The controller or the note that an assignment listens to.
    virtual std::atomic<int>& GetSourceNumber(int row) = 0;

    /// Stands for a field of whichever assignment is selected. `fieldOf` gives the atomic of a row.
    template <class T, class FieldOf>
    YVariable<T> OfSelected(FieldOf fieldOf) {
        return {[this, fieldOf] { return static_cast<T>(fieldOf(list->GetSelectedIndex()).load()); },
                [this, fieldOf](T given) {
                    auto& field = fieldOf(list->GetSelectedIndex());
                    field = static_cast<decltype(field.load())>(given);
                }};
    }
    YVariable<int> SelectedSourceNumber();

    /// A tracker in the panel of values, which shows a setting from 0 to 1 as the target parameter would.
    void AddTargetTracker(const YString& id, const YString& label, const YString& help,
                          YParameterInfo MIDIAssignment::*setting);

    // Each has a grid, to which the derived class adds.
    YPanel* sourcePanel = nullptr;
    YPanel* valuesPanel = nullptr;

private:
    MIDIAssignment& GetSelected() const { return list->GetAssignment(list->GetSelectedIndex()); }
    YPanel& AddInnerPanel(const YString& name, int columnCount);
    void ChooseParameter();

    YAudioPlugin& plugin;
    AssignmentListBox* list = nullptr;
    YButton* parameterButton = nullptr;
    std::array<bool, MIDIControllers::kCount> learning{};
};

}  // namespace ondrima
