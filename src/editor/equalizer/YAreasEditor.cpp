/*
 * Edits the visual areas of the equalizer in place: global settings at the top, the list of areas
 * at the left, and the properties of the selected area in the rest. The controls hold no copies
 * but read and write through bindings, which look up the selected area at each access. Selecting
 * another area therefore needs only a Redraw, after which the same controls show the new one.
 * Changes are announced by FireClick, alone or through ShowChange, which redraws first.
 */
#include "editor/equalizer/YAreasEditor.h"

#include "base/core/YException.h"
#include "base/text/YXmlStore.h"
#include "base/values/DisplayKinds.h"
#include "editor/analyzer/SpectrumPlot.h"
#include "editor/colour/YColorSelectButton.h"
#include "editor/equalizer/YAreasList.h"
#include "editor/presets/PresetButtons.h"
#include "gui/controls/ButtonRow.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YCheckBox.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/YStatic.h"
#include "gui/inputs/YEdit.h"
#include "gui/inputs/YTracker.h"

namespace ondrima {
namespace {

constexpr int kLeastRowHeight = 2, kGreatestRowHeight = 64;
// Limits both the row and the height of an area.
constexpr int kMostRows = 16;
constexpr int kLeastListWidth = 200;

// Describes one check box and the setting it switches, so that AddGlobals can create them all in a
// loop.
struct Switch {
    const char16_t *id, *caption, *info;
    std::uint8_t FrequencyAreas::*field;
};

constexpr Switch kSwitches[]{
    {u"MaximizeRows", u"Maximize rows", u"Makes the rows cover the entire area if possible.",
     &FrequencyAreas::maximizeRows},
    {u"FromTop", u"Start at the top", u"Puts the first row at the top of the editor instead of the bottom.",
     &FrequencyAreas::fromTop},
    {u"InvertRows", u"Invert rows", u"Inverts the order of the rows, so that the bottom one appears at the top.",
     &FrequencyAreas::invertRows},
};

YCaptionButton& AddIconButton(YControl& owner, const YString& name, YStdIcon icon, const YString& help) {
    YCaptionButton& button = owner.AddCaptionButton(name, CreateIconContent(icon));
    button.help = Translate(help);
    return button;
}

}  // namespace

// Each access takes the areas' lock for itself and converts between the type that the control
// shows and the one stored, such as a check box state and a byte. The functions capture this
// window, so they must not outlive it.
template <class Shown, class Stored>
YBinding<Shown> YAreasEditor::BindGlobal(Stored FrequencyAreas::*field) {
    return {[this, field] {
                const YLocker locker(areas.lock);
                return static_cast<Shown>(areas.*field);
            },
            [this, field](Shown value) {
                const YLocker locker(areas.lock);
                areas.*field = static_cast<Stored>(value);
            }};
}

// The selected index is asked for at each read and write, not when the binding is made. One
// control thus serves whichever area is selected.
template <class T>
YBinding<T> YAreasEditor::BindSelected(T Item::*field) {
    return {
        [this, field] { return list->GetArea(list->GetSelectedIndex()).*field; },
        [this, field](T value) { list->EditArea(list->GetSelectedIndex(), [&](Item& area) { area.*field = value; }); }};
}

template <class Value, class Number>
YValuePointer YAreasEditor::ValueOfSelected(Number Item::*field, Number lowest, Number highest) {
    // A default item supplies the initial number. The binding is attached afterwards, so
    // constructing the value cannot write into the selected area.
    auto value = std::make_unique<Value>(Item().*field, lowest, highest);
    value->variable = BindSelected(field);
    return value;
}

// The control is made before its label, which refers to it. Changes are announced through
// FireClick, so a control that needs more than that, such as the name, is not added this way.
template <class Control, class... Arguments>
Control& YAreasEditor::AddLabelled(YControl& panel, const YString& id, const YString& label, Arguments&&... arguments) {
    auto& control = panel.Add<Control>(id, std::forward<Arguments>(arguments)...);
    YStatic::CreateLabel(panel, CreateTextContent(Translate(label)), control);
    control.OnNotify.Connect(this, &YAreasEditor::FireClick);
    return control;
}

YAreasEditor::YAreasEditor(YControl* owner, const YString& name, FrequencyAreas& edited)
    : YWindow(name, {.owner = owner}), areas(edited), presets(*this, name) {
    flags.saveSubControlState = false;  // Or the values of the last window would replace these areas'.
    SetCaption(Translate(u"Area settings"));
    CreatePresetButtons(presets, *this);

    AddOkCancelButtons(*this, false);
    AddGlobals();
    AddList();
    AddProperties();
    // Comes last, because it uses the list, the name field, both trackers and the panel, whose
    // pointers are set by the calls above.
    Redraw();
}

void YAreasEditor::AddGlobals() {
    auto& panel = AddLayout<YLayoutTop>().Add<YPanel>(u"Globals");
    panel.SetCaption(Translate(u"Global settings"));

    // The default values of the controls come from fresh settings, not from the ones being edited.
    const FrequencyAreas defaults;
    auto rowHeight = std::make_unique<YValueNumber<int>>(BindGlobal<int>(&FrequencyAreas::rowHeight), kLeastRowHeight,
                                                         kGreatestRowHeight);
    rowHeight->defaultValue = defaults.rowHeight;
    AddLabelled<YTracker>(panel, u"RowHeight", u"Row height", std::move(rowHeight));
    auto opacity = std::make_unique<YValuePercents>(BindGlobal<double>(&FrequencyAreas::alpha), 0, 1);
    opacity->defaultValue = defaults.alpha;
    AddLabelled<YTracker>(panel, u"Opacity", u"Opacity", std::move(opacity));

    for (const Switch& one : kSwitches) {
        auto& box = panel.AddLayout<YLayoutTop>().Add<YCheckBoxWithInfo>(
            one.id, Translate(one.caption), Translate(one.info), BindGlobal<YCheckBoxState>(one.field));
        box.OnNotify.Connect(this, &YAreasEditor::FireClick);
    }
}

void YAreasEditor::AddList() {
    list = &AddLayout<YLayoutLeft>().Add<YAreasList>(u"ListBox", areas);
    list->layoutHints.minClientSize.width = kLeastListWidth;
    list->SetCaption(Translate(u"Areas"));
    AddIconButton(*list, u"Add", YStdIcon::Plus, u"<name><img icon=plus> button</name> adds a new area.")
        .OnClick.Connect(this, &YAreasEditor::OnAdd);
    AddIconButton(*list, u"Delete", YStdIcon::Minus, u"<name><img icon=minus> button</name> deletes the selected area.")
        .OnClick.Connect(this, &YAreasEditor::OnDelete);

    // Selecting changes no area, so it only redraws. A move changes the order, which has to be
    // both shown and announced, while a check is just announced.
    list->OnSelect.Connect(this, &YAreasEditor::Redraw);
    list->OnItemMove.Connect(this, &YAreasEditor::ShowChange);
    list->OnItemCheck.Connect(this, &YAreasEditor::FireClick);
}

void YAreasEditor::AddProperties() {
    YControl& panel = Add<YPanel>(u"Properties");
    panel.SetCaption(Translate(u"Area properties"));
    SetClientControl(properties = &panel);

    nameEdit = &panel.Add<YEdit>(u"Name");
    YStatic::CreateLabel(panel, CreateTextContent(Translate(u"Name")), *nameEdit);
    nameEdit->OnNotify.Connect(this, &YAreasEditor::OnAreaNameChanged);
    AddLabelled<YColorSelectButton>(panel, u"Color", u"Color", BindSelected(&Item::color));
    // Both trackers start without a value object; ShowEdge gives them one while an area is
    // selected.
    minimumTracker = &AddLabelled<YTracker>(panel, u"Min", u"Min");
    maximumTracker = &AddLabelled<YTracker>(panel, u"Max", u"Max");
    AddLabelled<YTracker>(panel, u"Row", u"Row", ValueOfSelected<YValueNumber<int>>(&Item::row, 0, kMostRows));
    AddLabelled<YTracker>(panel, u"Height", u"Height", ValueOfSelected<YValueNumber<int>>(&Item::height, 1, kMostRows));
}

void YAreasEditor::Redraw() {
    // The list comes first, so that it has counted its items again before the selected index is
    // checked.
    list->Redraw();
    const bool anySelected = list->IsValidIndex(list->GetSelectedIndex());

    const YString name = anySelected ? list->GetItemText(list->GetSelectedIndex()) : YString();
    if (nameEdit->GetText() != name) nameEdit->SetText({});  // It ignores a text that differs only in case.
    nameEdit->SetText(name);
    ShowEdge(*minimumTracker, &Item::minimum, anySelected);
    ShowEdge(*maximumTracker, &Item::maximum, anySelected);
    properties->SetEnabled(anySelected);
    // Makes each control read its binding again, which may now lead to another area.
    for (YControl* control : properties->GetChildren()) control->Redraw();
}

// Without a selection the tracker loses its value object. With one, a missing object is created,
// but an existing one stays, since its binding already follows the selection.
void YAreasEditor::ShowEdge(YTracker& tracker, double Item::*edge, bool anySelected) {
    if (!anySelected)
        tracker.SetValueObject({});
    else if (!tracker.GetValue())
        tracker.SetValueObject(
            ValueOfSelected<YValueFrequencyLog>(edge, AudibleRange().minimum, AudibleRange().maximum));
}

void YAreasEditor::OnAdd() {
    {
        const YLocker locker(areas.lock);
        areas.items.emplace_back();
    }
    // The block above has released the lock by now, so the list and the listeners are not called
    // with it held.
    list->Redraw();  // It can scroll only to a row that it has counted.
    list->SetSelectedIndex(list->GetItemCount() - 1);
    ShowChange();
    // ShowChange has put the new area's name into the field, so it can be selected now, and typing
    // replaces it.
    nameEdit->SetFocus();
    nameEdit->SelectAll();
}

void YAreasEditor::OnDelete() {
    {
        const YLocker locker(areas.lock);
        // Checked under the same lock as the erasure, so the items cannot change in between.
        // Without a valid selection nothing is deleted or announced.
        if (!list->IsValidIndex(list->GetSelectedIndex())) return;
        areas.items.erase(areas.items.begin() + list->GetSelectedIndex());
    }
    // The selected index may now lie past the end, as when the last of three areas, index 2, is
    // deleted. Redraw checks it anew.
    ShowChange();
}

void YAreasEditor::OnAreaNameChanged() {
    const YString name = nameEdit->GetText();
    if (!list->EditArea(list->GetSelectedIndex(), [&](Item& area) { area.name = name; })) return;
    // Redraws the list alone, because the window's Redraw would also set the text of the field in
    // which the user is typing.
    list->Redraw();
    FireClick();
}

void YAreasEditor::ShowChange() {
    Redraw();
    FireClick();
}

bool YAreasEditor::SavePreset(YXmlItem& preset) {
    areas.Store(YXmlStore::Saving(preset));
    return true;
}

bool YAreasEditor::LoadPreset(YXmlItem& preset) {
    areas.Store(YXmlStore::Loading(preset));
    // A preset can replace the global settings too, and the window's own Redraw does not visit
    // their controls.
    RedrawAndRefresh();
    FireClick();
    return true;
}

}  // namespace ondrima
