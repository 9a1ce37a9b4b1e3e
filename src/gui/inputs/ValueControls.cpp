/*
 * Creates a value control of the requested kind, together with its label, inside a parent control.
 * CreateValueControl chooses the type; AddLabelled then makes a control with a separate label, and
 * AddKnob a knob that carries the label as its title. The value pointer is moved along this path
 * into the new control.
 */
#include "gui/inputs/ValueControls.h"

#include "gui/controls/YLayoutGrid.h"
#include "gui/controls/YStatic.h"
#include "gui/inputs/YKnob.h"
#include "gui/inputs/YTracker.h"
#include "gui/inputs/YValueButton.h"

namespace ondrima {
namespace {

template <class Control>
Control& AddLabelled(YControl& parent, YContentDataRef label, const YString& id, YValuePointer value) {
    auto& control = parent.Add<Control>(id, std::move(value));
    YStatic::CreateLabel(parent, std::move(label), control);
    return control;
}

YKnob& AddKnob(YControl& parent, YContentDataRef title, const YString& id, YValuePointer value) {
    // The grid is made only if the parent has no layout yet; otherwise the knob joins whichever
    // layout is last.
    YLayout& layout = parent.GetLastLayout() ? *parent.GetLastLayout() : parent.AddLayout<YLayoutGrid>(2);
    auto& knob = layout.Add<YKnob>(id, std::move(value));
    knob.SetTitleContent(std::move(title));
    // Only a grid has columns to span, so in any other layout the knob is just added.
    if (auto* grid = dynamic_cast<YLayoutGrid*>(&layout)) grid->SpanColumns(knob, 2);
    return knob;
}

}  // namespace

YControlValue* CreateValueControl(YControl& parent, YValueControlKind kind, YContentDataRef label, const YString& id,
                                  YValuePointer value) {
    using enum YValueControlKind;
    switch (kind) {
        case Tracker: return &AddLabelled<YTracker>(parent, std::move(label), id, std::move(value));
        case Knob: return &AddKnob(parent, std::move(label), id, std::move(value));
        case ValueButton: return &AddLabelled<YValueButton>(parent, std::move(label), id, std::move(value));
    }
    // Reached by a number that was cast to the enum but matches no enumerator.
    return nullptr;
}

YControlValue* CreateValueControlNoKnob(YControl& parent, YValueControlKind kind, YContentDataRef label,
                                        const YString& id, YValuePointer value) {
    if (kind == YValueControlKind::Knob) kind = YValueControlKind::Tracker;
    return CreateValueControl(parent, kind, std::move(label), id, std::move(value));
}

}  // namespace ondrima
