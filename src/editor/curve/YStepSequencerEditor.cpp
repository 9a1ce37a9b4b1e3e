/*
 * Edits a row of steps in place, with a tracker for their count and a bar graph for their values,
 * both over the caller's variables. The constructor builds the controls and then takes the copy
 * that Cancel writes back. Cancel and the loading of a preset go through EditSteps, which locks,
 * changes, redraws and announces. A new count from the tracker is redrawn and announced by its own
 * handler, while a change in the graph is only announced.
 */
#include "editor/curve/YStepSequencerEditor.h"

#include "base/core/YException.h"
#include "base/values/YValueNumber.h"
#include "editor/curve/LockedVariable.h"
#include "editor/presets/PresetButtons.h"
#include "gui/controls/ButtonRow.h"
#include "gui/controls/YButton.h"
#include "gui/inputs/ValueControls.h"

namespace ondrima {

YStepSequencerEditor::YStepSequencerEditor(const YString& id, const YString& caption, int& stepCount,
                                           Values& stepValues)
    : YStepSequencerEditor(id, caption, stepCount, stepValues, std::make_unique<YBarGraph>(stepValues, stepCount)) {}

YStepSequencerEditor::YStepSequencerEditor(const YString& id, const YString& caption, int& stepCount,
                                           Values& stepValues, std::unique_ptr<YBarGraph> stepGraph)
    : YWindow(id, {.caption = caption}), count(stepCount), values(stepValues), graph(std::move(stepGraph)) {
    SetCaptionType(YCaptionType::Normal);
    SetCaptionButtons({.help = true});
    layoutHints.minClientSize.width = 400;  // For the title beside the buttons.
    flags.saveSubControlState = false;      // What it remembered would replace the caller's steps.

    AddCountTracker();
    AddGraph();
    // The handler runs on a click, after construction, so it reaches the RestoreSteps of a derived
    // class.
    AddOkCancelButtons(*this).cancelButton->OnClick.Connect(this, [this] { EditSteps([this] { RestoreSteps(); }); });
    CreateRandomButton(presets, *this);
    CreatePresetButtons(presets, *this);

    const YLocker locker(graph->lock);
    savedCount = count;
    savedValues = values;
}

void YStepSequencerEditor::AddCountTracker() {
    auto number = std::make_unique<YValueNumber<int>>(LockedVariable(count, graph->lock), kFewestSteps, kMostSteps);
    countTracker = CreateValueControl(*this, YValueControlKind::Tracker,
                                      CreateTextContent(Translate(u"Number of steps")), u"Count", std::move(number));
    // Another count means another number of bars, so the step labels are rebuilt too.
    countTracker->OnNotify.Connect(this, [this] {
        Redraw();
        FireClick();
    });
}

void YStepSequencerEditor::AddGraph() {
    graph->range = {-1, 1};
    graph->OnChange.Connect(this, [this] { FireClick(); });

    graphEditor.options.zoomX = graphEditor.options.zoomY = false;
    graphEditor.layoutHints.minClientSize = {300, 200};
    graphEditor.xAxis.renderer = &stepLabels;
    graphEditor.yAxis.renderer = &valueAxis;
    graphEditor.AddGraph(*graph);
    SetClientControl(&graphEditor);
    BuildStepLabels();
    SetLowestLabel(-1);
}

void YStepSequencerEditor::BuildStepLabels() {
    stepLabels.BuildMarks(0, graph->CountBars(), 1);
}

void YStepSequencerEditor::SetLowestLabel(int lowest) {
    graphEditor.yAxis.range.minimum = lowest;
    // A lowest value of -1 gives marks from -100 to 100, and 0 gives 0 to 100, 20 apart. The
    // graph's own range is not changed here.
    valueAxis.BuildMarks(100 * lowest, 100, 20);
    graphEditor.Invalidate();
}

void YStepSequencerEditor::Redraw() {
    BuildStepLabels();
    countTracker->Redraw();
    graphEditor.Invalidate();
}

// The inner block gives the lock back before Redraw and FireClick, so listeners are not called
// with it held.
void YStepSequencerEditor::EditSteps(const std::function<void()>& edit) {
    {
        const YLocker locker(graph->lock);
        edit();
    }
    Redraw();
    FireClick();
}

void YStepSequencerEditor::RestoreSteps() {
    count = savedCount;
    values = savedValues;
}

void YStepSequencerEditor::StoreSteps(YXmlStore store) {
    store.Attribute(u"Count", count);
    // Keeps the count within the array, whatever was read: 40 becomes 32, and 0 becomes 2.
    count = Limited(count, kFewestSteps, kMostSteps);
    StoreCountedFloatArrayAttributes(store, values, u"Item");
}

bool YStepSequencerEditor::SavePreset(YXmlItem& preset) {
    const YLocker locker(graph->lock);
    StoreSteps(YXmlStore::Saving(preset));
    return true;
}

bool YStepSequencerEditor::LoadPreset(YXmlItem& preset) {
    // Count and values change under one lock, so nobody who takes it sees the new count with the
    // old values.
    EditSteps([&] { StoreSteps(YXmlStore::Loading(preset)); });
    return true;
}

}  // namespace ondrima
