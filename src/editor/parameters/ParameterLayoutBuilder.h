#pragma once

#include <span>
#include <vector>

#include "audio/plugin/YPluginInfo.h"
#include "editor/parameters/YPluginParameters.h"

namespace ondrima {

class YLayout;
class YLayoutGrid;

/// One walk over an effect's parameters, which fills the panel's work area and connects the controls to the panel.
class YPluginParameters::Builder {
public:
    explicit Builder(YPluginParameters& target);

    void CreateControls();

private:
    void CreateAreas();
    void CreateOwnAreas(YControl& workArea);
    /// The parameters' indexes, in the order of showing.
    std::vector<int> FindOrder() const;
    void BeginTopContainer(std::span<const int> order);
    void BeginGrid(int columns);

    bool IsVisible(const YParameterInfo& record) const;
    const ParameterLayout::View& ViewOf(int index) const;

    // `position` is the place in the order of showing.
    void AddParameter(int index, int position);
    void AddCaptionSwitch(int index);
    void AddPushButton(int index, int position);
    void AddValueControl(int index);
    void AddLabel(const YParameterInfo& record, YControl& control);
    void AddAcrossBothCells(YControl& control);
    void Register(int index, YControl& control);

    void AddGroup(int index, int position);
    void PlaceGroup(YControl& group, bool joinsRow);
    void AddEnableSwitch(int index, YControl& group);

    YPluginParameters& panel;
    YPluginInfo& info;
    const EditorMode mode;
    int defaultColumns = 1;

    // Where the next parameter goes.
    YControl* container = nullptr;
    YLayoutGrid* grid = nullptr;
    YLayout* row = nullptr;  ///< Of groups.
    YControl* captionHost = nullptr;
};

}  // namespace ondrima
