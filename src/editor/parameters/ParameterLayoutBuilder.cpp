/*
 * Fills a panel with the controls for an effect's parameters. CreateControls makes the areas,
 * works out the order of showing and then walks the visible parameters once. The walk carries its
 * state in `container`, `grid`, `row` and `captionHost`: a group redirects the first two to
 * itself, so that the parameters after it land inside it until the next group. The controls are
 * noted in the panel's `shown` under the parameter's index, not its position, and their events
 * lead back to the panel.
 */
#include "editor/parameters/ParameterLayoutBuilder.h"

#include <algorithm>
#include <numeric>

#include "audio/plugin/YPluginHost.h"
#include "base/core/Numbers.h"
#include "base/core/StringFormatter.h"
#include "editor/parameters/ParameterControls.h"
#include "editor/presets/PresetButtons.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YStatic.h"

namespace ondrima {
namespace {

/// A column of parameters has a cell for the labels and one for the controls.
constexpr int kCellsPerColumn = 2;

// In design pixels.
constexpr int kGroupWidth = 195;
constexpr int kJoinedGroupIndent = 8;
constexpr int kLabelBorder = 2;

}  // namespace

// Reads through the panel's host, which must therefore be set before a builder is made.
YPluginParameters::Builder::Builder(YPluginParameters& target)
    : panel(target), info(target.host->GetInfo()), mode(info.context->editorMode) {}

void YPluginParameters::Builder::CreateControls() {
    CreateAreas();
    // Hidden parameters get an entry too, with nothing in it, so that a parameter's index can be
    // used directly.
    panel.shown.resize(info.parameters.size());
    const std::vector<int> order = FindOrder();
    // The areas exist by now, so an effect without parameters can still fill them.
    // BeginTopContainer needs at least one entry.
    if (order.empty()) return;

    BeginTopContainer(order);
    for (int position = 0; position < std::ssize(order); ++position)
        if (IsVisible(info.parameters[order[position]])) AddParameter(order[position], position);

    const auto isAdvanced = [](const YParameterInfo& record) { return record.layout.inAdvancedEditor; };
    // Only the main panel gets here. The advanced editor is filled by a builder of its own, which
    // would otherwise create yet another one.
    if (!panel.advancedMode && std::ranges::any_of(info.parameters, isAdvanced)) panel.CreateAdvancedEditor();
}

void YPluginParameters::Builder::CreateAreas() {
    YControl& workArea = panel.GetWorkArea();
    if (info.editorLayout.ownArea) return CreateOwnAreas(workArea);
    panel.topContainer = &workArea;
    panel.areas = {.user = &workArea};
}

void YPluginParameters::Builder::CreateOwnAreas(YControl& workArea) {
    const YPluginInfo::EditorLayout& wish = info.editorLayout;
    // Unless the areas stand side by side there is no extra container, and `standard` and `user`
    // become children of the work area itself, like `right`.
    YControl& left = wish.areasSideBySide ? workArea.Add<YContainer>(u"left") : workArea;
    auto& standard = left.Add<YContainer>(u"standard");
    auto& user = left.Add<YContainer>(u"user");
    auto& right = workArea.Add<YContainer>(u"right");
    standard.layoutHints.ratio.y = 0;
    panel.topContainer = &standard;
    panel.areas = {&user, &right};

    const auto fill = [](YLayout& layout, YControl& first, YControl& second) {
        layout.AddControl(first);
        layout.AddControl(second);
    };
    if (wish.areasSideBySide) {
        fill(workArea.AddLayout<YLayoutHorizontal>(), left, right);
        fill(left.AddLayout<YLayoutVertical>(), standard, user);
        if (wish.rightColumnKeepsWidth)
            right.layoutHints.ratio.x = 0;
        else
            left.flags.ratioFromMinimumSize = right.flags.ratioFromMinimumSize = true;
    } else if (wish.rightColumnKeepsWidth) {
        workArea.AddLayout<YLayoutRight>().AddControl(right);
        fill(workArea.AddLayout<YLayoutVertical>(), standard, user);
    } else {
        fill(workArea.AddLayout<YLayoutLeft>(), standard, user);
        workArea.SetClientControl(&right);
    }
}

// Moves a parameter by its offset from the place where the walk meets it. With four parameters and
// an offset of 2 on index 1, the order 0, 1, 2, 3 becomes 0, 2, 3, 1. The walk then looks at
// position 1 again, which now holds 2, and skips index 1 at the end because it is marked as moved.
// Without that mark, a last parameter with a positive offset would be moved for ever.
std::vector<int> YPluginParameters::Builder::FindOrder() const {
    const int count = static_cast<int>(info.parameters.size());
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::vector<bool> moved(count);
    for (int position = 0; position < count; ++position) {
        const int index = order[position];
        const int offset = ViewOf(index).moveOffset;
        if (offset == 0 || moved[index]) continue;
        moved[index] = true;
        order.erase(order.begin() + position);
        // One element is out at this point, so `count - 1` is the end and still a valid place to
        // insert. The saturating sum lets a huge offset mean the first or last place instead of
        // overflowing.
        order.insert(order.begin() + std::clamp(SaturatingSum(position, offset), 0, count - 1), index);
        if (offset > 0) --position;  // Another has taken its place.
    }
    return order;
}

void YPluginParameters::Builder::BeginTopContainer(std::span<const int> order) {
    container = panel.topContainer;
    const auto firstGroup = std::ranges::find_if(order, [&](int index) {
        return info.parameters[index].type == ParameterType::Group && IsVisible(info.parameters[index]);
    });
    // A first group that joins a row needs something to stand beside.
    if (firstGroup != order.end() && ViewOf(*firstGroup).joinsRow) {
        // The parameters before the group go into a container of their own, which PlaceGroup then
        // finds as the neighbour to join.
        row = &container->AddLayout<YLayoutTop>();
        container = &row->Add<YContainer>(u"MainContainer");
    }
    // Also the number for later groups that name none. The first parameter in the order decides,
    // and 0 counts as 1.
    defaultColumns = std::max(1, ViewOf(order.front()).columns);
    BeginGrid(defaultColumns);
}

void YPluginParameters::Builder::BeginGrid(int columns) {
    grid = &container->AddLayout<YLayoutGrid>(kCellsPerColumn * columns);
}

// A parameter marked for one editor appears only there. One marked for both, or for neither,
// appears in both.
bool YPluginParameters::Builder::IsVisible(const YParameterInfo& record) const {
    const ParameterLayout& layout = record.layout;
    if (layout.hidden) return false;
    return panel.advancedMode ? layout.inAdvancedEditor || !layout.inMainEditor
                              : layout.inMainEditor || !layout.inAdvancedEditor;
}

const ParameterLayout::View& YPluginParameters::Builder::ViewOf(int index) const {
    return info.parameters[index].layout.views.at(static_cast<int>(mode));
}

void YPluginParameters::Builder::AddParameter(int index, int position) {
    const YParameterInfo& record = info.parameters[index];
    // BeginTopContainer has already used the columns of the first position.
    if (position > 0 && ViewOf(index).columns > 0) BeginGrid(ViewOf(index).columns);
    if (record.type == ParameterType::Group)
        AddGroup(index, position);
    else if (record.type == ParameterType::PushButton)
        AddPushButton(index, position);
    else if (record.type == ParameterType::Switch && record.layout.asCaptionButton && captionHost)
        AddCaptionSwitch(index);
    else if (record.type != ParameterType::None)
        AddValueControl(index);
}

// The button sits in the caption of the latest framed group, outside the grid, even if unframed
// groups have followed. Before the first framed group, AddParameter makes an ordinary switch
// instead.
void YPluginParameters::Builder::AddCaptionSwitch(int index) {
    YParameterInfo& record = info.parameters[index];
    YCaptionButton& button = captionHost->AddCaptionButton(
        std::make_unique<YCaptionButton>(record.identifier, CreateTextContent(record.name), true, &record.toggle.on));
    button.help = record.help;
    // Captures the panel and not the builder, which is gone by the time of a click.
    button.OnClick.Connect(&panel, [&panel = panel, index](const YOnItemParams<YCaptionButton*>& click) {
        panel.ReportEdit(index, click.sender);
    });
    panel.shown[index].captionSwitch = &button;
}

void YPluginParameters::Builder::AddPushButton(int index, int position) {
    const YParameterInfo& record = info.parameters[index];
    auto& button = container->Add<YButton>(Format(u"Button{0}", position), CreateTextContent(record.name));
    button.SetHelp(record.help);
    // The record is held by reference, so the list of parameters must not be reallocated while the
    // button exists.
    button.OnClick.Connect(&panel, [&record, index] {
        if (record.onPress) record.onPress(index);
    });
    AddAcrossBothCells(button);
    Register(index, button);
}

void YPluginParameters::Builder::AddValueControl(int index) {
    YParameterInfo& record = info.parameters[index];
    const auto [control, needsLabel] = CreateParameterControl(record, *container, mode);
    if (needsLabel) {
        // The label enters the grid first, to take the cell before its control.
        AddLabel(record, control);
        grid->AddControl(control);
    } else {
        AddAcrossBothCells(control);
    }
    control.OnNotify.Connect(&panel, [&panel = panel, index] { panel.OnControlChange(index); });
    Register(index, control);
}

void YPluginParameters::Builder::AddLabel(const YParameterInfo& record, YControl& control) {
    const YTextFlags textFlags = mode == EditorMode::Sliders ? kLabelTextFlags : kCenteredTextFlags;
    auto& label = grid->Add<YStatic>(record.identifier + u"Label", CreateTextContent(record.name, textFlags));
    label.layoutHints.border.x = kLabelBorder;
    if (record.layout.boldLabel) label.SetFont(YStdFont::Bold);
    if (mode == EditorMode::Knobs) {
        label.layoutHints.placement = YAlignment::Center;
        label.layoutHints.ratio.x = 0;
    }
    control.SetLinkedControl(&label);
}

// Taking the whole pair of cells keeps the labels and controls that follow in their own columns.
void YPluginParameters::Builder::AddAcrossBothCells(YControl& control) {
    grid->AddControl(control);
    grid->SpanColumns(control, kCellsPerColumn);
}

void YPluginParameters::Builder::Register(int index, YControl& control) {
    control.SetEnabled(info.parameters[index].layout.enabled);
    panel.shown[index].control = &control;
}

void YPluginParameters::Builder::AddGroup(int index, int position) {
    const YParameterInfo& record = info.parameters[index];
    const ParameterLayout::View& view = ViewOf(index);
    const bool framed = record.layout.hostsCaptionButtons;

    auto& group = panel.topContainer->Add<YPanel>(Format(u"Group{0}", position), framed);
    group.layoutHints.minClientSize.width = kGroupWidth;
    group.SetCaption(record.name, YCaptionType::Small);
    group.flags.collapsable = record.layout.collapsible;
    // Must come before `container` is set to this group, since PlaceGroup takes it for the
    // previous neighbour.
    PlaceGroup(group, view.joinsRow);
    if (framed)
        captionHost = &group;
    else if (view.joinsRow)
        group.AddLayout<YLayoutOccupyBorder>(kJoinedGroupIndent, 0, 0, 0);

    if (record.group.icon)
        group.AddLayout<YLayoutRight>().Add<YStatic>(u"icon", CreateBitmapContent(*record.group.icon));
    if (record.group.presets) {
        CreateRandomButton(*record.group.presets, group);
        CreatePresetButtons(*record.group.presets, group, {.full = false});
    }
    if (record.group.on) AddEnableSwitch(index, group);
    group.SetHelp(record.help);
    if (record.help.IsEmpty()) {
        group.flags.collectsInnerHelp = false;
        group.SetCaptionButtons({.close = true, .maximize = true, .minimize = true});
    }
    Register(index, group);

    container = &group;
    BeginGrid(view.columns > 0 ? view.columns : defaultColumns);
}

// Only the last group keeps its collapse button, which then acts on its whole row.
void YPluginParameters::Builder::PlaceGroup(YControl& group, bool joinsRow) {
    // While the walk is still in the top container there is nothing to join, and the group opens a
    // row even if it asked to join one. Otherwise `row` is set, because whatever made the previous
    // container also made its row.
    YControl* const previous = container == panel.topContainer ? nullptr : container;
    if (previous) previous->flags.collapsable = false;
    if (previous && joinsRow)
        group.CollapseWith(*previous);
    else
        row = &panel.topContainer->AddLayout<YLayoutTop>();
    row->AddControl(group);
}

void YPluginParameters::Builder::AddEnableSwitch(int index, YControl& group) {
    std::atomic<bool>* const on = info.parameters[index].group.on;
    YCaptionButton& button = group.AddCaptionButton(
        std::make_unique<YCaptionButton>(u"enable", CreateIconContent(YStdIcon::Enable), true, on));
    button.OnClick.Connect(&panel, [&panel = panel, index] { panel.OnEnableSwitchClick(index); });
    // Sets the starting state only; later the panel's FollowGroupSwitches copies the flag again.
    group.flags.passesEnableToChildren = *on;
}

}  // namespace ondrima
