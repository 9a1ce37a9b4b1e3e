/*
 * Lets the user point a line within a circle and keeps the result as a vector of length 1, or (0,
 * 0). Mouse positions reach SetFromPoint, which measures them from the centre of the pad, while
 * values from code and XML go through SetValue. Both normalise and repaint, but only SetFromPoint
 * notifies.
 */
#include "editor/generator/YVector2DEditor.h"

#include "base/core/StringScanner.h"
#include "base/text/YXmlItem.h"
#include "gui/controls/UsageHelp.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/graphics/YDrawer.h"

namespace ondrima {
namespace {

constexpr int kHubRadius = 3;  // At size 1 of the style, as it grows with it.
constexpr std::uint8_t kPadOpacity = 120;

// (3, 4) becomes (0.6, 0.8). A length that is 0 or not finite gives (0, 0), which avoids a
// division by zero.
YPointF Normalized(YPointF vector) {
    const double length = FiniteOr(std::hypot(vector.x, vector.y), 0.0);
    return length == 0 ? YPointF{} : YPointF{vector.x / length, vector.y / length};
}

// Stops at the first pattern that yields both numbers. A text that fits neither is not reported.
YPointF ParseVector2D(const YString& text) {
    YPointF vector;
    for (const char16_t* pattern : {u"{0},{1}", u"{0};{1}"})
        if (StringScanner(pattern, text).ReadDouble(vector.x).ReadDouble(vector.y).SpecificationCount() == 2) break;
    return vector;
}

}  // namespace

YVector2DEditor::YVector2DEditor(YControl* parent, const YString& id, const YBinding<YPointF>& initial)
    : YControl(parent, id), direction(initial) {
    layoutHints.ratio = {0, 0};
    layoutHints.placement = YAlignment::Center;
}

void YVector2DEditor::SetValue(const YBinding<YPointF>& value) {
    // LoadXmlState calls this with the lock already held, so the same thread takes it twice.
    const auto lock = LockExclusive();
    if (!direction.Bind(value)) return;
    direction.Overwrite(Normalized(direction.Get()));
    Invalidate();
}

void YVector2DEditor::SetFromPoint(YPoint point) {
    const auto lock = LockExclusive();
    // Only the direction counts, not the distance: 30 pixels right of the centre and 40 below it
    // give (0.6, 0.8).
    direction.Set(Normalized(ToPointF(ToLocal(point) - GetClientRect().Center())));
    Invalidate();
    FireClick();
}

bool YVector2DEditor::ProcessEvent(YSystemEvent& event) {
    using enum YSystemEvent::Type;
    if (event.type != LeftButtonDown && event.type != MouseMove) return YControl::ProcessEvent(event);
    // A plain click sets the direction only if IsPressed already holds when LeftButtonDown
    // arrives. Either way, neither event is passed on to YControl.
    if (IsPressed()) SetFromPoint(event.position);
    return true;
}

void YVector2DEditor::PaintText(YDrawer& drawer) {
    const YRect& pad = GetClientRect();
    const YPoint center = pad.Center();
    // Half the shorter side, so the circle fits a pad that is not square.
    const int radius = std::min(pad.Width(), pad.Height()) / 2;
    const YColor color = drawer.GetColor(YStdColor::Shape), dimmed = ScaledAlpha(color, kPadOpacity);
    drawer.FillCircle(center, ScaleMark(kHubRadius), dimmed, YColorOp::Alphablend);
    drawer.Circle(center, radius, dimmed, YColorOp::Alphablend);

    const auto [x, y] = GetValue();
    drawer.MoveTo(center);
    drawer.LineTo({SaturatingInt(center.x + radius * x), SaturatingInt(center.y + radius * y)}, color,
                  YColorOp::Alphablend);
}

void YVector2DEditor::LoadXml(const YXmlItem& element) {
    YControl::LoadXml(element);
    if (const YString* text = element.FindAttribute(u"value")) SetValue(ParseVector2D(*text));
}

bool YVector2DEditor::SaveXmlState(YXmlItem& element) {
    const auto lock = LockExclusive();
    YControl::SaveXmlState(element);
    element.SetAttributeDouble(u"x", GetValue().x);
    element.SetAttributeDouble(u"y", GetValue().y);
    return true;
}

void YVector2DEditor::LoadXmlState(const YXmlItem& element) {
    const auto lock = LockExclusive();
    YControl::LoadXmlState(element);
    // A missing attribute keeps the present component, and the pair is then normalised: (0, 1)
    // with only x = 1 stored becomes about (0.71, 0.71).
    SetValue(YPointF{element.GetAttributeDouble(u"x", GetValue().x), element.GetAttributeDouble(u"y", GetValue().y)});
}

void YVector2DEditor::GetUsageHelp(YXmlItem& element) const {
    const auto lock = LockShared();
    YControl::GetUsageHelp(element);
    WriteUsageHelp(element, "Vector editor", "A vector editor is a simple control for setting a 2D vector.",
                   {"<control>Click/drag using left mouse button</control> to set the vector direction."});
}

}  // namespace ondrima
