/*
 * Connects a control to one YValue, or to two that form an interval, and shows them as centered
 * text with an optional bar behind it. The changing methods pick their target with GetTarget,
 * alter it under the exclusive lock and finish in RedrawAndClick. Redraw builds the text anew from
 * the values, so it has to follow any change to them. Methods lock again while their caller holds
 * the lock, so they depend on locks that nest.
 */
#include "gui/inputs/YControlValue.h"

#include "base/text/YXmlItem.h"
#include "gui/controls/YStyle.h"
#include "gui/controls/YXmlLoader.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/lists/YMenu.h"

namespace ondrima {
namespace {

constexpr char16_t kMaxValueState[] = u"MaxValue";

YContentDataRef ShownText(const YString& text) {
    return CreateTextContent(text, kCenteredTextFlags);
}

YValuePointer CreateChildValue(const YXmlItem& element, const YString& name) {
    const YXmlItem* definition = element.FindSubItem(name);
    return definition ? YValuePointer(YXmlLoader::CreateValue(*definition)) : YValuePointer();
}

// Compares and exchanges positions, not displayed numbers: 0.7 and 0.4 become 0.4 and 0.7. Both
// are read before either is written, or the second write would use a changed position.
void PutInOrder(YValue& lower, YValue& upper) {
    const double from = lower.Get01();
    const double to = upper.Get01();
    if (from > to) {
        lower.Set01(to);
        upper.Set01(from);
    }
}

}  // namespace

YControlValue::YControlValue(YControl* parent, const YString& id, YValuePointer givenValue, YValuePointer givenMaxValue)
    : YControlContent(parent, id, {}), value(std::move(givenValue)), maxValue(std::move(givenMaxValue)) {
    if (value) YControlValue::Redraw();
}

YControlValue::~YControlValue() {
    DisconnectAll();  // A popup that is still open closes as it dies.
}

// ---- Changing the value ----

void YControlValue::SetValueObject(YValuePointer newValue) {
    const auto lock = LockExclusive();
    value = std::move(newValue);
    Redraw();
}

void YControlValue::StepValue(int steps, bool onMaximum) {
    YValue* target = GetTarget(onMaximum);
    if (!target || steps == 0) return;
    const auto lock = LockExclusive();
    // A step that StepBy reports as no change is neither redrawn nor posted.
    if (target->StepBy(steps)) RedrawAndClick();
}

void YControlValue::SetValue01(double position, bool onMaximum) {
    const auto lock = LockExclusive();
    YValue* target = GetTarget(onMaximum);
    if (target && target->Set01(Limited(position, 0.0, 1.0))) RedrawAndClick();
}

void YControlValue::ResetToDefault() {
    const auto lock = LockExclusive();
    if (!value) return;
    bool changed = value->ResetToDefault();
    // The call stands on the right of |=, which does not short-circuit, so the maximum is reset
    // whether or not the first value changed. One notification covers both.
    if (maxValue) changed |= maxValue->ResetToDefault();
    if (changed) RedrawAndClick();
}

void YControlValue::ApplyText(const YString& text, bool onMaximum) {
    const auto lock = LockExclusive();
    YValue* target = GetTarget(onMaximum);
    if (!target) return;
    target->SetDisplayText(text);
    RedrawAndClick();
}

void YControlValue::RedrawAndClick() {
    // Comes before the notification, so that listeners find the new text and an interval whose
    // ends are in order.
    Redraw();
    FireClick();
}

// ---- Showing it ----

YSize YControlValue::GetContentSize() {
    const auto lock = LockShared();
    YSize size = YControlContent::GetContentSize();
    if (flags.plastic || !HasItemList()) return size;
    const auto drawer = GetStyle().GetRenderer().CreateDrawer(*this);
    for (int index = 0, count = value->GetItemCount(); index < count; ++index) {
        const YSize item = ShownText(value->GetItemContent(index).text)->ComputeSize(*drawer);
        // Width and height grow separately: items of 40x12 and 60x10 need 60x12.
        size = {std::max(size.width, item.width), std::max(size.height, item.height)};
    }
    return size;
}

void YControlValue::Arrange() {
    YControlContent::Arrange();
    Redraw();
}

// Takes the exclusive lock because it can change the values as well as the content: crossed ends
// are exchanged here, before their texts are joined.
void YControlValue::Redraw() {
    const auto lock = LockExclusive();
    if (!value) return SetContent(CreateTextContent({}));
    if (!maxValue) return SetContent(ShownText(value->GetDisplayContent().text));

    PutInOrder(*value, *maxValue);
    const YString interval = value->GetDisplayText() + " .. " + maxValue->GetDisplayText();
    EditContent([&](YContentData& shown) {
        shown.SetText(interval);
        shown.textFlags = kCenteredTextFlags;
    });
}

void YControlValue::PaintText(YDrawer& drawer) {
    const auto lock = LockShared();
    if (value && barOpacity != 0) {
        YRect bar = GetContentRectangle();
        // A width of 101 gives a bar of 50 at position 0.5 and of 100 at position 1. The bar is
        // filled before the text is painted, so the text lies on top.
        const int width = SaturatingInt(RoundHalfUp(value->Get01() * (bar.Width() - 1.0)));
        bar.right = std::min(bar.right, SaturatingSum(bar.left, width));
        drawer.FillRectangle(bar, ScaledAlpha(drawer.GetColor(YStdColor::Shape), barOpacity), YColorOp::Alphablend);
    }
    YControlContent::PaintText(drawer);
}

// ---- Descriptions and saved state ----

void YControlValue::LoadXml(const YXmlItem& element) {
    const auto lock = LockExclusive();
    YControlContent::LoadXml(element);
    // An element without this definition leaves the control with no value; the former one is not
    // kept. The same goes for the maximum.
    value = CreateChildValue(element, "value");
    maxValue = CreateChildValue(element, "maxvalue");
    Redraw();
}

bool YControlValue::SaveXmlState(YXmlItem& element) {
    const auto lock = LockShared();
    bool saved = YControlContent::SaveXmlState(element);
    if (value) saved = value->SaveXml(element);
    // The maximum gets a sub-item of its own, which keeps its state apart from that of the first
    // value.
    if (maxValue) saved |= maxValue->SaveXml(element.ObtainSubItem(kMaxValueState));
    return saved;
}

void YControlValue::LoadXmlState(const YXmlItem& element) {
    const auto lock = LockExclusive();
    YControlContent::LoadXmlState(element);
    if (value) value->LoadXml(element);
    if (maxValue) {
        const YXmlItem* saved = element.FindSubItem(kMaxValueState);
        // Without a saved maximum, the value still gets its LoadXml call, with an empty item.
        maxValue->LoadXml(saved ? *saved : YXmlItem());
    }
    Redraw();
    OnStateLoaded.Fire({this});
}

}  // namespace ondrima
