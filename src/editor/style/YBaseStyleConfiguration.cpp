/*
 * Edits a style's main colours in place, loads and saves its definition, and can go back to the
 * settings that the style had when the window was made. Colour buttons and presets write into the
 * style's own colours, and OnColorChanged then copies these into the definition. Every change,
 * also a loaded file or a cancel, ends in ShowChange, which has the style read the definition and
 * refreshes its windows. Window sizes are measured before that reading and adjusted after the
 * refresh, and this order has to stay.
 */
#include "editor/style/YBaseStyleConfiguration.h"

#include "base/core/StringFormatter.h"
#include "base/core/YException.h"
#include "base/streams/SaveFile.h"
#include "base/text/YResourcePackage.h"
#include "editor/colour/ColorCells.h"
#include "editor/colour/YColorSelectButton.h"
#include "editor/presets/PresetButtons.h"
#include "gui/controls/LayoutArithmetic.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YStatic.h"
#include "gui/controls/YWindows.h"
#include "gui/dialogs/AskForFile.h"
#include "gui/dialogs/ShowingFailure.h"
#include "gui/styles/StyleFiles.h"
#include "gui/styles/YBaseStyle.h"

namespace ondrima {
namespace {

// In the order of the style's main colours: entry 2, "Background of editors", labels the button
// that edits GetMainColors()[2].
constexpr const char16_t* kColorLabels[kMainColorCount] = {u"General control background", u"Control title background",
                                                           u"Background of editors", u"Highlight of selectors"};

// Index 2 gives "value2". Stored presets use these names, so with other names LoadPreset would
// find no colours in them.
YString PresetAttribute(int index) {
    return u"value" + YString::FromInteger(index);
}

FileRequest DefinitionFileRequest(const YString& title) {
    return {u"BaseStyleLoadDialog", Translate(title), Translate(u"Style definition files"), u"yrf"};
}

YButton& AddButton(YLayout& row, const YString& id, YContentDataRef content, const YString& help) {
    auto& button = row.Add<YButton>(id, std::move(content));
    button.SetHelp(Translate(help));
    return button;
}

}  // namespace

// ---- Building ----

YBaseStyleConfiguration::YBaseStyleConfiguration(YControl* over, YBaseStyle& configured, FrameOnly)
    : YWindow(u"YBaseStyleConfiguration", {.owner = over, .caption = Translate(u"Style configuration")}),
      style(configured) {
    flags.saveSubControlState = false;
    // Taken before any control exists that could change the style, so Cancel goes back to the
    // state before the window, in derived windows too.
    style.SaveSettings(savedSettings);
}

YBaseStyleConfiguration::YBaseStyleConfiguration(YControl* over, YBaseStyle& configured)
    : YBaseStyleConfiguration(over, configured, FrameOnly{}) {
    AddColorControls(*this);
    auto& row = AddLayout<YLayoutHorizontal>();
    AddButton(row, u"loaddef", CreateTextContent(u"Load definition"),
              u"<name>Load definition button</name> loads the style resources from a file.")
        .OnClick.Connect(this, &YBaseStyleConfiguration::OnLoadDefinition);
    AddButton(row, u"savedef", CreateTextContent(u"Save definition"),
              u"<name>Save definition button</name> saves the current style resources to a file.")
        .OnClick.Connect(this, &YBaseStyleConfiguration::OnSaveDefinition);
    AddOkAndCancel(row, {0, 100});
}

void YBaseStyleConfiguration::AddColorControls(YControl& container) {
    CreatePresetButtons(presets, container);
    // A change of preset is passed on as a notification of this window.
    presets.OnPresetChanged.ConnectEvent(OnNotify);

    container.AddLayout<YLayoutGrid>(4);
    for (int index = 0; index < kMainColorCount; ++index) {
        // The button gets a pointer into the style's own array, so a chosen colour is already in
        // the style when OnColorChanged runs.
        auto& button = container.Add<YColorSelectButton>(u"maincoloreditor" + YString::FromInteger(index),
                                                         &style.GetMainColors()[index]);
        YStatic::CreateLabel(container, CreateTextContent(Translate(kColorLabels[index])), button);
        button.SetCaption(Format(Translate(u"Main color {0}"), index));
        button.SetHelp(Translate(u"<name>Color button</name> shows a color editor in which you set this color."));
        button.layoutHints.minClientSize = {32, 32};
        button.flags.enableSaveState = false;
        button.OnNotify.Connect(this, &YBaseStyleConfiguration::OnColorChanged);
    }
}

void YBaseStyleConfiguration::AddOkAndCancel(YLayout& row, YPoint ratio) {
    YButton& ok = AddButton(row, u"ok", CreateIconContent(YStdIcon::Ok),
                            u"<name><img icon=ok> button</name> accepts the settings and closes the window.");
    // Ok needs no handler: each change has been applied as it was made, so it only has to close
    // the window.
    ok.modalValue = YModalValue::Ok;
    ok.MakeDefaultButton();
    YButton& cancel = AddButton(row, u"cancel", CreateIconContent(YStdIcon::Cancel),
                                u"<name><img icon=cancel> button</name> cancels all changes.");
    // Cancel has work to do before the window closes, so it goes through a handler that ends the
    // modal run itself.
    cancel.OnClick.Connect(this, &YBaseStyleConfiguration::OnCancel);
    cancel.MakeCancelButton();
    ok.layoutHints.ratio = cancel.layoutHints.ratio = ratio;
}

bool YBaseStyleConfiguration::Run(YShowOver over) {
    ShowModal(over);
    return changed;
}

// ---- Changing the style ----

void YBaseStyleConfiguration::ShowChange() {
    // Reading the definition changes the least sizes, so the old ones have to be measured first.
    const std::vector<WindowSize> before = MeasureStyleWindows();
    YWindows& registry = *style.GetOwner();
    style.LoadDefinition(registry);
    // Set only once the definition has been read. If the reading throws, the flag keeps its value
    // and no window is refreshed.
    changed = true;
    registry.RefreshStyleWindows(&style);
    FollowLeastSizes(before);
}

void YBaseStyleConfiguration::ReportBadDefinition() {
    ErrorBox(Translate(u"Error loading the style definition."), this);
}

// The colours have been changed in place, where reading the definition would overwrite them.
void YBaseStyleConfiguration::OnColorChanged() {
    YXmlItem& root = style.GetResources().GetIndex();
    // The callers do not say which colour has changed, and LoadPreset may have changed several, so
    // all are written.
    for (int index = 0; index < kMainColorCount; ++index)
        root.SetAttribute(MainColorAttribute(index), FormatColorHex(style.GetMainColors()[index]));
    ShowChange();
    Invalidate();
}

void YBaseStyleConfiguration::OnLoadDefinition() {
    const std::optional<YString> path = AskFileToOpen(DefinitionFileRequest(u"Load style definition"), this);
    if (!path) return;
    // After a failure the window stays open, and savedSettings is untouched, so Cancel still leads
    // back to the first state.
    try {
        AttachStyleFile(style, *path);
        ShowChange();
    } catch (const YException&) {
        ReportBadDefinition();
    }
}

void YBaseStyleConfiguration::OnSaveDefinition() {
    const std::optional<YString> path = AskFileToSave(DefinitionFileRequest(u"Save style definition"), this);
    if (!path) return;
    // The edited colours need no gathering here, because OnColorChanged has already put them into
    // the resources that are written.
    ShowingFailure(*this, [&] { SaveFileSafely(*path, [this](YStream& file) { style.SaveResources(file); }); });
}

// The settings alone would not reach the windows on screen, so ShowChange follows them. It runs
// even if the user changed nothing. EndModal stands outside the try block, so the window closes
// either way.
void YBaseStyleConfiguration::OnCancel() {
    try {
        style.LoadSettings(savedSettings);
        ShowChange();
    } catch (const YException&) {
        ReportBadDefinition();  // The old style's file has been damaged meanwhile. The user can still leave.
    }
    EndModal(YModalValue::Cancel);
}

std::vector<YBaseStyleConfiguration::WindowSize> YBaseStyleConfiguration::MeasureStyleWindows() const {
    std::vector<WindowSize> sizes;
    // Styles are compared by address: a window with another style object is left out, even if that
    // object is of the same kind.
    for (YControl* window : YWindows::Instance().GetWindowSystem().GetWindows())
        if (&window->GetStyle() == &style && window->IsWindowOpen() && !window->IsMaximized())
            sizes.push_back({window, window->GetSize(), window->GetMinimumSize()});
    return sizes;
}

// A refreshed window only grows to its new least size, so a smaller scale would leave it as large as a larger one
// made it. Each keeps instead the room that it had beyond its least size: after any change, and after going back, it
// has the size that a window opened anew at the scale in force would have.
void YBaseStyleConfiguration::FollowLeastSizes(const std::vector<WindowSize>& before) {
    for (const auto& [window, size, least] : before) {
        // A window may have been closed or destroyed since it was measured.
        if (!window || !window->IsWindowOpen()) continue;
        const YSize now = window->GetMinimumSize();
        // A window 500 wide with a least width of 400 had 100 to spare. If the least width is now
        // 320, it becomes 420 wide. One that was only 380 wide would come to 300, and is raised to
        // 320.
        window->SetSize(Larger(now, {size.width - least.width + now.width, size.height - least.height + now.height}));
    }
}

// ---- Presets ----

bool YBaseStyleConfiguration::SavePreset(YXmlItem& preset) {
    for (int index = 0; index < kMainColorCount; ++index)
        preset.SetAttribute(PresetAttribute(index), FormatColorHex(style.GetMainColors()[index]));
    return true;
}

bool YBaseStyleConfiguration::LoadPreset(YXmlItem& preset) {
    // A colour that the preset lacks stays as the style has it. OnColorChanged comes after the
    // loop, so the definition is read once and not once for each colour.
    for (int index = 0; index < kMainColorCount; ++index)
        if (const YString* text = preset.FindAttribute(PresetAttribute(index)))
            style.GetMainColors()[index] = ParseColorHex(*text);
    OnColorChanged();
    return true;
}

YContentDataRef YBaseStyleConfiguration::GetPresetContent(const YXmlItem& preset, YControl&) {
    // A local set, so that drawing the picture of a preset leaves the style's colours alone.
    MainColors colors;
    for (int index = 0; index < kMainColorCount; ++index)
        colors[index] = ParseColorHex(preset.GetAttributeDefault(PresetAttribute(index)));
    // Width and height are scaled apart, since the two scales may differ.
    return CreateColorCellsContent(colors, {ScaleX(24), ScaleY(24)});
}

}  // namespace ondrima
