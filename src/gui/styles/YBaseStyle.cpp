/*
 * Holds a style's package, reads the definition out of it, and answers controls' questions about
 * colours and geometry from that definition. Attaching a package or loading settings changes only
 * the package; LoadDefinition then has to run before the answers follow. If that reading fails,
 * the style goes back to the package that was last read with success. The geometry methods all
 * build on BorderOf and CaptionHeightOf, so that sizes and rectangles agree with each other.
 */
#include "gui/styles/YBaseStyle.h"

#include <algorithm>

#include "base/core/YException.h"
#include "base/module/YWindowsModule.h"
#include "gui/controls/LayoutArithmetic.h"
#include "gui/controls/YControl.h"
#include "gui/controls/YWindows.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/styles/StyleFiles.h"

namespace ondrima {
namespace {

bool HasCaption(const YControl& control) {
    return control.GetCaptionType() != YCaptionType::None;
}

/// Red, green and blue move a third of the way to the text's brightness, and so stay legible wherever the text is.
YColor NearerToText(YColor color, YColor text, bool inverted) {
    const int textValue = RGBToHSV(text).value;
    const Hsv hsv = RGBToHSV(color);
    // Inverted text has the opposite brightness, so that is the one to approach. A colour of value
    // 240 beside text of value 0 becomes 160, and 245 when inverted.
    HSVToRGB(color, hsv.hue, hsv.saturation, 2 * hsv.value / 3 + (inverted ? 255 - textValue : textValue) / 3);
    return color;
}

}  // namespace

// ---- The package and the settings ----

YResourcePackage& YBaseStyle::GetResources() {
    if (!resources) throw YException(Translate(u"Style resources have not been loaded."));
    return *resources;
}

void YBaseStyle::AttachResources(YStream& stream) {
    // The package is filled apart and put in place only when that has succeeded, so a stream that
    // fails leaves the style with the one it had.
    auto package = std::make_shared<YResourcePackage>();
    LoadResourcePackage(*package, stream);
    resources = std::move(package);
}

void YBaseStyle::SaveResources(YStream& stream) {
    WriteResourcePackage(GetResources(), stream);
}

// Writes into the package's own index, so a package must be attached first, and the definition has
// to be read again afterwards.
void YBaseStyle::LoadSettings(const YXmlItem& settings) {
    YXmlItem& root = GetResources().GetIndex();
    for (int index = 0; index < kMainColorCount; ++index) {
        const YString name = MainColorAttribute(index);
        // A colour that the settings lack stays as the package has it, whereas a missing factor
        // below goes back to 1.
        if (const YString* color = settings.FindAttribute(name)) root.SetAttribute(name, *color);
    }
    for (const char16_t* name : {u"ResizeX", u"ResizeY"})
        root.SetAttributeDouble(name, settings.GetAttributeDouble(name, 1));
}

void YBaseStyle::SaveSettings(YXmlItem& settings) {
    const YXmlItem& root = GetResources().GetIndex();
    for (int index = 0; index < kMainColorCount; ++index) {
        const YString name = MainColorAttribute(index);
        settings.SetAttribute(name, root.GetRequiredAttribute(name));
    }
    // The factors come from the definition as it was last read, the colours from the package's
    // index.
    settings.SetAttributeDouble(u"ResizeX", definition.scale.x);
    settings.SetAttributeDouble(u"ResizeY", definition.scale.y);
}

void YBaseStyle::LoadDefinition(YWindows& registry) {
    YStyle::LoadDefinition(registry);
    // A package that is already attached is kept.
    if (!resources) LoadStyleDefinition(*this, registry.GetModule());
    try {
        ReadDefinition();
    } catch (...) {
        // If the package that failed is itself the last good one, a second reading is not tried.
        // After a return to the older package the exception still goes on, so the caller learns of
        // the failure although the style has a definition again.
        if (lastLoaded && lastLoaded != resources) {
            resources = lastLoaded;
            ReadDefinition();
        }
        throw;
    }
    // Reached only after a successful reading, which makes this package the one to return to.
    lastLoaded = resources;
}

void YBaseStyle::ReadDefinition() {
    definition.Read(GetResources());
}

const YBitmap* YBaseStyle::FindKeyboardIcon(YKeyboardIcon icon) const {
    const YBitmap& picture = definition.keyboardIcons[icon];
    return picture.IsEmpty() ? nullptr : &picture;
}

// ---- Colours ----

YColor YBaseStyle::GetColor(YStdColor which, const YControl* control, YDrawState state) const {
    // Without a control there is no state or inversion to apply, and the colour is the
    // definition's own.
    if (!control) return definition.colors[which];
    const YColor color = definition.stateAlphas.Apply(definition.colors[which], state);
    // The two flags cancel out: a selected control inside an inverted one shows the plain colours.
    const bool inverted = control->flags.selectedLook != control->flags.invertedByStyle;
    // The order of YStdColor matters here: everything from Red onwards is treated as a signal
    // colour.
    if (which >= YStdColor::Red) return NearerToText(color, definition.colors[YStdColor::Text], inverted);
    return inverted ? BrightnessInverted(color) : color;
}

std::uint8_t YBaseStyle::GetTextShadowAlpha(const YControl& control) const {
    return definition.contentRendering[control.GetControlType()].textShadowAlpha;
}

void YBaseStyle::PrepareControl(YControl& control) {
    // GetColor reads this flag instead of searching the parents itself, so it has to be set again
    // when the control's type or a parent changes.
    control.flags.invertedByStyle = IsInvertedByType(control);
}

bool YBaseStyle::IsInvertedByType(const YControl& control) const {
    // The nearest control with a setting decides. A type that says false therefore stays plain
    // inside an inverted parent.
    for (const YControl* asked = &control; asked; asked = asked->GetParent())
        if (const auto invert = definition.contentRendering[asked->GetControlType()].invert) return *invert;
    return false;
}

// ---- Geometry ----

YSize YBaseStyle::BorderOf(const YControl& control, FrameKind kind) const {
    if (!control.flags.frameFromMetrics) return GetFrameBorder(control.GetControlType(), kind);
    return {GetMetric(YStyleMetric::WindowBorderSizeX), GetMetric(YStyleMetric::WindowBorderSizeY)};
}

std::int64_t YBaseStyle::FrameExtentOf(const YControl& control, bool vertical) const {
    const YSize border = BorderOf(control, FrameKind::Content);
    // Doubled in 64 bits, so that a huge border cannot overflow before AddFrame and RemoveFrame
    // bring their results back to int.
    return std::int64_t{2} * (vertical ? border.height : border.width);
}

int YBaseStyle::CaptionHeightOf(const YControl& control) const {
    return GetCaptionHeight(control.GetControlType(), control.GetCaptionType(), control.flags.frameFromMetrics);
}

void YBaseStyle::AdjustRectForCaption(const YControl& control, YRect& rect) const {
    // The top is replaced, not moved: the caption's height counts from the control's upper edge
    // and takes the place of the border. With a border of 4 and a caption of 24, the content
    // begins at 24, not at 28.
    if (HasCaption(control)) rect.top = CaptionHeightOf(control);
}

int YBaseStyle::AddFrame(const YControl& control, bool vertical, int size) const {
    return SaturatingInt(size + FrameExtentOf(control, vertical));
}

int YBaseStyle::RemoveFrame(const YControl& control, bool vertical, int size) const {
    return SaturatingInt(size - FrameExtentOf(control, vertical));
}

ContentRects YBaseStyle::GetContentRects(const YControl& control) const {
    const auto inside = [&](FrameKind kind) {
        const YSize border = BorderOf(control, kind);
        YRect rect = YRect::FromSize(control.GetCurrentSize()).Shrunk(border.width, border.height);
        AdjustRectForCaption(control, rect);
        return rect;
    };
    return {inside(FrameKind::Content), inside(FrameKind::Client)};
}

bool YBaseStyle::IsPointInside(const YControl& control, YPoint point) const {
    return control.GetVisibleRect().Contains(point);
}

bool YBaseStyle::IsPointInCaption(const YControl& control, YPoint point) const {
    const YControlType type = control.GetControlType();
    // Only the height of the point is tested. A control without a caption offers its upper border
    // instead.
    return point.y < (HasCaption(control) ? GetCaptionHeight(type, control.GetCaptionType(), false)
                                          : GetFrameBorder(type, FrameKind::Client).height);
}

YSize YBaseStyle::GetMinimalContentSize(const YControl& control) const {
    if (!definition.sizes.Has(control.GetControlType())) return {};
    const YSize outer = definition.sizes[control.GetControlType()].minimal;
    // A minimum of 100 by 30 with borders of 4 leaves 92 by 22. A caption is not taken off.
    return {RemoveFrame(control, false, outer.width), RemoveFrame(control, true, outer.height)};
}

YSize YBaseStyle::GetDefaultSize(const YControl& control) const {
    if (!definition.sizes.Has(control.GetControlType())) return {};
    const ControlSizes& sizes = definition.sizes[control.GetControlType()];
    // A default that is smaller than the minimum gives way to it.
    return Larger(sizes.byDefault, sizes.minimal);
}

YSize YBaseStyle::GetCollapsedSize(const YControl& control) const {
    // Only the height is fixed; the width of 0 demands nothing.
    if (HasCaption(control)) return {0, CaptionHeightOf(control)};
    const int border = GetFrameBorder(control.GetControlType(), FrameKind::Client).height;
    return {0, SaturatingSum(border, border)};
}

YSize YBaseStyle::GetOuterSize(const YControl& control, YSize content, FrameKind kind) const {
    const YSize border = BorderOf(control, kind);
    // The caption stands in for the upper border, as in AdjustRectForCaption. A content of 200 by
    // 100 with borders of 4 and a caption of 24 needs 208 by 128.
    const std::int64_t top = HasCaption(control) ? CaptionHeightOf(control) : border.height;
    return {SaturatingInt(content.width + std::int64_t{2} * border.width),
            SaturatingInt(top + content.height + border.height)};
}

}  // namespace ondrima
