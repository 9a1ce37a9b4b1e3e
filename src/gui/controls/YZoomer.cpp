#include "gui/controls/YZoomer.h"

#include "base/text/YXmlItem.h"
#include "gui/controls/UsageHelp.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YLayoutSide.h"
#include "gui/controls/YScrollBar.h"

namespace ondrima {
namespace {

/// The scroll bar's units run from 0 to this, whatever the range is.
constexpr int kLastUnit = (1 << 30) - 1;
/// What a zoom in leaves of the visible size.
constexpr double kZoomFactor = 0.8;
/// How much of the visible size an arrow of the scroll bar moves.
constexpr double kScrollStepFraction = 0.15;
/// A range smaller than this counts as empty.
constexpr double kEmptyRange = 1e-50;
/// Sizes that differ by less count as equal.
constexpr double kSizeTolerance = 2.3e-308;

}  // namespace

YZoomer::YZoomer(YControl* parent, const YString& id) : YControl(parent, id) {
    flags.focusable = false;
    SetControlType(YControlType::Empty);
    SetDefaultSize();
}

YZoomer::YZoomer(YControl* parent, const YString& id, YDirection orientation, double minimum, double maximum,
                 Buttons buttons, double leastVisible)
    : YZoomer(parent, id) {
    minimumPageSize = leastVisible;
    CreateParts(orientation, buttons);
    SetRange(minimum, maximum, minimum, maximum - minimum);
}

void YZoomer::CreateParts(YDirection orientation, Buttons buttons) {
    scrollBar = &Add<YScrollBar>("ScrollBar", orientation);
    scrollBar->OnNotify.Connect(this, &YZoomer::OnScrollBarChange);
    SetClientControl(scrollBar);

    // Each takes the far end of what is left, so the last stands next to the scroll bar.
    if (buttons.zoomDefault) {
        zoomDefaultButton = &CreateButton("ZoomDefault", YStdIcon::ZoomDefault);
        zoomDefaultButton->OnClick.Connect(this, &YZoomer::ZoomDefault);
    }
    if (buttons.zoomOut) {
        zoomOutButton = &CreateButton("ZoomOut", YStdIcon::ZoomOut);
        zoomOutButton->OnClick.Connect(this, [this] { ZoomOut(true); });
    }
    if (buttons.zoomIn) {
        zoomInButton = &CreateButton("ZoomIn", YStdIcon::ZoomIn);
        zoomInButton->OnClick.Connect(this, [this] { ZoomIn(true); });
    }
}

YButton& YZoomer::CreateButton(const YString& name, YStdIcon icon) {
    auto& button = Add<YButton>(name, CreateIconContent(icon));
    button.SetControlType(YControlType::NoBackground);
    button.flags.useParentHelp = true;
    button.flags.focusable = false;
    button.layoutHints.placement = YAlignment::Center;
    AddLayout<YLayoutSide>(scrollBar->IsHorizontal() ? YSide::Right : YSide::Bottom).AddControl(button);
    return button;
}

void YZoomer::SetRange(double minimum, double maximum, double start, double size, bool notify) {
    const auto lock = LockExclusive();
    totalMinimum = minimum;
    totalMaximum = maximum;
    visibleStart = start;
    visibleSize = size;
    UpdateRange(notify);
}

void YZoomer::ZoomIn(bool notify) {
    const double start = visibleStart + (1 - kZoomFactor) * visibleSize * 0.5;
    SetRange(totalMinimum, totalMaximum, start, visibleSize * kZoomFactor, notify);
}

void YZoomer::ZoomOut(bool notify) {
    const double size = visibleSize / kZoomFactor;
    SetRange(totalMinimum, totalMaximum, visibleStart - (1 - kZoomFactor) * size * 0.5, size, notify);
}

void YZoomer::ZoomInAt(double place, bool notify) {
    SetVisibleRange(place - (place - visibleStart) * kZoomFactor, visibleSize * kZoomFactor, notify);
}

void YZoomer::ZoomOutAt(double place, bool notify) {
    SetVisibleRange(place - (place - visibleStart) / kZoomFactor, visibleSize / kZoomFactor, notify);
}

void YZoomer::SetZoomLevel(double fraction, bool notify) {
    const double size = GetTotalSize() * fraction;
    SetVisibleRange(visibleStart + visibleSize / 2 - size / 2, size, notify);
}

void YZoomer::SetVisibleRange(double start, double size, bool notify) {
    SetRange(totalMinimum, totalMaximum, start, size, notify);
}

void YZoomer::ScrollBack() {
    if (scrollBar) scrollBar->StepBack(true);
}

void YZoomer::ScrollForward() {
    if (scrollBar) scrollBar->StepForward(true);
}

void YZoomer::ZoomDefault() {
    SetRange(totalMinimum, totalMaximum, totalMinimum, GetTotalSize(), true);
}

void YZoomer::OnScrollBarChange() {
    const double start = totalMinimum + GetTotalSize() * scrollBar->GetScrollPosition() * (1.0 / kLastUnit);
    SetRange(totalMinimum, totalMaximum, start, visibleSize, true);
}

void YZoomer::UpdateRange(bool notify) {
    const auto lock = LockExclusive();
    visibleSize = std::max(minimumPageSize, std::min(visibleSize, GetTotalSize()));
    visibleStart = std::max(totalMinimum, std::min(visibleStart, totalMaximum - visibleSize));
    if (scrollBar) UpdateScrollBar();
    UpdateButtons();
    if (startTarget) *startTarget = visibleStart;
    if (endTarget) *endTarget = visibleStart + visibleSize;
    if (!notify) return;
    FireClick();
    if (repaintTarget) repaintTarget->Invalidate();
}

void YZoomer::UpdateScrollBar() {
    const double perTotal = std::abs(GetTotalSize()) < kEmptyRange ? 1 : 1 / GetTotalSize();
    const auto inUnits = [&](double size) { return std::clamp(size * perTotal * kLastUnit, 0.0, kLastUnit + 1.0); };
    const int page = std::max(SaturatingInt(RoundHalfUp(inUnits(visibleSize))), 1);
    scrollBar->SetRange(0, kLastUnit, SaturatingInt(inUnits(visibleStart - totalMinimum)), page);
    scrollBar->SetIncrease(SaturatingInt(inUnits(kScrollStepFraction * visibleSize)));
}

void YZoomer::UpdateButtons() {
    const bool canZoomOut = visibleSize < GetTotalSize() - kSizeTolerance;
    if (zoomInButton) zoomInButton->SetEnabled(visibleSize > minimumPageSize + kSizeTolerance);
    if (zoomOutButton) zoomOutButton->SetEnabled(canZoomOut);
    if (zoomDefaultButton) zoomDefaultButton->SetEnabled(canZoomOut);
}

void YZoomer::ReadRange(const YXmlItem& element, const YString& startKey) {
    const auto read = [&](const YString& key, double now) {
        return FiniteOr(element.GetAttributeDouble(key, now), now);
    };
    const double minimum = read("mmin", totalMinimum);
    const double maximum = read("mmax", totalMaximum);
    if (!std::isfinite(maximum - minimum)) return UpdateRange(false);
    SetRange(minimum, maximum, read(startKey, visibleStart), read("pagesize", visibleSize));
}

void YZoomer::LoadXml(const YXmlItem& element) {
    YControl::LoadXml(element);
    const bool vertical = element.GetAttributeBool("vertical", true);
    if (!scrollBar) CreateParts(vertical ? YDirection::Vertical : YDirection::Horizontal, Buttons::All());
    minimumPageSize = FiniteOr(element.GetAttributeDouble("minpagesize", minimumPageSize), minimumPageSize);
    ReadRange(element, "position");
}

bool YZoomer::SaveXmlState(YXmlItem& element) {
    const auto lock = LockShared();
    YControl::SaveXmlState(element);
    element.SetAttributeDouble("mmin", totalMinimum);
    element.SetAttributeDouble("mmax", totalMaximum);
    element.SetAttributeDouble("pos", visibleStart);
    element.SetAttributeDouble("pagesize", visibleSize);
    return true;
}

void YZoomer::LoadXmlState(const YXmlItem& element) {
    const auto lock = LockExclusive();
    YControl::LoadXmlState(element);
    ReadRange(element, "pos");
}

void YZoomer::GetUsageHelp(YXmlItem& element) const {
    const auto lock = LockShared();
    YControl::GetUsageHelp(element);
    WriteUsageHelp(
        element, "Zoomer", "A zoomer provides a simple way to zoom and move in a view that can be enlarged.",
        {"<control>Magnifier with a plus</control> zooms in.", "<control>Magnifier with a minus</control> zooms out.",
         "<control>Plain magnifier</control> zooms all the way out."});
}

}  // namespace ondrima
