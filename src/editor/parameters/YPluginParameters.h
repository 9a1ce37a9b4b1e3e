#pragma once

#include <memory>
#include <vector>

#include "audio/plugin/ParameterViews.h"
#include "editor/parameters/EffectEditorAreas.h"
#include "gui/controls/YPanel.h"

namespace ondrima {

class YPluginHost;
class YScroller;
struct YParameterInfo;

struct YOnPluginParameterChangeParams {
    YObject* sender = nullptr;
    YObject* control = nullptr;
    int index = 0;
};

/// An effect's whole editor, built from its parameter records alone: a control for each, groups, the areas for the
/// effect's own controls and, for parameters that are marked so, a second window of "Advanced settings". It tells the
/// effect of each edit, and shows what the effect reports. User-interface thread.
class YPluginParameters : public YPanel, public ParameterPanel {
public:
    YPluginParameters(YControl* parent, const YString& id, bool withBackground, bool scrollable);
    ~YPluginParameters() override;

    /// Posted when the user has changed a parameter.
    YEvent<YOnPluginParameterChangeParams> OnEdit;

    /// Builds the controls for that effect, which must outlive them; null removes them. The effect may call its host
    /// on any thread, but not during this.
    void SetPluginHost(YPluginHost* newHost, bool advanced = false);

    /// Shows which parameters are enabled now.
    void RefreshAll();
    void RefreshParameter(int index) override;
    void RefreshPanel() override { Refresh(); }

    void Arrange() override;

protected:
    /// The user has changed a parameter, in this panel or in its advanced editor, or the effect has reported one.
    virtual void OnParameterChanged(int index);

private:
    class Builder;

    /// How one parameter shows, if it does: as a control or a group's panel, or in the caption of its group.
    struct Shown {
        ControlRef<> control;
        YCaptionButton* captionSwitch = nullptr;
    };

    /// True if the focus was among the controls that went.
    bool Clear();
    YControl& GetWorkArea() const;
    void ShowWorkArea();
    void ConnectToEffect();
    void CreateAdvancedEditor();
    YParameterInfo& GetRecord(int index) const;

    void FollowGroupSwitches();
    void RedrawControl(int index);
    void OnControlChange(int index);
    void OnEnableSwitchClick(int index);
    void ReportEdit(int index, YObject* control);
    void OnEffectParameterChange(int index);

    YScroller* const scroller;
    YContainer& fillContainer;

    YPluginHost* host = nullptr;
    bool advancedMode = false;
    YControl* topContainer = nullptr;  ///< Holds the parameters.
    EffectEditorAreas areas;
    std::vector<Shown> shown;  ///< By the parameter's index.

    std::unique_ptr<YPluginParameters> advancedEditor;
    YPluginParameters* mainEditor = nullptr;  ///< Of an advanced editor.

    // From the effect's threads.
    YEvent<YOnItemParams<int>> parameterEvent;
    YEvent<> refreshEvent;
};

}  // namespace ondrima
