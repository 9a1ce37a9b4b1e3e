// The controls of the analyzer's settings window, from its top to its bottom.

#include "audio/analyzer/YSpectralAnalyzerAdvanced.h"
#include "base/core/YException.h"
#include "base/values/DisplayKinds.h"
#include "base/values/ValueTexts.h"
#include "base/values/YValueEnum.h"
#include "editor/analyzer/AnalysisClipboard.h"
#include "editor/analyzer/AnalyzerSettingsHelp.h"
#include "editor/analyzer/YAdvancedSettings.h"
#include "editor/colour/YColorScaleEditor.h"
#include "editor/colour/YColorSelectButton.h"
#include "editor/presets/PresetButtons.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YCheckBox.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/YSelector.h"
#include "gui/controls/YStatic.h"
#include "gui/inputs/YSwitcher.h"
#include "gui/inputs/YTabSet.h"
#include "gui/inputs/YTracker.h"

namespace ondrima {
namespace {

using Self = YAdvancedSettings;

// The first is for the row across the top of the window, the second for the enabling button of a
// single graph.
constexpr int kSwitchHeight = 32, kGraphSwitchHeight = 24;
constexpr int kGap = 6;
constexpr YSize kLeastPrefilterSize{500, 300};
// The span of 110 dB is eleven whole steps of the distance between marks below. Keep it a multiple
// if either changes.
constexpr GraphRange kPrefilterLevels{-90, 20};
constexpr int kPrefilterDecibelsBetweenMarks = 10;
constexpr double kDefaultOpacity = 0.5;

// Indexed like settings.graphs, so the order must match. Each text is the panel's id as well as
// the source of its translated caption, so rewording one also changes the id.
constexpr std::array<const char16_t*, kAnalyzerGraphCount> kGraphNames{u"Average", u"Average (infinite)", u"Maximum",
                                                                       u"Maximum (infinite)"};

// One check box of a graph's panel. The setting is a pointer to a member and names no particular
// graph, so a single table serves all the panels: CreateGraphSettingsPanel applies it to its own
// graph.
struct GraphOption {
    const char16_t *id, *text, *help;
    std::atomic<bool> AnalyzerGraphSettings::*setting;
};

constexpr GraphOption kGraphOptions[]{
    {u"ShowPeaks", u"Show peaks", analyzer_help::kShowPeaks, &AnalyzerGraphSettings::peaks},
    {u"ShowColorValues", u"Show sonogram", analyzer_help::kShowSonogram, &AnalyzerGraphSettings::showColorValues},
    {u"ShowColorValuesFill", u"Full sonogram", analyzer_help::kFullSonogram,
     &AnalyzerGraphSettings::showColorValuesFill},
    {u"FillInterior", u"Fill interior", analyzer_help::kFillInterior, &AnalyzerGraphSettings::fill},
    {u"OverrideColor", u"Override color", analyzer_help::kOverrideColor, &AnalyzerGraphSettings::overrideColor},
};

YContentDataRef Label(const YString& text) {
    return CreateTextContent(Translate(text));
}

/// With the setting's range, and its start value as the default.
template <class Value = YValuePercents, class Number>
std::unique_ptr<Value> ValueOf(RangedSetting<Number>& setting, const YString& format = u"{0}") {
    // The value works on the setting through its address, so the setting must outlive the control
    // that takes the value.
    auto value = std::make_unique<Value>(&setting, setting.minimum, setting.maximum);
    value->defaultValue = setting.start;
    value->format = format;
    return value;
}

// Takes the number type from the setting, where ValueOf alone would show percents.
template <class Number>
std::unique_ptr<YValueNumber<Number>> DecibelsOf(RangedSetting<Number>& setting) {
    return ValueOf<YValueNumber<Number>>(setting, u"{+0.2} dB");
}

// The enumeration is deduced from the setting. Unlike ValueOf, this sets no range and no default.
template <class Enum>
std::unique_ptr<YValue> ChoiceOf(std::atomic<Enum>& setting) {
    return std::make_unique<YValueEnum<Enum>>(&setting);
}

template <class Panel = YPanel>
Panel& AddPanel(YControl& parent, const YString& id, const YString& caption) {
    auto& panel = parent.Add<Panel>(id);
    panel.SetCaption(Translate(caption));
    return panel;
}

// The button is bound to the atomic itself, so no handler has to copy its state. The caller still
// has to Wire it if the change needs a repaint or a reinitialisation.
YButton& AddSwitch(YLayout& row, const YString& id, const YString& text, YStdIcon icon, std::atomic<bool>& setting,
                   int height) {
    auto& button = row.Add<YButton>(id, CreateTextIconContent(Translate(text), icon));
    button.layoutHints.minClientSize.height = height;
    button.switchable = true;
    button.BindSwitchedState(&setting);
    return button;
}

// Each box gets a layout of its own, which puts it below the one before instead of beside it.
YCheckBox& AddCheckBox(YControl& panel, const YString& id, const YString& text, std::atomic<bool>& setting) {
    return panel.AddLayout<YLayoutTop>().Add<YCheckBox>(id, Label(text), &setting);
}

YButton& AddIconButton(YControl& panel, const YString& id, YStdIcon icon, const YString& help) {
    auto& button = panel.AddLayout<YLayoutTop>().Add<YButton>(id, CreateIconContent(icon));
    button.SetHelp(Translate(help));
    return button;
}

}  // namespace

// Joins a control to the handler that puts its change into effect; the control has its setting
// already. An empty help text leaves the control's help as it was.
void YAdvancedSettings::Wire(YControl& control, const YString& help, Handler handler) {
    if (!help.IsEmpty()) control.SetHelp(Translate(help));
    control.OnNotify.Connect(this, handler);
}

// The kind of control follows view.valueControls, so the same call can give a different control in
// another view. Use AddLabelled where the kind must be fixed.
void YAdvancedSettings::AddValue(YControl& parent, const YString& id, const YString& label, YValuePointer value,
                                 const YString& help, Handler handler) {
    Wire(*CreateValueControl(parent, view.valueControls, Label(label), id, std::move(value)), help, handler);
}

template <class Control>
void YAdvancedSettings::AddLabelled(YControl& parent, const YString& id, const YString& label, YValuePointer value,
                                    const YString& help, Handler handler) {
    // Made before its label, because CreateLabel needs the control that it belongs to.
    auto& control = parent.Add<Control>(id, std::move(value));
    YStatic::CreateLabel(parent, Label(label), control);
    Wire(control, help, handler);
}

void YAdvancedSettings::AddSwitches(bool full) {
    auto& row = AddLayout<YLayoutTop>();
    if (full) {
        YButton& enable = AddSwitch(row, u"enabled", u"Enable", YStdIcon::Enable, settings.enabled, kSwitchHeight);
        enable.SelectControlType(false);
        // Enabling goes further than the two switches below, which only repaint: it reinitialises
        // the analyzer with its averages and brings the graph panels up to date.
        Wire(enable, analyzer_help::kEnable, &Self::OnGraphEnabled);
    }
    Wire(AddSwitch(row, u"freeze", u"Freeze", YStdIcon::Pause, settings.freeze, kSwitchHeight), analyzer_help::kFreeze,
         &Self::RepaintGraphs);
    Wire(AddSwitch(row, u"normalize", u"Normalize", YStdIcon::Process, settings.normalize, kSwitchHeight),
         analyzer_help::kNormalize, &Self::RepaintGraphs);
}

void YAdvancedSettings::AddGeneralControls(bool full) {
    AddLayout<YLayoutOccupyBorder>(0, kGap, 0, kGap);
    // A value takes two columns, one for its label and one for its control. Six columns therefore
    // put opacity, averaging and smoothness in one row, while trackers, or the opacity alone, get
    // one value to a row.
    auto& grid = AddLayout<YLayoutGrid>(full && view.valueControls != YValueControlKind::Tracker ? 6 : 2);

    auto opacity = ValueOf(settings.alpha);
    // ValueOf has already put the setting's start value here, so this must come after it. The
    // range stays that of the setting.
    opacity->defaultValue = kDefaultOpacity;
    AddValue(*this, u"Opacity", u"Opacity", std::move(opacity), analyzer_help::kOpacity, &Self::RepaintGraphs);
    if (full) {
        // Of these three values, this one changes what the averages are built from, so a repaint
        // would not be enough.
        AddValue(*this, u"Averaging", u"Averaging", ValueOf<YValueTimeMS>(settings.averageLength),
                 analyzer_help::kAveraging, &Self::OnProcessingChanged);
        AddValue(*this, u"Smoothness", u"Smoothness", ValueOf(settings.smoothness), analyzer_help::kSmoothness,
                 &Self::RepaintGraphs);
    }

    auto& viewType = Add<YSelector>(u"ViewType");
    // The items carry no value of their own, so their order is what ties them to the values of
    // settings.viewType.
    for (const char16_t* item : {u"Normal", u"1/3 oct", u"1 oct"}) viewType.AddItem(Label(item));
    viewType.SetSelectedItem(&settings.viewType);
    YStatic::CreateLabel(*this, Label(u"View type"), viewType);
    // The selector gets what its label leaves: five columns of six in the wide grid, one of two in
    // the narrow one.
    grid.SpanColumns(viewType, grid.GetColumnCount() - 1);
    Wire(viewType, analyzer_help::kViewType, &Self::RepaintGraphs);
}

void YAdvancedSettings::AddPages() {
    AddLayout<YLayoutOccupyBorder>(0, kGap, 0, 0);
    auto& tabs = AddLayout<YLayoutTop>().Add<YTabSet>(u"Header", true);
    tabs.SetFont(YStdFont::Large1);
    tabs.SetHelp(Translate(analyzer_help::kTabs));
    auto& pages = AddLayout<YLayoutSwitch>();
    auto& main = pages.Add<YContainer>(u"Settings");
    auto& prefilter = pages.Add<YContainer>(u"Prefilter");
    tabs.AddTab(Label(u"Settings"), &main);
    tabs.AddTab(Label(u"Prefiltering"), &prefilter);

    // Side by side, since one above the other they would not fit a small screen.
    auto& row = main.AddLayout<YLayoutTop>();
    // The panel becomes a child of the page first and is then placed in the row. The appearance
    // panel below goes the same way.
    YPanel& basic = AddPanel(main, u"Basic", u"Basic settings");
    row.AddControl(basic);
    AddBasicSwitches(basic);
    // Follows the check boxes, which have their own layouts. Four columns hold two labelled values
    // to a row, so the twelve values of the next two calls fill six rows. The first call adds
    // five, so its last one shares a row with the first of the second call.
    basic.AddLayout<YLayoutGrid>(4);
    AddDisplayValues(basic);
    AddMeasurementValues(basic);

    YPanel& appearance = AddPanel(main, u"Appearance", u"Appearance");
    appearance.layoutHints.ratio.x = 0;
    row.AddControl(appearance);
    AddAppearance(appearance);

    YPanel& sonogram = AddPanel(main, u"Sonogram", u"Sonogram settings");
    // The sonogram panel is the client control of the page, so it gets the space that the row
    // above leaves.
    main.SetClientControl(&sonogram);
    AddSonogramControls(sonogram);

    AddPrefilterControls(prefilter);
}

void YAdvancedSettings::AddBasicSwitches(YControl& panel) {
    Wire(AddCheckBox(panel, u"SuperResolution", u"Super-resolution mode", settings.superResolution),
         analyzer_help::kSuperResolution, &Self::OnProcessingChanged);
    Wire(AddCheckBox(panel, u"MaximizedSmoothing", u"Analytical smoothing", settings.maximizedSmoothing),
         analyzer_help::kAnalyticalSmoothing, &Self::RepaintGraphs);
    // Has no handler, unlike the two boxes above: the box writes the setting, and the change asks
    // for neither a repaint nor a reinitialisation.
    AddCheckBox(panel, u"EnableWhenHidden", u"Enable when hidden", settings.enableWhenHidden)
        .SetHelp(Translate(analyzer_help::kEnableWhenHidden));
}

void YAdvancedSettings::AddDisplayValues(YControl& panel) {
    using namespace analyzer_help;
    // The first four values here are taken over by Reinitialize(false), so averages and maxima run
    // on while the user drags. The resolution needs just a repaint.
    AddValue(panel, u"Slope", u"Slope", DecibelsOf(settings.slope), kSlope, &Self::OnSettingChanged);
    AddValue(panel, u"Deharmonize", u"Deharmonize", ValueOf(settings.deharmonize), kDeharmonize,
             &Self::OnSettingChanged);
    AddValue(panel, u"Decay", u"Decay", ValueOf(settings.decay), kDecay, &Self::OnSettingChanged);
    AddValue(panel, u"Gain", u"Gain", DecibelsOf(settings.gain), kGain, &Self::OnSettingChanged);
    AddValue(panel, u"Resolution", u"Resolution", DecibelsOf(settings.resolutiondB), kResolution, &Self::RepaintGraphs);
}

void YAdvancedSettings::AddMeasurementValues(YControl& panel) {
    using namespace analyzer_help;
    AddValue(panel, u"TimeResolution", u"Time resolution", ValueOf(settings.timeResolution), kTimeResolution,
             &Self::OnSettingChanged);
    AddValue(panel, u"PeakDetection", u"Peak detection", ValueOf(settings.peakDetection), kPeakDetection,
             &Self::RepaintGraphs);
    AddValue(panel, u"PeakDetectionThreshold", u"Peak threshold", DecibelsOf(settings.peakDetectionThreshold),
             kPeakThreshold, &Self::OnSettingChanged);

    // The four choices from here on are switchers in each view, whatever view.valueControls says.
    // The first three rebuild the averages, the window type does not.
    AddLabelled<YSwitcher>(panel, u"ChannelMode", u"Channel mode", ChoiceOf(settings.channelMode), kChannelMode,
                           &Self::OnProcessingChanged);
    // The setting holds an exponent of two, not the factor itself: a 3 is shown as 8x. The FFT
    // size below is kept in the same way.
    AddLabelled<YSwitcher>(panel, u"Overlap", u"Overlap", ValueOf<YValue2Pow>(settings.overlapPow, u"{0}x"), kOverlap,
                           &Self::OnProcessingChanged);
    AddLabelled<YSwitcher>(panel, u"FFTSize", u"FFT size", ValueOf<YValue2Pow>(settings.fftSizePow), kFFTSize,
                           &Self::OnProcessingChanged);
    AddLabelled<YSwitcher>(panel, u"WindowType", u"Window type", ChoiceOf(settings.windowType), kWindowType,
                           &Self::OnSettingChanged);
}

// Builds a row of enabling buttons and a row of panels. Each call of CreateGraphSettingsPanel adds
// one to both, which keeps the two rows in the same order.
void YAdvancedSettings::AddAppearance(YControl& panel) {
    auto& switches = panel.AddLayout<YLayoutTop>();
    auto& panels = panel.AddLayout<YLayoutTop>();
    for (int index = 0; index < kAnalyzerGraphCount; ++index) {
        // The options are the same for each graph, so only the first panel carries their help.
        YControl& graph =
            CreateGraphSettingsPanel(switches, panels, kGraphNames[index], settings.graphs[index], index == 0);
        if (!view.comparisonAvailable) continue;
        // The index is captured by value, since the loop is long over when the button is clicked.
        // The third panel, for example, copies AnalyzerGraph{2}.
        AddIconButton(graph, u"comparecopy", YStdIcon::ClipboardCopy, analyzer_help::kCopy)
            .OnClick.Connect(this, [this, index] { CopyAnalyzerResults(analyzer, AnalyzerGraph{index}); });
    }
    if (!view.comparisonAvailable) return;

    // Kept apart from settings.graphs, so it is built outside the loop. It gets a paste button
    // where the others have a copy button.
    YControl& comparison = CreateGraphSettingsPanel(switches, panels, u"Comparison", settings.comparison, false);
    AddIconButton(comparison, u"comparepaste", YStdIcon::ClipboardPaste, analyzer_help::kPaste)
        .OnClick.Connect(this, &Self::OnWindowComparePaste);
}

// The check boxes, the colour binding and graphPanels all go on referring to the graph after this
// returns, so pass a member of the analyzer's settings, not a copy.
YControl& YAdvancedSettings::CreateGraphSettingsPanel(YLayout& switches, YLayout& panels, const YString& name,
                                                      AnalyzerGraphSettings& graph, bool withHelp) {
    YButton& enable = AddSwitch(switches, u"Enable", u"Enable", YStdIcon::Enable, graph.enabled, kGraphSwitchHeight);
    enable.SelectControlType(false);
    enable.SetFont(YStdFont::Bold);
    Wire(enable, {}, &Self::OnGraphEnabled);

    auto& panel = panels.Add<YPanel>(name);
    panel.SetCaption(Translate(name), YCaptionType::Small);
    panel.SetCaptionButtons({.help = withHelp});
    for (const auto& [optionId, text, optionHelp, setting] : kGraphOptions)
        Wire(AddCheckBox(panel, optionId, text, graph.*setting), withHelp ? optionHelp : u"", &Self::RepaintGraphs);
    // The colour is reached through calls and not as a plain field, so the binding takes two
    // functions in place of an address.
    const YBinding<YColor> color([&graph] { return graph.GetColor(); }, [&graph](YColor to) { graph.SetColor(to); });
    Wire(panel.AddLayout<YLayoutTop>().Add<YColorSelectButton>(u"Color", color), {}, &Self::RepaintGraphs);

    // UpdateAnalyzerPanelStates finds the panel here. Without the entry its options would not
    // follow the enabling button.
    graphPanels.push_back({panel, graph});
    return panel;
}

void YAdvancedSettings::AddSonogramControls(YControl& panel) {
    // Edits the window's copy of the scale. Until OnColorScaleChanged runs, the analyzer keeps its
    // old colours.
    auto& colors = panel.Add<YColorScaleEditor>(u"Colors", &colorScale);
    panel.SetClientControl(&colors);
    Wire(colors, {}, &Self::OnColorScaleChanged);
    CreatePresetButtons(colors.presets, panel, {.asMenu = true});
    AddLabelled<YTracker>(panel, u"Opacity", u"Opacity", ValueOf(settings.sonogramAlpha),
                          analyzer_help::kSonogramOpacity, &Self::RepaintGraphs);
}

void YAdvancedSettings::AddPrefilterControls(YControl& page) {
    AddLabelled<YTracker>(page, u"Depth", u"Depth", ValueOf(settings.depth), analyzer_help::kDepth,
                          &Self::OnSettingChanged);

    auto& plot = AddPanel<YGraphEditor>(page, u"Prefiltering", u"Prefiltering");
    plot.layoutHints.minClientSize = kLeastPrefilterSize;
    plot.options.cursorLabel = true;
    page.SetClientControl(&plot);

    // Set before the envelope, so that the editor has the analyzer's lock from the moment it works
    // on the analyzer's curve.
    curveEditor.lock = &analyzer.GetLock();
    curveEditor.SetEnvelope(settings.prefiltering);
    curveEditor.OnChange.Connect(this, &Self::OnSettingChanged);
    plot.AddGraph(curveEditor);

    ShowFrequencyAxis(plot, frequencyLabels);
    levelLabels.BuildMarks(kPrefilterLevels.minimum, kPrefilterLevels.maximum, kPrefilterDecibelsBetweenMarks, true);
    // The plot is given an address, which is why the renderer is a member of the window and not a
    // local.
    plot.yAxis.renderer = &levelLabels;
    plot.yAxis.scale = DecibelScale();

    // Loading a prefilter preset changes the curve but does not reinitialise the analyzer, so this
    // connection has to do it.
    prefilterPresets.OnPresetChanged.Connect(this, &Self::OnSettingChanged);
    CreatePresetButtons(prefilterPresets, plot, {.asMenu = true});
}

}  // namespace ondrima
