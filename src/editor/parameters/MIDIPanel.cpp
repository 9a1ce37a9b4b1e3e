/*
 * Supplies what the MIDI settings panels share: switches in the caption, labelled inputs and, for
 * panels with a list of assignments, the editing of the selected row. The inputs belong to no
 * particular row. They are bound through functions that look up the selected row when they are
 * used, so one set of controls serves the whole list. Redraw has to run after a change of
 * selection or setting for the controls to show it. Learn works on the rows that are learning,
 * whether they are selected or not.
 */
#include "editor/parameters/MIDIPanel.h"

#include "audio/plugin/YAudioPlugin.h"
#include "base/values/YValueList.h"
#include "base/values/YValueNumber.h"
#include "editor/parameters/MIDINames.h"
#include "editor/parameters/ParameterSelector.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YStatic.h"
#include "gui/inputs/YSwitcher.h"
#include "gui/inputs/YTracker.h"

namespace ondrima {
namespace {

/// A position from 0 to 1, shown and typed in the texts of the parameter that it is meant for.
class TargetValue final : public YValueNumber<double> {
public:
    TargetValue(double initial, const YAudioPlugin& owner, std::function<int()> targetIndex)
        : YValueNumber(initial, 0, 1), plugin(owner), target(std::move(targetIndex)) {}

    /// The target's texts may be names.
    const YCharFilter::Interface& GetCharFilter() const override { return YCharFilter::AllFilter; }

private:
    // The target is asked for at each call, so the same position gets another text once another
    // row or parameter is chosen. With parameter 5 as the target, 0.5 gives the plug-in's text for
    // the middle of parameter 5.
    YString FormatNumber(double number) const override { return plugin.GetParameterValueNameFrom01(target(), number); }
    std::optional<double> ParseNumber(const YString& text) const override {
        return plugin.ParseParameterValueName(target(), text);
    }

