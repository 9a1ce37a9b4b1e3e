/*
 * Draws a colour as a framed swatch and keeps it in documents and saved states. GetSwatchColor
 * reads the colour through its binding under the shared lock, and LinkColor replaces it under the
 * exclusive one. Both ways of loading end in ReadColor, which goes through LinkColor and so
 * repaints when Bind asks for it.
 */
#include "editor/colour/YColorButton.h"

#include "base/text/YXmlItem.h"

namespace ondrima {
namespace {

constexpr int kSwatchInset = 4;

}  // namespace

YColorButton::YColorButton(YControl* parent, const YString& id, YBinding<YColor> shown)
    : YButton(parent, id), color(std::move(shown)) {}

YColor YColorButton::GetSwatchColor() const {
    const auto lock = LockShared();
    return color.Get();
}

void YColorButton::LinkColor(const YBinding<YColor>& given) {
    const auto lock = LockExclusive();
    if (color.Bind(given)) Invalidate();
}

void YColorButton::PaintText(YDrawer& drawer) {
    const YRect swatch = GetContentRectangle().Shrunk(kSwatchInset, kSwatchInset);
    const YColor frame = GetColor(YStdColor::Shape);
    drawer.Rectangle(swatch, frame, YColorOp::Alphablend);
    // One pixel further in, so that the frame drawn before stays visible around the fill.
    drawer.FillRectangle(swatch.Shrunk(1, 1), GetSwatchColor().WithAlpha(frame.a), YColorOp::Alphablend);
}

void YColorButton::LoadXml(const YXmlItem& element) {
    YButton::LoadXml(element);
    ReadColor(element);
}

// Unlike other buttons, it keeps no switched state.
bool YColorButton::SaveXmlState(YXmlItem& element) {
    const auto lock = LockExclusive();
    YControl::SaveXmlState(element);
    element.SetAttribute(u"color", FormatColorHex(GetSwatchColor()));
    return true;
}

void YColorButton::LoadXmlState(const YXmlItem& element) {
    const auto lock = LockExclusive();
    // Passes over YButton just as SaveXmlState does, so change the two together.
    YControl::LoadXmlState(element);
    ReadColor(element);
}

void YColorButton::ReadColor(const YXmlItem& element) {
    // Without the attribute the present colour stays.
    if (const YString* text = element.FindAttribute(u"color")) LinkColor(ParseColorHex(*text));
}

}  // namespace ondrima
