#include "editor/analyzer/AnalyzerPanel.h"

#include "audio/analyzer/YSpectralAnalyzerAdvanced.h"
#include "base/core/Guarded.h"
#include "editor/analyzer/AnalysisClipboard.h"
#include "editor/analyzer/CustomGraphEditor.h"
#include "editor/analyzer/YAdvancedSettings.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YLayout.h"

namespace ondrima {
namespace {

constexpr char16_t kAnalyzerHelp[] = u"<name>Analyzer button</name> enables or disables the analyzer.";
constexpr char16_t kFillHelp[] =
    u"<name>Fill button</name> enables or disables the full-size sonogram behind the analyzer.";
constexpr char16_t kSonogramHelp[] = u"<name>Sonogram button</name> enables or disables the sonogram.";
constexpr char16_t kSettingsHelp[] =
    u"<name>Settings button</name> shows the settings of the analyzer and the sonogram.";
constexpr char16_t kSideChainHelp[] = u"<name>Side-chain button</name> makes the analyzer and the sonogram work with "
                                      u"the side-chain signal instead of the normal input.";
constexpr char16_t kPreHelp[] =
    u"<name>Pre button</name> makes the analyzer and the sonogram work with the input signal instead of the output.";
constexpr char16_t kPauseHelp[] = u"<name><img icon=pause> button</name> stops the analyzer temporarily.";
constexpr char16_t kNormalizeHelp[] =
    u"<name><img icon=up> button</name> controls the normalization, which makes the loudest frequency reach 0 dB.";
constexpr char16_t kResetHelp[] = u"<name><img icon=Cancel> button</name> resets the analyzer state. This is "
                                  u"particularly useful with the infinite average and maximum.";
constexpr char16_t kCopyHelp[] =
    u"<name><img icon=ClipboardCopy> button</name> copies the current analysis to the clipboard. Then you can use the "
    u"paste button to show the analysis in any instance of the analyzer.";
constexpr char16_t kPasteHelp[] =
    u"<name><img icon=ClipboardPaste> button</name> pastes analysis from the system clipboard and displays it in the "
    u"graph.";

YButton& AddTextButton(YLayout& row, const YString& name, const YString& help) {
    return AddPanelButton(row, name, CreateTextContent(Translate(name)), help);
}

YButton& AddRowIconButton(YLayout& row, const YString& id, YStdIcon icon, const YString& help) {
    YButton& button = AddPanelButton(row, id, CreateIconContent(icon), help);
    button.flags.ratioFromMinimumSize = false;
    button.layoutHints.ratio.x = 0;
    return button;
}

YButton& Switching(std::atomic<bool>& setting, YButton& button) {
    button.switchable = true;
    button.BindSwitchedState(&setting);
    return button;
}

/// The editor is repainted afterwards, since nothing else does that while the analyzer is off.
void OnClickDo(YButton& button, CustomGraphEditor& editor, const char* name,
               void (*handler)(YSpectralAnalyzerAdvanced&)) {
    button.OnClick.Connect(&editor, [&editor, name, handler] {
        Guarded(name, [&] { handler(editor.GetAnalyzer()); });
        editor.Invalidate();
    });
}

void OnEnable(YSpectralAnalyzerAdvanced& analyzer) {
    analyzer.Reinitialize(true);
}

void OnEnableMicroSonogram(YSpectralAnalyzerAdvanced& analyzer) {
    analyzer.settings.enabled = true;
    analyzer.Reinitialize(true);
}

void OnReset(YSpectralAnalyzerAdvanced& analyzer) {
    analyzer.ClearAll();
}

void OnCompareCopy(YSpectralAnalyzerAdvanced& analyzer) {
    CopyAnalyzerResults(analyzer);
}

void AddViewButtons(CustomGraphEditor& editor, YLayout& row) {
    AnalyzerSettings& settings = editor.GetAnalyzer().settings;
    YButton& analyzer = Switching(settings.enabled, AddTextButton(row, u"Analyzer", kAnalyzerHelp));
    YButton& fill =
        Switching(settings.Graph(AnalyzerGraph::Average).showColorValuesFill, AddTextButton(row, u"Fill", kFillHelp));
    YButton& sonogram = Switching(settings.sonogramEnabled, AddTextButton(row, u"Sonogram", kSonogramHelp));
    OnClickDo(analyzer, editor, "OnEnable", OnEnable);
    OnClickDo(fill, editor, "OnEnableMicroSonogram", OnEnableMicroSonogram);
    OnClickDo(sonogram, editor, "OnSonogramEnable", OnEnable);
}

void AddSettingsButton(CustomGraphEditor& editor, YLayout& row, bool full) {
    AddTextButton(row, u"Settings", kSettingsHelp).OnClick.Connect(&editor, [&editor, full] {
        Guarded(full ? "OnShowSettingsFull" : "OnShowSettings",
                [&] { YAdvancedSettings(u"AnalyzerSettings", editor, full).ShowModal(&editor); });
    });
}

void AddSignalButtons(AnalyzerSettings& settings, YLayout& row, const AnalyzerPanelOptions& options) {
    if (options.sideChainButton)
        Switching(settings.useSideChain, AddTextButton(row, u"Side-chain", kSideChainHelp)).SetFont(YStdFont::Small);
    if (options.preButton) Switching(settings.pre, AddTextButton(row, u"Pre", kPreHelp)).SetFont(YStdFont::Small);
}

void AddIconButtons(CustomGraphEditor& editor, YLayout& row) {
    using enum YStdIcon;
    AnalyzerSettings& settings = editor.GetAnalyzer().settings;
    Switching(settings.freeze, AddRowIconButton(row, u"Pause", Pause, kPauseHelp));
    Switching(settings.normalize, AddRowIconButton(row, u"Normalize", Up, kNormalizeHelp))
        .OnClick.Connect(&editor, &YControl::Invalidate);  // The comparison may show while the analyzer is off.
    OnClickDo(AddRowIconButton(row, u"Reset", Cancel, kResetHelp), editor, "OnReset", OnReset);
    if (!editor.GetViewOptions().comparisonAvailable) return;
    OnClickDo(AddRowIconButton(row, u"Copy", ClipboardCopy, kCopyHelp), editor, "OnCompareCopy", OnCompareCopy);
    OnClickDo(AddRowIconButton(row, u"Paste", ClipboardPaste, kPasteHelp), editor, "OnComparePaste",
              PasteAnalyzerResults);
}

}  // namespace

YButton& AddPanelButton(YLayout& row, const YString& id, YContentDataRef content, const YString& help) {
    auto& button = row.Add<YButton>(id, std::move(content));
    button.SelectControlType(false);
    button.SetFont(YStdFont::Bold);
    button.SetHelp(Translate(help));
    button.flags.ratioFromMinimumSize = true;  // Equal shares would make the row far wider than its texts.
    button.flags.enableSaveState = false;      // What a switch shows belongs to the plug-in, not to the window.
    return button;
}

void CreateAnalyzerPanel(CustomGraphEditor& editor, YLayout& row, const AnalyzerPanelOptions& options) {
    AddViewButtons(editor, row);
    AddSettingsButton(editor, row, options.fullSettings);
    AddSignalButtons(editor.GetAnalyzer().settings, row, options);
    AddIconButtons(editor, row);
}

}  // namespace ondrima
