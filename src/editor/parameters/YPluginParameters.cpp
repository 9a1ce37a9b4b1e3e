/*
 * Shows an effect's parameters and keeps the controls, the effect and an optional window of
 * advanced settings in step. SetPluginHost clears the old controls, lets a Builder make new ones
 * and then opens the effect's own editor in the areas left for it. A user's edit runs through
 * ReportEdit to the effect; a change by the effect comes back as a posted event, which redraws the
 * controls. `shown` runs parallel to the effect's parameters and is empty while there is no host.
 */
#include "editor/parameters/YPluginParameters.h"

#include "audio/plugin/YPluginHost.h"
#include "audio/plugin/YPluginInfo.h"
#include "base/core/Guarded.h"
#include "editor/parameters/ParameterLayoutBuilder.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YScroller.h"
#include "gui/inputs/YEdit.h"

namespace ondrima {
namespace {

/// In design pixels. Its scroller alone would ask for no more than the room of its scroll bar.
constexpr int kAdvancedEditorHeight = 300;

}  // namespace

YPluginParameters::YPluginParameters(YControl* parent, const YString& id, bool withBackground, bool scrollable)
    : YPanel(parent, id, withBackground),
      scroller(scrollable ? &Add<YScroller>(u"container", YScroller::Bars{.vertical = true}) : nullptr),
      fillContainer(Add<YContainer>(u"fillcontainer")) {
    auto& holders = AddLayout<YLayoutSwitch>();
    if (scroller) holders.AddControl(*scroller);
    holders.AddControl(fillContainer);
    parameterEvent.Connect(this, [this](const YOnItemParams<int>& index) { OnEffectParameterChange(index.item); });
    refreshEvent.Connect(this, &YPluginParameters::RefreshAll);
}

YPluginParameters::~YPluginParameters() {
    // Clear calls into the effect, and an exception that left the destructor would end the
    // program.
    Guarded("YPluginParameters::~YPluginParameters", [&] { Clear(); });
}

void YPluginParameters::SetPluginHost(YPluginHost* newHost, bool advanced) {
    const auto lock = LockExclusive();
    if (newHost == host) return;
    // Clear still needs the old host, to close its editor, so it runs before the new one is
    // stored.
    const bool lostFocus = Clear();
    host = newHost;
    advancedMode = advanced;
    if (host) {
        Builder(*this).CreateControls();
        // Comes after the builder, which sets the areas that the effect is given. The advanced
        // panel stays out, so that the effect's editor is opened once.
        if (!advancedMode) ConnectToEffect();
    }

    GetWindow().BuildTabOrder();
    if (YControl* before = lostFocus ? GetWorkArea().FindPreviousFocusable() : nullptr) before->SetFocus();
    ShowWorkArea();
    Refresh();
}

bool YPluginParameters::Clear() {
    // Goes first, while the host is still set: its destructor runs Clear on its own panel, which
    // reads that host.
    advancedEditor.reset();
    shown.clear();
    if (!host) return false;
    if (!advancedMode) {
        // Sent while the areas and their children still exist, so that the effect can let go of
        // them before they are deleted.
        host->Send(EffectCommand::CloseEditor, YCommandArguments(YCallbackArgument::Borrowed(&areas)));
        host->SetCallback(HostCommand::RefreshEditor, nullptr);
        host->SetCallback(HostCommand::ParameterChanged, nullptr);
    }
    // Has to be found before `host` is reset. For an effect that refuses scrolling, GetWorkArea
    // would afterwards give the scroller's container, and the wrong children would be deleted.
    YControl& workArea = GetWorkArea();
    host = nullptr;
    topContainer = nullptr;
    areas = {};
    return workArea.DeleteChildren();
}

YControl& YPluginParameters::GetWorkArea() const {
    const bool scrolls = scroller && !(host && host->GetInfo().editorLayout.noScrolling);
    return scrolls ? scroller->container : fillContainer;
}

void YPluginParameters::ShowWorkArea() {
    const bool fills = &GetWorkArea() == &fillContainer;
    fillContainer.SetVisible(fills);
    if (scroller) scroller->SetVisible(!fills);
    if (fills)
        fillContainer.UpdateLayout();
    else
        scroller->Redraw();
}

void YPluginParameters::ConnectToEffect() {
    // The callbacks only post events and leave the work to their handlers. They are set before the
    // editor opens, so a change reported during opening is not missed.
    host->SetCallback(HostCommand::RefreshEditor, [this](int) { refreshEvent.PostAndWake(); });
    host->SetCallback(HostCommand::ParameterChanged, [this](int index) { parameterEvent.PostAndWake({this, index}); });
    host->Send(EffectCommand::OpenEditor, YCommandArguments(YCallbackArgument::Borrowed(&areas)));
}

void YPluginParameters::CreateAdvancedEditor() {
    const YString title = u"Advanced settings";
    advancedEditor = std::make_unique<YPluginParameters>(nullptr, host->GetName() + u"Advanced", true, true);
    advancedEditor->mainEditor = this;
    advancedEditor->flags.saveSubControlState = false;  // What it shows belongs to the effect.
    advancedEditor->SetControlType(YControlType::Window);
    advancedEditor->OpenWindow({.owner = this, .caption = title});
    // `true` makes it an advanced panel, which neither connects to the effect nor creates a
    // further window.
    advancedEditor->SetPluginHost(host, true);
    advancedEditor->layoutHints.minClientSize.height = kAdvancedEditorHeight;

    auto& button = topContainer->AddLayout<YLayoutTop>().Add<YButton>(u"AdvancedButton", CreateTextContent(title));
    button.SetFont(YStdFont::Large3);
    button.OnClick.Connect(this, [this] { advancedEditor->ShowAsWindow(); });
}

YParameterInfo& YPluginParameters::GetRecord(int index) const {
    return host->GetInfo().parameters[index];
}

void YPluginParameters::Arrange() {
    YPanel::Arrange();
    FollowGroupSwitches();
}

// The flags are copies of the groups' switches, so they are brought up to date after a layout, a
// refresh or a click. Without a host the loop has nothing to visit and GetRecord is not reached.
void YPluginParameters::FollowGroupSwitches() {
    for (int index = 0; index < std::ssize(shown); ++index) {
        const std::atomic<bool>* const on = GetRecord(index).group.on;
        if (on && shown[index].control) shown[index].control->flags.passesEnableToChildren = *on;
    }
}

void YPluginParameters::RefreshAll() {
    const auto lock = LockExclusive();
    // An event posted earlier may arrive after the host has been taken away.
    if (!host) return;
    if (&GetWorkArea() != &fillContainer) scroller->Redraw();
    FollowGroupSwitches();
    for (int index = 0; index < std::ssize(shown); ++index) {
        const bool enabled = GetRecord(index).layout.enabled;
        if (shown[index].control) shown[index].control->SetEnabled(enabled);
        if (shown[index].captionSwitch) shown[index].captionSwitch->flags.enabled = enabled;
        RedrawControl(index);
    }
    if (advancedEditor) advancedEditor->RefreshAll();
}

void YPluginParameters::RefreshParameter(int index) {
    RedrawControl(index);
    if (advancedEditor) advancedEditor->RedrawControl(index);
}

void YPluginParameters::RedrawControl(int index) {
    const auto lock = LockExclusive();
    // The index may come from the effect, or from an event that outlived the controls it was meant
    // for.
    if (index < 0 || index >= std::ssize(shown)) return;
    YControl* const control = shown[index].control;
    // An edit keeps its own copy of the text, unlike the controls that read the record directly.
    if (auto* edit = dynamic_cast<YEdit*>(control)) edit->SetText(GetRecord(index).text);
    if (control) control->Redraw();
    if (shown[index].captionSwitch) Refresh();
}

void YPluginParameters::OnControlChange(int index) {
    YParameterInfo& record = GetRecord(index);
    YControl* const control = shown[index].control;
    // Stored first, because the twin's redraw and the effect both take the text from the record.
    if (const auto* edit = dynamic_cast<YEdit*>(control)) record.text = edit->GetText();
    YPluginParameters* const twin = advancedMode ? mainEditor : advancedEditor.get();
    if (twin && record.layout.inMainEditor && record.layout.inAdvancedEditor) twin->RedrawControl(index);
    ReportEdit(index, control);
}

// The flag must follow the switch before the refresh, or the group's controls would be drawn in
// their former state.
void YPluginParameters::OnEnableSwitchClick(int index) {
    FollowGroupSwitches();
    shown[index].control->Refresh();
    ReportEdit(index, shown[index].control);
}

void YPluginParameters::ReportEdit(int index, YObject* control) {
    host->Send(EffectCommand::ParameterChanged, YCommandArguments(YCallbackArgument::Integer(index)));
    OnEdit.Post({this, control, index});
    OnParameterChanged(index);
}

// Passes a change in the advanced window on to the main panel, whose own `mainEditor` is null,
// which ends the chain.
void YPluginParameters::OnParameterChanged(int index) {
    if (mainEditor) mainEditor->OnParameterChanged(index);
}

void YPluginParameters::OnEffectParameterChange(int index) {
    if (index >= 0) {
        RefreshParameter(index);
        OnParameterChanged(index);
        return;
    }
    // A negative index names no single parameter, so the top containers of both panels are
    // refreshed. The advanced panel may be missing, and without a host there is no top container.
    for (YPluginParameters* panel : {this, advancedEditor.get()})
        if (panel && panel->topContainer) panel->topContainer->Refresh();
}

}  // namespace ondrima