    const YAudioPlugin& plugin;
    const std::function<int()> target;
};

// The name serves twice: untranslated as the identifier, which thus does not depend on the
// language, and translated as the text of the button.
YCaptionButton& AddSwitchButton(YControl& container, const YString& name, const YBinding<bool>& switched) {
    return container.AddCaptionButton(
        std::make_unique<YCaptionButton>(name, CreateTextContent(Translate(name)), true, switched));
}

}  // namespace

// ---- MIDIPanel ----

MIDIPanel::MIDIPanel(YControl* parent, const YString& id, const YString& caption, const YString& help,
                     std::atomic<bool>& enabled)
    : YPanel(parent, id), channelNames(ListChannelNames()), controllerNames(ListControllerNames()) {
    SetCaption(Translate(caption));
    SetHelp(Translate(help));
    AddSwitchButton(*this, u"Enable", &enabled).OnClick.Connect(this, [this] { GetWindow().Invalidate(); });
}

void MIDIPanel::AddLearnButton(YControl& container, const YBinding<bool>& learns) {
    AddSwitchButton(container, u"Learn", learns).help =
        Translate(u"<name>Learn</name> enables or disables MIDI learn.");
}

void MIDIPanel::AddChannelSwitcher(YControl& container, YVariable<int> channel) {
    auto& switcher = AddValueControl<YSwitcher>(
        container, u"Channel", u"Channel", u"<name>Channel</name> defines the MIDI channel of the controller.",
        std::make_unique<YValueList>(kEveryChannel, channelNames), std::move(channel));
    switcher.layoutHints.ratio.x = 50;
}

void MIDIPanel::AddControllerSwitcher(YControl& container, YVariable<int> controller) {
    auto& switcher = AddValueControl<YSwitcher>(
        container, u"Controller", u"Controller", u"<name>Controller</name> defines the source controller.",
        std::make_unique<YValueList>(0, controllerNames), std::move(controller));
    switcher.layoutHints.minClientSize.width = 180;  // For the longest name, whichever it starts with.
}

// Registering the control here is what makes Redraw refresh it. One that is added another way,
// such as the "Invert" box, only gets the Invalidate of the panel.
void MIDIPanel::AddLabel(YControl& container, const YString& label, const YString& help, YControlValue& control) {
    YStatic::CreateLabel(container, CreateTextContent(Translate(label)), control);
    control.SetHelp(Translate(help));
    valueControls.push_back(&control);
}

void MIDIPanel::Redraw() {
    for (YControlValue* control : valueControls) control->Redraw();
    Invalidate();
}

// ---- AssignmentPanel ----

AssignmentPanel::AssignmentPanel(YControl* parent, const Names& names, YAudioPlugin& owner, std::atomic<bool>& enabled,
                                 AssignmentListBox::Table table)
    : MIDIPanel(parent, names.id, names.id, names.help, enabled), plugin(owner) {
    // The row count is the same for both kinds of panel, so the table must have an assignment for
    // each row from 0 to MIDIControllers::kCount - 1.
    list = &AddLayout<YLayoutLeft>().Add<AssignmentListBox>(names.listId, plugin, std::move(table),
                                                            MIDIControllers::kCount);
    list->layoutHints.minClientSize.width = 150;
    list->OnSelect.Connect(this, &AssignmentPanel::Redraw);

    parameterButton = &AddLayout<YLayoutTop>().Add<YButton>(u"Parameter");
    parameterButton->SetHelp(Translate(u"<name>Parameter button</name> lets you choose the parameter to be controlled. "
                                       u"The list contains all the parameters that can be automated."));
    parameterButton->OnClick.Connect(this, &AssignmentPanel::ChooseParameter);

    sourcePanel = &AddInnerPanel(u"MIDI", 4);
    // Each row has its own learning flag, and the button shows and sets that of the selected row.
    // A row thus goes on learning after another is selected, and several can learn at once.
    AddLearnButton(*sourcePanel, {[this] { return learning[list->GetSelectedIndex()]; },
                                  [this](bool on) { learning[list->GetSelectedIndex()] = on; }});
    AddChannelSwitcher(*sourcePanel,
                       OfSelected<int>([this](int row) -> auto& { return list->GetAssignment(row).channel; }));

    valuesPanel = &AddInnerPanel(u"Values", 2);
}

YPanel& AssignmentPanel::AddInnerPanel(const YString& name, int columnCount) {
    auto& panel = AddLayout<YLayoutTop>().Add<YPanel>(name);
    panel.SetCaption(Translate(name), YCaptionType::Small);
    panel.AddLayout<YLayoutGrid>(columnCount);
    return panel;
}

YVariable<int> AssignmentPanel::SelectedSourceNumber() {
    return OfSelected<int>([this](int row) -> auto& { return GetSourceNumber(row); });
}

void AssignmentPanel::AddTargetTracker(const YString& id, const YString& label, const YString& help,
                                       YParameterInfo MIDIAssignment::*setting) {
    // The default is read once, from the row selected while the panel is being built, and then
    // serves for all rows. The target's index is looked up anew each time.
    auto value = std::make_unique<TargetValue>((GetSelected().*setting).real.defaultValue, plugin,
                                               [this] { return GetSelected().target.GetIndex(); });
    const auto fieldOf = [ this, setting ](int row) -> auto& {
        return (list->GetAssignment(row).*setting).real.value;
    };
    AddValueControl<YTracker>(*valuesPanel, id, label, help, std::move(value), OfSelected<double>(fieldOf));
}

// The row is checked first because it also indexes the learning flags. Learning is only switched
// on here: with `learn` false, a row that is already learning goes on.
void AssignmentPanel::Select(int row, bool learn) {
    if (!list->IsValidIndex(row)) return;
    list->SetSelectedIndex(row);
    if (learn) learning[row] = true;
}

// All learning rows take the same source. Their flags stay set, so the next message replaces what
// this one stored.
void AssignmentPanel::Learn(MIDISource source) {
    for (int row = 0; row < MIDIControllers::kCount; ++row) {
        if (!learning[row]) continue;
        list->GetAssignment(row).channel = source.channel;
        GetSourceNumber(row) = source.number;
        Redraw();
    }
}

// The button's text is not bound to the setting, so it is set anew here, from the target of the
// selected row.
void AssignmentPanel::Redraw() {
    parameterButton->SetContent(CreateTextContent(NameTarget(GetSelected(), plugin)));
    MIDIPanel::Redraw();
}

void AssignmentPanel::ChooseParameter() {
    // The panel may be gone by the time the user has chosen. This reference tells, and it is
    // tested before the plug-in or the target is touched again.
    const ControlRef self(this);
    // Taken before the choice, so that the result goes to the row that was selected when the
    // button was clicked.
    ControllerTarget& target = GetSelected().target;
    const int chosen = SelectParameter(plugin, this, target.GetIndex());
    if (!self || chosen < 0) return;
    // The identifier is stored along with the index, and is what NameTarget then returns for the
    // list and the button.
    target.Set(chosen, plugin.GetParameterID(chosen));
    Redraw();
}

}  // namespace ondrima
