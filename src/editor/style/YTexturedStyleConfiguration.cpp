/*
 * Builds the configuration window of the textured style, and decides which window a style's
 * configuration runs. The style list and both size trackers end in one handler,
 * OnStyleSettingsChanged. It puts the chosen name and the two factors into a copy of the style's
 * settings, has the style load them, and leaves the refresh to the base class's ShowChange.
 * Colours, presets, Ok and Cancel are the base class's.
 */
#include "editor/style/YTexturedStyleConfiguration.h"

#include "base/core/YException.h"
#include "base/streams/YFile.h"
#include "base/values/DisplayKinds.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/YStatic.h"
#include "gui/inputs/YTracker.h"
#include "gui/styles/StyleFiles.h"
#include "gui/styles/YTexturedStyle.h"

namespace ondrima {
namespace {

constexpr char16_t kWarning[] =
    u"When you select a different style, the size of most controls changes. However, some of the properties cannot be "
    u"adjusted correctly, so the style is fully updated only after you restart the application.";

YPanel& AddPanel(YLayout& column, const YString& id, const YString& caption) {
    auto& panel = column.Add<YPanel>(id);
    panel.SetCaption(Translate(caption));
    // With no share of the spare height, the panel leaves it to the rest of the column.
    panel.layoutHints.ratio.y = 0;
    return panel;
}

}  // namespace

YTexturedStyleConfiguration::YTexturedStyleConfiguration(YTexturedStyle& configured)
    : YBaseStyleConfiguration(nullptr, configured, FrameOnly{}),
      texturedStyle(configured),
      resizeX(configured.GetScale().x),
      resizeY(configured.GetScale().y) {
    // The bottom row is added before the column, which takes the room that is left, though its
    // buttons come last.
    auto& bottom = AddLayout<YLayoutBottom>();
    auto& column = AddLayout<YLayoutVertical>();
    AddWarning(column);
    AddStylesList(column);

    YPanel& size = AddPanel(column, u"size", u"Size");
    AddSizeTracker(size, u"resizex", u"X", resizeX);
    AddSizeTracker(size, u"resizey", u"Y", resizeY);

    AddColorControls(AddPanel(column, u"colors", u"Color settings"));
    AddOkAndCancel(bottom, {100, 0});
}

void YTexturedStyleConfiguration::AddWarning(YLayout& column) {
    auto& warning = column.Add<YStaticMultiLine>(u"warning");
    warning.SetContent(CreateStmlContent(Translate(kWarning)));
    warning.layoutHints.ratio = {100, 0};
    warning.flags.plastic = true;
}

void YTexturedStyleConfiguration::AddStylesList(YLayout& column) {
    styles = &column.Add<YStringListBox>(u"styles");
    styles->SetCaption(Translate(u"Available styles"));
    styles->SetMinVisibleRows(8);
    styles->layoutHints.minClientSize.width = 300;
    for (const YString& file : ListStyleFiles(style.GetStylesFolder()))
        styles->EmplaceItem(YFile::RemoveExtension(file));
    // The first selection is made before OnSelect is connected, so that opening the window does
    // not load the style again.
    SelectCurrentStyle();
    styles->OnSelect.Connect(this, &YTexturedStyleConfiguration::OnStyleSettingsChanged);
}

void YTexturedStyleConfiguration::AddSizeTracker(YControl& panel, const YString& id, const YString& label,
                                                 double& factor) {
    // The tracker changes the factor itself, between 0.8 and 2.0, so the factor has to be a member
    // and not a local of the constructor.
    auto value = std::make_unique<YValueStepPercents>(&factor, 0.8, 2.0);
    value->defaultValue = 1;
    auto& tracker = panel.Add<YTracker>(id, std::move(value));
    YStatic::CreateLabel(panel, CreateTextContent(label), tracker);
    tracker.layoutHints.ratio.y = 0;
    tracker.OnNotify.Connect(this, &YTexturedStyleConfiguration::OnStyleSettingsChanged);
}

void YTexturedStyleConfiguration::SelectCurrentStyle() {
    styles->SetSelectedIndex(styles->FindItemByText(texturedStyle.GetStyleName()));
}

void YTexturedStyleConfiguration::OnStyleSettingsChanged() {
    YXmlItem settings;
    // Starting from the style's present settings keeps those that this window does not show.
    style.SaveSettings(settings);
    settings.SetAttributeDouble(u"ResizeX", resizeX);
    settings.SetAttributeDouble(u"ResizeY", resizeY);
    try {
        if (const YStringListBoxItem* chosen = styles->GetSelectedItem()) {
            settings.SetAttribute(u"Style", chosen->text);
            style.LoadSettings(settings);
        } else {
            // With no style chosen there is no name to set. Naming the base class calls its own
            // LoadSettings, and no override of the textured style.
            style.YBaseStyle::LoadSettings(settings);
        }
        ShowChange();
    } catch (const YException&) {
        // Puts the list back on the style whose name is in force, before the user reads the error.
        SelectCurrentStyle();
        ReportBadDefinition();
    }
}

// The function is kept in the style that it refers to, so the reference stays good as long as the
// function does. Each run makes a new window, which therefore starts from the style's settings of
// that moment.
void InstallStyleConfiguration(YBaseStyle& style) {
    style.runConfiguration = [&style](YControl* over) {
        if (auto* textured = dynamic_cast<YTexturedStyle*>(&style))
            return YTexturedStyleConfiguration(*textured).Run(over);
        return YBaseStyleConfiguration(over, style).Run();
    };
}

}  // namespace ondrima
