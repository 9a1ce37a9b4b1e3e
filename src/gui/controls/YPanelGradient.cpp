#include "gui/controls/YPanelGradient.h"

namespace ondrima {
namespace {

YColor ColorOf(YPanelGradient::Shade shade, const YDrawer& drawer) {
    const auto scaled = [&](std::uint8_t channel) { return SaturatingInt<std::uint8_t>(channel * shade.factor); };
    const YColor color = drawer.GetColor(shade.color);
    return YColor::FromRgb(scaled(color.r), scaled(color.g), scaled(color.b), color.a);
}

YColor OpaqueColorOf(YColor own, YPanelGradient::Shade shade, const YDrawer& drawer) {
    return (own.a != 0 ? own : ColorOf(shade, drawer)).WithAlpha(255);
}

YContentDataRef CreateWhiteText(const YString& text, int border) {
    YContentDataRef made = CreateTextContent(text);
    YContentData& content = made.Edit();
    content.color = YColor::FromRgb(255, 255, 255);
    content.SetBorders({border, border});
    return made;
}

}  // namespace

YPanelGradient::YPanelGradient(YControl* parent, const YString& id, YContentDataRef shown)
    : YStatic(parent, id, std::move(shown), true) {
    SetControlType(YControlType::NoBackground);
}

bool YPanelGradient::ProcessEvent(YSystemEvent& event) {
    if (event.type != YSystemEvent::Type::LeftButtonDown) return YStatic::ProcessEvent(event);
    FireClick();
    return false;
}

YMouseCursor YPanelGradient::GetMouseCursor(YPoint local) {
    return flags.noStateRepaint ? YStatic::GetMouseCursor(local) : YStdCursor::Link;
}

void YPanelGradient::PaintText(YDrawer& drawer) {
    const YRect inside = PaintEdgeLines(drawer, GetLayoutArea());
    drawer.FillRectangleGradient(inside, OpaqueColorOf(startColor, startShade, drawer),
                                 OpaqueColorOf(endColor, endShade, drawer), GradientDirection::Vertical,
                                 YColorOp::Alphablend);
    YStatic::PaintText(drawer);
}

YRect YPanelGradient::PaintEdgeLines(YDrawer& drawer, YRect rect) const {
    const auto paint = [&](const std::optional<Shade>& line, YPoint from, YPoint to) {
        if (!line) return false;
        drawer.MoveTo(from);
        drawer.LineTo(to, ColorOf(*line, drawer), YColorOp::Alphablend);
        return true;
    };
    if (paint(leftLine, rect.TopLeft(), {rect.left, rect.bottom})) ++rect.left;
    if (paint(topLine, rect.TopLeft(), {rect.right, rect.top})) ++rect.top;
    if (paint(rightLine, {rect.right, rect.top}, rect.BottomRight())) --rect.right;
    if (paint(bottomLine, {rect.left, rect.bottom}, rect.BottomRight())) --rect.bottom;
    return rect;
}

YPanelGradientRed::YPanelGradientRed(YControl* parent, const YString& id, const YString& text)
    : YPanelGradient(parent, id, CreateWhiteText(text, 5)) {
    startColor = YColor::FromRgb(0x80, 0x20, 0x20);
    endColor = YColor::FromRgb(0x40, 0, 0);
}

YPanelGradientBlack::YPanelGradientBlack(YControl* parent, const YString& id, const YString& text)
    : YPanelGradient(parent, id, CreateWhiteText(text, 8)) {
    startColor = YColor::FromRgb(0x40, 0x40, 0x40);
    endColor = YColor::FromRgb(0, 0, 0);
}

}  // namespace ondrima
