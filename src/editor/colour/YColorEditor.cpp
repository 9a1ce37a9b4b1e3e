/*
 * Keeps one colour in two forms, as channels in color and as hue, saturation and value in
 * components, and holds the inputs in step with both. Whatever the source, a change ends in
 * SetColor, which binds the target, derives the components and refreshes the inputs. ChangeColor
 * adds the notification for the user's changes. A slider first writes its own byte into one of the
 * two forms, and its handler then brings the other into line.
 */
#include "editor/colour/YColorEditor.h"

#include <algorithm>

#include "base/core/Guarded.h"
#include "base/text/YXmlItem.h"
#include "base/values/YValueNumber.h"
#include "editor/colour/ColorCells.h"
#include "editor/colour/YColorButton.h"
#include "editor/colour/YColorEditorField.h"
#include "editor/presets/PresetButtons.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YStatic.h"
#include "gui/controls/YWindows.h"
#include "gui/inputs/YEdit.h"
#include "gui/inputs/YTracker.h"
#include "gui/window/Clipboard.h"

namespace ondrima {
namespace {

// OnCopy stores under this name and OnPaste asks for it, so both must use the same one.
constexpr char16_t kClipboardFormat[] = u"TavrinkoColor";

/// As 0xRRGGBB, in two rows.
constexpr std::uint32_t kSwatches[] = {0x808080, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF,
                                       0x000000, 0x800000, 0x808000, 0x008000, 0x008080, 0x000080, 0x800080, 0x404040};

Clipboard& GetClipboard() {
    return YWindows::Instance().GetWindowSystem().GetPort().GetClipboard();
}

// Serves both LoadPreset and GetPresetContent, so the picture in the list shows the colour that
// loading gives.
YColor ColorOfPreset(const YXmlItem& preset) {
    return ParseColorHex(preset.GetAttributeDefault(u"value"));
}

}  // namespace

// ---- Building ----

YColorEditor::YColorEditor(YControl* parent, const YString& id, YBinding<YColor> colorTarget)
    : YPanel(parent, id), target(std::move(colorTarget)) {
    // The saved state is a single colour, from which SetColor restores the inputs, so they need
    // not save their own.
    flags.saveSubControlState = false;
    AddCaptionButtons();
    AddSwatches();

    // Must exist before the component rows, because AddComponentRow asks it for its mode.
    field = &AddLayout<YLayoutLeft>().Add<YColorEditorField>();
    field->OnNotify.Connect(this, &YColorEditor::OnFieldChanged);

    auto& grid = AddLayout<YLayoutGrid>(2);
    AddChannelRow(grid, u"Red", color.r);
    AddChannelRow(grid, u"Green", color.g);
    AddChannelRow(grid, u"Blue", color.b);
    AddChannelRow(grid, u"Alpha", color.a);
    AddComponentRow(grid, u"Hue", components.hue);
    AddComponentRow(grid, u"Saturation", components.saturation);
    AddComponentRow(grid, u"Value", components.value);

    hexEntry = &Add<YEdit>(u"hex");
    YStatic::CreateLabel(*this, CreateTextContent(u"Hex"), *hexEntry);
    // SetColor also writes the text back, so the entry ends up in the form that FormatColorHex
    // gives.
    hexEntry->OnEnter.Connect(this, [this] { SetColor(ParseColorHex(hexEntry->GetText())); });
}

void YColorEditor::AddCaptionButtons() {
    YCaptionButtons standard = GetCaptionButtons();
    standard.help = false;
    SetCaptionButtons(standard);

    AddCaptionButton(u"copy", CreateIconContent(YStdIcon::ClipboardCopy)).OnClick.Connect(this, &YColorEditor::OnCopy);
    AddCaptionButton(u"paste", CreateIconContent(YStdIcon::ClipboardPaste))
        .OnClick.Connect(this, &YColorEditor::OnPaste);
    CreateRandomButton(presets, *this);
    CreatePresetButtons(presets, *this);
    // Loading a preset goes through SetColor, which posts nothing, so the notification has to come
    // from here.
    presets.OnPresetChanged.ConnectEvent(OnNotify);
}

void YColorEditor::AddSwatches() {
    auto& grid = AddLayout<YLayoutGrid>(8);
    for (const std::uint32_t rgb : kSwatches) {
        // The table holds no alpha, so a swatch is made opaque. Choosing one therefore also resets
        // an alpha that the user had lowered.
        const YColor swatch = YColor::FromArgb(rgb).WithAlpha(255);
        grid.Add<YColorButton>(YString(), swatch).OnClick.Connect(this, [this, swatch] { ChangeColor(swatch); });
    }
}

void YColorEditor::AddChannelRow(YLayoutGrid& grid, const YString& name, std::uint8_t& channel) {
    grid.Add<YStatic>(name + u"label", CreateTextContent(name));
    // The slider has already written its channel into color, so passing color on is enough to
    // update the rest.
    AddSlider(grid, name, channel).OnNotify.Connect(this, [this] { ChangeColor(color); });
}

void YColorEditor::AddComponentRow(YLayoutGrid& grid, const YString& name, std::uint8_t& component) {
    // The boxes already in the group number this one: hue finds 0, saturation 1 and value 2. The
    // count must be taken before AddToGroup, and the rows added in the order of the modes.
    const bool onBar = static_cast<int>(field->GetMode()) == std::ssize(modes.members);
    auto& box = grid.Add<YCheckBox>(name + u"label", CreateTextContent(name), CheckStateOf(onBar));
    box.layoutHints.ratio.x = 0;
    box.AddToGroup(modes);
    box.OnNotify.Connect(this, &YColorEditor::OnModeChecked);
    AddSlider(grid, name, component).OnNotify.Connect(this, &YColorEditor::OnHSVChanged);
}

// The slider keeps using the reference, so level has to be a member of the editor, not a local.
YTracker& YColorEditor::AddSlider(YLayoutGrid& grid, const YString& name, std::uint8_t& level) {
    const YVariable<int> variable(
        [&level] { return int{level}; },
        [&level](int given) { level = static_cast<std::uint8_t>(std::clamp(given, 0, 255)); });
    auto value = std::make_unique<YValueNumber<int>>(variable, 0, 255);
    value->defaultValue = 128;

    auto& slider = grid.Add<YTracker>(name, std::move(value));
    slider.layoutHints.minClientSize.width = 64;
    slider.layoutHints.ratio.y = 0;
    slider.flags.useParentHelp = true;
    return *sliders.emplace_back(&slider);
}

// ---- The colour ----

YColor YColorEditor::GetEditedColor() const {
    const auto lock = LockShared();
    return color;
}

void YColorEditor::SetColor(const YBinding<YColor>& given, bool updateField) {
    const auto lock = LockExclusive();
    target.Bind(given);
    color = target.Get();
    // The old components go in as well, because the colour alone does not always determine them: a
    // grey has no hue.
    components = FollowColor(components, color);

    // The sliders read their bytes through their variables, so redrawing them is enough to show
    // the new levels.
    for (YTracker* slider : sliders) slider->Redraw();
    if (updateField) field->SetComponents(components);
    hexEntry->SetText(FormatColorHex(color));
    Invalidate();
}

void YColorEditor::ChangeColor(YColor chosen, bool updateField) {
    SetColor(chosen, updateField);
    FireClick();
}

void YColorEditor::PaintText(YDrawer& drawer) {
    drawer.FillRectangle(GetContentRectangle(), GetEditedColor(), YColorOp::Alphablend);
}

// ---- The inputs ----

void YColorEditor::OnHSVChanged() {
    // Starts from the present colour to keep its alpha, which the three components do not contain.
    YColor chosen = color;
    HSVToRGB(chosen, components.hue, components.saturation, components.value);
    ChangeColor(chosen);
}

// The way back from red, green and blue is lossy, and would move the marker away from the pointer.
void YColorEditor::OnFieldChanged() {
    // Stored first, because SetColor hands them to FollowColor as the old components. The alpha
    // comes from color, since the field picks none.
    components = field->GetComponents();
    ChangeColor(field->GetPickedColor().WithAlpha(color.a), false);
}

void YColorEditor::OnModeChecked() {
    // The position of the checked box in the group is the number of the mode, so the second box
    // gives mode 1.
    const auto checked = std::ranges::find(modes.members, modes.current.Get(), &ControlRef<YCheckBox>::Get);
    field->SetMode(static_cast<YColorEditorField::Mode>(checked - modes.members.begin()));
}

void YColorEditor::OnCopy() {
    Guarded("YColorEditor::OnCopy", [&] {
        YXmlItem document(u"YColor");
        document.SetText(FormatColorHex(GetEditedColor()));
        GetClipboard().SaveXmlToClipboard(kClipboardFormat, document);
    });
}

void YColorEditor::OnPaste() {
    Guarded("YColorEditor::OnPaste", [&] {
        YXmlItem document;
        GetClipboard().LoadXmlFromClipboard(kClipboardFormat, document);
        // Counts as a change by the user, so it notifies as a click on a swatch does.
        ChangeColor(ParseColorHex(document.GetText()));
    });
}

// ---- Documents and presets ----

void YColorEditor::LoadXml(const YXmlItem& element) {
    YPanel::LoadXml(element);
    if (const YString* text = element.FindAttribute(u"color")) SetColor(ParseColorHex(*text));
}

bool YColorEditor::SaveXmlState(YXmlItem& element) {
    YPanel::SaveXmlState(element);
    element.SetAttribute(u"color", FormatColorHex(GetEditedColor()));
    return true;
}

void YColorEditor::LoadXmlState(const YXmlItem& element) {
    const auto lock = LockExclusive();
    YPanel::LoadXmlState(element);
    // If the attribute is missing, the present colour is set again.
    SetColor(ParseColorHex(element.GetAttributeDefault(u"color", FormatColorHex(color))));
    // SetColor leaves the mode alone, so the field is matched to the checked box separately.
    OnModeChecked();
}

bool YColorEditor::SavePreset(YXmlItem& preset) {
    preset.SetAttribute(u"value", FormatColorHex(GetEditedColor()));
    return true;
}

bool YColorEditor::LoadPreset(YXmlItem& preset) {
    SetColor(ColorOfPreset(preset));
    return true;
}

YContentDataRef YColorEditor::GetPresetContent(const YXmlItem& preset, YControl&) {
    return CreateColorCellsContent(std::array{ColorOfPreset(preset)}, {ScaleX(48), ScaleY(24)});
}

}  // namespace ondrima
