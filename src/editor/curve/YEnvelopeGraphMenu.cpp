/*
 * Builds and runs a modal window that edits a fixed list of an envelope's points, along with the
 * envelope's switches and grid units. The controls are filled from a copy of the envelope, and
 * their handlers reach the real one through the graph, under its lock. Changes to points pass
 * through EditPoints, which finds the points again, runs the edit, and announces and repaints once
 * the lock is free. Inserting and clearing close the window first, and ExecuteMenu carries them
 * out from the modal result. The graph and the editor may die while a window or menu runs, so
 * handlers test them before use.
 */
#include "editor/curve/YEnvelopeGraphMenu.h"

#include <algorithm>

#include "base/core/Guarded.h"
#include "base/core/Random.h"
#include "base/core/StringFormatter.h"
#include "editor/curve/ShapeIcons.h"
#include "editor/curve/YEnvelopeGraph.h"
#include "editor/curve/YStepSequencerEditor.h"
#include "gui/controls/ButtonRow.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YButtonWithInfo.h"
#include "gui/controls/YCheckBox.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/YSelector.h"
#include "gui/graphs/YGraphEditor.h"
#include "gui/lists/YMenu.h"

namespace ondrima {
namespace {

// The commands that close the menu.
constexpr auto kInsertPoint = static_cast<YModalValue>(10);
// Must differ from kInsertPoint and from the values YModalValue itself defines, because
// ExecuteMenu tells the commands apart by the result of ShowModal.
constexpr auto kClearPoints = static_cast<YModalValue>(12);

/// How far "Randomize" moves a point at most, as a fraction of the range.
constexpr double kRandomReach = 0.1;
// An envelope may have up to kMostUnits, but the menu stays short with "Disable" and the 14 counts
// from 3 to 16. A current count of 20 is therefore ticked nowhere.
constexpr int kMostOfferedUnits = 16;

// The id is used as it is, while the caption and the info are translated here, so callers pass
// them untranslated.
YCheckBox& AddCheckBox(YLayout& rows, const YString& id, const YString& caption, const YString& info, bool on) {
    return rows.Add<YCheckBoxWithInfo>(id, Translate(caption), Translate(info), CheckStateOf(on));
}

YButton& AddButton(YLayout& rows, const YString& id, const YString& caption, const YString& info, YStdIcon icon) {
    return rows.Add<YButtonWithInfo>(id, Translate(caption), Translate(info), icon);
}

/// 0 for none; nothing if the user did not choose.
std::optional<int> AskGridUnits(YControl& owner, int current) {
    YMenu menu;
    const auto offer = [&](const YString& text, int units) {
        // The count itself is the item's value, so the choice needs no table to turn it back into
        // units.
        menu.AddMenuItem(text, units == current ? YStdIcon::CheckBoxOn : YStdIcon::CheckBoxOff, units);
    };
    offer(Translate(u"Disable"), 0);
    for (int units = YEnvelopeGraph::kFewestUnits; units <= kMostOfferedUnits; ++units)
        offer(YString::FromInteger(units), units);
    const std::int64_t choice = menu.Run(&owner);
    // Zero is a real choice, "Disable", so a dismissed menu has to be told apart by kNoChoice and
    // not by a zero.
    return choice == YMenu::kNoChoice ? std::nullopt : std::optional(static_cast<int>(choice));
}

// Fills all 32 values and not just the 8 in use, so steps added later in the sequencer start at
// the base value too.
YEnvelopeGraph::Steps FirstSteps(double value) {
    YEnvelopeGraph::Steps steps{.count = 8, .values = {}};
    steps.values.fill(static_cast<float>(value));
    return steps;
}

// Replaces every point with one per step, each at the left edge of its step. With 8 steps over 0
// to 1 they lie at 0, 0.125 and so on up to 0.875, so none lies at maxX. A NaN marks a step
// without a value of its own, which takes the base value. The count must not exceed the 32 values.
void MakeStaircase(YEnvelope& envelope, const YEnvelopeGraph::Steps& steps, double baseValue) {
    envelope.points.clear();
    for (int step = 0; step < steps.count; ++step) {
        const double value = steps.values[step];
        envelope.points.push_back({.x = envelope.minX + step * (envelope.maxX - envelope.minX) / steps.count,
                                   .y = std::isnan(value) ? baseValue : value,
                                   .type = YEnvelope::PointType::Stairs});
    }
    envelope.NormalizePoints();  // All envelopes share the presets of steps, whatever their ranges are.
}

}  // namespace

YEnvelopeGraphMenu::YEnvelopeGraphMenu(YGraphEditor& editor, YEnvelopeGraph& graph, YPoint clicked,
                                       const Subject& subject)
    : YWindowMenu(u"EnvelopeMenu"), editor(&editor), graph(&graph), clicked(clicked), listed(subject.points) {
    Guarded("YEnvelopeGraphMenu::YEnvelopeGraphMenu", [&] {
        YEnvelope envelope;
        graph.CopyEnvelope(envelope);
        // These pointers lead into the local copy and die with it, so they may set up controls but
        // must not be captured by a handler. Handlers go through `listed` instead.
        std::vector<Point*> points;
        listed.FindIn(envelope, points);

        InheritStyle(&editor);
        SetCaptionFor(points, envelope);
        SetControlType(YControlType::Window);
        AddOkCancelButtons(*this, false);
        AddSwitches(points, envelope);
        AddCommands(points, envelope, subject.offPoint);
        if (points.empty()) {
            AddLayout<YLayoutOccupyBorder>(0, 2, 0, 0);
        } else {
            // The panels show the state of the first point, whatever the others have, but a change
            // made there goes to all listed points.
            AddCurvaturePanel(*points.front());
            AddSmoothingPanel(*points.front());
        }
    });
}

YEnvelopeGraphMenu::~YEnvelopeGraphMenu() {
    // Members are destroyed before the base class, so without this the icons would go while the
    // children still existed.
    DeleteChildren();  // The selector borrows the icons.
}

void YEnvelopeGraphMenu::SetCaptionFor(Points points, const YEnvelope& envelope) {
    // Tested before the single point, so the one point of a one-point envelope counts as all
    // points.
    if (points.size() == envelope.points.size())
        SetCaption(Translate(u"Properties of all points"));
    else if (points.size() == 1)
        SetCaption(Translate(u"Point properties"));
    else
        SetCaption(Format(Translate(u"Properties of {0} points"), points.size()));
}

void YEnvelopeGraphMenu::AddSwitches(Points points, const YEnvelope& envelope) {
    auto& modes = AddLayout<YLayoutTop>();
    ConnectSwitch(
        AddCheckBox(modes, u"DrawingMode", u"Drawing mode",
                    u"Drawing mode hides smoothing and curvatures and lets you draw the shape.", envelope.drawingMode),
        &YEnvelope::drawingMode);
    // One unlocked point leaves the box clear. With two of three points locked, the first click
    // therefore locks the third, and the next one unlocks all of them.
    const bool allLocked =
        std::ranges::all_of(points, [](const Point* point) { return point->Has(YEnvelope::Locked); });
    ConnectFlag(AddCheckBox(modes, u"Locked", u"Locked", u"Locked points cannot be moved or changed.", allLocked),
                YEnvelope::Locked);

    auto& grids = AddLayout<YLayoutTop>();
    AddSnapSwitch(grids, YDirection::Horizontal, envelope.snapToGridX);
    AddSnapSwitch(grids, YDirection::Vertical, envelope.snapToGridY);
}

void YEnvelopeGraphMenu::AddSnapSwitch(YLayout& rows, YDirection axis, bool on) {
    // Without grid lines there is nothing to snap to, so neither the box nor its units button
    // appears.
    if (editor->GetGridValues(axis).empty()) return;
    const bool isX = axis == YDirection::Horizontal;
    YCheckBox& box =
        AddCheckBox(rows, isX ? u"SnaptogridX" : u"SnaptogridY", isX ? u"Snap to grid X" : u"Snap to grid Y",
                    u"In snap-to-grid mode, most operations snap to the nearest grid line.", on);
    ConnectSwitch(box, isX ? &YEnvelope::snapToGridX : &YEnvelope::snapToGridY);
    auto& units = box.AddLayout<YLayoutRight>().Add<YButton>(u"Menu", CreateIconContent(YStdIcon::Process));
    units.OnClick.Connect(this, [this, axis] { OnGridUnitsMenu(axis); });
}

// Buttons with a modalValue close the window and take effect in ExecuteMenu, while the others act
// through their handlers. The limits are checked against the copy made when the menu was built.
void YEnvelopeGraphMenu::AddCommands(Points points, const YEnvelope& envelope, bool offPoint) {
    auto& creating = AddLayout<YLayoutTop>();
    if (offPoint) {
        YButton& insert = AddButton(creating, u"Insert", u"Insert point", u"Creates a point at the mouse position.",
                                    YStdIcon::Pencil);
        insert.modalValue = kInsertPoint;
        insert.SetEnabled(std::ssize(envelope.points) < graph->maxPoints);
    }
    AddButton(creating, u"StepSequencer", u"Step sequencer", u"Generates the envelope from the step sequencer.",
              YStdIcon::Process)
        .OnClick.Connect(this, &YEnvelopeGraphMenu::OnStepSequencer);
    if (points.empty()) return;

    auto& changing = AddLayout<YLayoutTop>();
    // The outer two points stay where they are, so there must be at least one between them to
    // move.
    if (points.size() > 2) {
        AddButton(changing, u"Distribute", u"Distribute points", u"Makes all points equally spaced.", YStdIcon::Process)
            .OnClick.Connect(this, &YEnvelopeGraphMenu::OnDistribute);
    }
    AddButton(changing, u"Randomize", u"Randomize", u"Modifies Y coordinates slightly.", YStdIcon::Process)
        .OnClick.Connect(this, &YEnvelopeGraphMenu::OnRandomize);
    YButton& clear = AddButton(changing, u"Clear", u"Clear points", u"Deletes all points.", YStdIcon::Delete);
    clear.modalValue = kClearPoints;
    clear.SetEnabled(std::ssize(envelope.points) > graph->minPoints);
}

// The name serves both as the control's id and, translated, as its caption.
YControl& YEnvelopeGraphMenu::AddPanel(const YString& name) {
    auto& panel = AddLayout<YLayoutTop>().Add<YPanel>(name);
    panel.SetCaption(Translate(name));
    return panel;
}

void YEnvelopeGraphMenu::AddCurvaturePanel(const Point& first) {
    YControl& panel = AddPanel(u"Curvature");
    auto& selector = panel.AddLayout<YLayoutTop>().Add<YSelector>(u"Value");
    selector.SetControlType(YControlType::NoBackground);
    // Items are added in the order of the enum, so an item's index is its PointType. The handler
    // below casts it straight back.
    for (int index = 0; index < YEnvelope::kPointTypeCount; ++index) {
        const auto type = static_cast<YEnvelope::PointType>(index);
        icons[index] = CreateShapeIcon(type, editor->GetColor(YStdColor::Shape));
        YContentDataRef item =
            CreateTextBitmapContent(YString(GetEnumName(type)), icons[index], ImageArrangement::Above);
        item.Edit().textFlags = YTextFlags::Center | YTextFlags::VCenter;
        selector.AddItem(std::move(item));
    }
    // Set before the handler is connected, so that showing the first point's type cannot impose it
    // on the other points.
    selector.SetSelectedItem(static_cast<int>(first.type));
    selector.OnNotify.Connect(this, [this, &selector] {
        const auto type = static_cast<YEnvelope::PointType>(selector.GetSelectedItem());
        EditEachPoint([&](Point& point) { point.type = type; });
    });

    AddButton(panel.AddLayout<YLayoutTop>(), u"Clear", u"Clear curvature",
              u"Sets the curvature to its default value, which gives a straight line.", YStdIcon::Delete)
        .OnClick.Connect(this, [this] { EditEachPoint([](Point& point) { point.c = point.cx = 0; }); });
}

void YEnvelopeGraphMenu::AddSmoothingPanel(const Point& first) {
    using enum YEnvelope::SmoothingType;
    YControl& panel = AddPanel(u"Smoothing");
    auto& sides = panel.AddLayout<YLayoutTop>();
    ConnectFlag(
        AddCheckBox(sides, u"LockSides", u"Lock sides", u"If enabled, the smoothing factor is equal on both sides.",
                    first.Has(YEnvelope::LockSides)),
        YEnvelope::LockSides);
    ConnectFlag(AddCheckBox(sides, u"Proportional", u"Proportional",
                            u"If enabled, the size of the smoothing area is defined by the smaller side.",
                            first.Has(YEnvelope::Proportional)),
                YEnvelope::Proportional);

    // Any type but Mode1 shows as ticked. The box writes only Mode1 or Mode2, and not before the
    // user clicks it.
    YCheckBox& faster =
        AddCheckBox(panel.AddLayout<YLayoutTop>(), u"FasterSmoothness", u"Faster smoothing",
                    u"Enables a slightly faster algorithm, which, however, often causes unnecessary curving.",
                    first.smoothingType != Mode1);
    faster.OnNotify.Connect(this, [this, &faster] {
        EditEachPoint([type = faster.IsChecked() ? Mode2 : Mode1](Point& point) { point.smoothingType = type; });
    });

    AddButton(panel.AddLayout<YLayoutTop>(), u"Clear", u"Clear smoothing",
              u"Sets the smoothing length to zero, which turns smoothing off.", YStdIcon::Delete)
        .OnClick.Connect(this, [this] { EditEachPoint([](Point& point) { point.smoothX1 = point.smoothX2 = 0; }); });
}

// For settings of the envelope itself, not of its points. They are written under the lock and
// repainted, but not announced through FireClick as edits of points are. The box is read before
// the lock is taken.
void YEnvelopeGraphMenu::ConnectSwitch(YCheckBox& box, std::uint8_t YEnvelope::*setting) {
    box.OnNotify.Connect(this, [this, &box, setting] {
        if (graph) graph->WithEnvelope([&, on = box.IsChecked()](YEnvelope& envelope) { envelope.*setting = on; });
        if (editor) editor->Invalidate();
    });
}

// Gives each listed point the state of the box instead of flipping its own, so points that
// differed agree after one click.
void YEnvelopeGraphMenu::ConnectFlag(YCheckBox& box, YEnvelope::Flag flag) {
    box.OnNotify.Connect(this, [this, &box, flag] {
        EditEachPoint([flag, on = box.IsChecked()](Point& point) { point.Set(flag, on); });
    });
}

void YEnvelopeGraphMenu::ExecuteMenu() {
    Guarded("YEnvelopeGraphMenu::ExecuteMenu", [this] {
        UpdateLayout();
        MoveWindowOnScreen(GetCursorScreenPosition());
        const YModalValue result = ShowModal(editor.Get());
        // Runs after the window has closed, when either object may be gone. The pixel is the one
        // where the menu was called up, not where the pointer is now.
        if (result == kInsertPoint && graph && editor) graph->AddPoint(*editor, clicked);
        if (result == kClearPoints) OnClearPoints();
    });
}

// Called by EditPoints after the lock is released, so listeners that read the envelope can take it
// themselves.
void YEnvelopeGraphMenu::FireClick() {
    if (graph) graph->NotifyChanged();
    if (editor) editor->Invalidate();
}

void YEnvelopeGraphMenu::EditPoints(const std::function<void(YEnvelope&, Points)>& edit) {
    if (!graph) return;
    // A block may be waiting for the lock, so the room for the points is made before it.
    std::vector<Point*> points;
    points.reserve(listed.GetCount());
    graph->WithEnvelope([&](YEnvelope& envelope) {
        listed.FindIn(envelope, points);
        // The pointers lead into envelope.points. Adding, erasing or sorting points there makes
        // them stale, so an edit must be done with them before it does so.
        edit(envelope, points);
    });
    FireClick();
}

// All points change under one lock and are announced once, not point by point.
void YEnvelopeGraphMenu::EditEachPoint(const std::function<void(Point&)>& edit) {
    EditPoints([&](YEnvelope&, Points points) {
        for (Point* point : points) edit(*point);
    });
}

void YEnvelopeGraphMenu::OnStepSequencer() {
    if (!graph) return;
    // A copy, since the graph may die while the window runs.
    YEnvelopeGraph::Steps steps = graph->steps.value_or(FirstSteps(graph->baseValue));
    YStepSequencerEditor sequencer(u"EnvelopeStepSequencerEditor", Translate(u"Step sequencer"), steps.count,
                                   steps.values);
    sequencer.GetGraph().range = graph->GetRanges().y;
    sequencer.GetGraph().base = graph->baseValue;

    const ControlRef self(this);
    const YModalValue result = sequencer.ShowModal(this);
    // This window may have died in the nested loop as well, so `self` is tested first: `graph` is
    // its member and could not be read otherwise.
    if (!self || !graph) return;
    // Kept even if the sequencer was cancelled, so it opens next time as it was left. Only Ok
    // replaces the curve.
    graph->steps = steps;
    if (result != YModalValue::Ok) return;
    EditPoints([&](YEnvelope& envelope, Points) { MakeStaircase(envelope, steps, graph->baseValue); });
    // The staircase has replaced the points this menu was opened for, so the menu closes too.
    // ExecuteMenu does nothing further for Ok.
    EndModal(YModalValue::Ok);
}

void YEnvelopeGraphMenu::OnDistribute() {
    EditPoints([](YEnvelope& envelope, Points points) {
        // Four points at 0, 0.1, 0.9 and 1 have three gaps and move to 0, 1/3, 2/3 and 1. With one
        // point or none, gaps is 0 or -1 and the loop does not run, so neither the division nor
        // front() and back() are reached.
        const auto gaps = std::ssize(points) - 1;
        for (int index = 1; index < gaps; ++index)
            points[index]->x = points.front()->x + index * (points.back()->x - points.front()->x) / gaps;
        // They may have passed points that are not listed, at which normalising alone would stop them.
        std::ranges::stable_sort(envelope.points, {}, &Point::x);
        envelope.NormalizePoints();
    });
}

void YEnvelopeGraphMenu::OnRandomize() {
    EditPoints([](YEnvelope& envelope, Points points) {
        // Each point gets its own random shift, scaled by the range: from -24 to 24 the reach is
        // 4.8. A point at 0.95 in a range of 0 to 1 may land at 1.05 before the points are
        // normalised.
        for (Point* point : points) point->y += NextRandomBipolar() * kRandomReach * (envelope.maxY - envelope.minY);
        envelope.NormalizePoints();
    });
}

void YEnvelopeGraphMenu::OnClearPoints() {
    EditPoints([this](YEnvelope& envelope, Points) {
        // Asks `listed` about each point instead of using the pointers, since erasing moves the
        // points they lead to. Points held by the test on FixedX and FixedY stay.
        std::erase_if(envelope.points, [this](const Point& point) {
            return listed.Contains(point) && !point.Has(YEnvelope::FixedX | YEnvelope::FixedY);
        });
    });
}

void YEnvelopeGraphMenu::OnGridUnitsMenu(YDirection axis) {
    if (!graph) return;
    const auto units = axis == YDirection::Horizontal ? &YEnvelope::overrideUnitsX : &YEnvelope::overrideUnitsY;
    const std::optional<int> chosen = AskGridUnits(*this, graph->WithEnvelope(std::mem_fn(units)));
    // Nothing chosen leaves the units alone, whereas 0 goes on and is stored. The graph and the
    // editor are tested again because the menu ran in between.
    if (!chosen || !graph || !editor) return;
    graph->WithEnvelope([&](YEnvelope& envelope) { envelope.*units = *chosen; });
    // The new count has only been written to the envelope, so the graph is attached again for the
    // editor to take it up before repainting.
    graph->Attach(*editor);
    editor->Invalidate();
}

}  // namespace ondrima
