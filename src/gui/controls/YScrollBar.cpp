/*
 * Turns mouse, wheel and key input into moves of a page through a range of units, and maps the
 * page to thumb pixels and back. Stepping, paging, dragging and the wheel all end in SetPosition,
 * which limits the place, repaints and posts. Buttons, drags and cursor questions go to the style,
 * whose way back is PressTrack and GetCursorAt, with the arrow length. These compare the pointer
 * with the thumb that PlaceThumb stored at the last painting, except during a drag, which
 * grabOffset marks.
 */
#include "gui/controls/YScrollBar.h"

#include "base/text/YXmlItem.h"
#include "gui/controls/YStyle.h"

namespace ondrima {
namespace {

using Type = YSystemEvent::Type;

/// Grows a thumb about its middle to `least` pixels, and pushes it back on to the track.
void Lengthen(double& start, double& end, int least, int track) {
    // The end pixel counts, hence the 1: for 50 to 55 and `least` 16, 10 are lacking, which gives
    // 45 to 60.
    const double lacking = least - (end - start + 1);
    if (lacking <= 0) return;
    start -= lacking / 2;
    end += lacking / 2;
    if (start < 0) end -= std::exchange(start, 0);
    if (end > track) start -= std::exchange(end, track) - track;
    // Needed for a track shorter than `least`.
    start = std::max(start, 0.0);
}

}  // namespace

YScrollBar::YScrollBar(YControl* parent, const YString& id, YDirection orientation, int minimum, int maximum,
                       int position, int pageSize, int increase)
    : YControl(parent, id),
      position(position),
      pageSize(pageSize),
      minimum(minimum),
      maximum(maximum),
      increase(increase) {
    flags.focusable = false;
    flags.lookDependsOnState = true;
    flags.fixed = true;
    flags.useParentHelp = true;
    layoutHints.placement = YAlignment::Center;
    SetOrientation(orientation);
    // Brings the given position into the range: 95 in 0 to 100 with a page of 10 becomes 91.
    SetPosition(position, false);
}

void YScrollBar::SetOrientation(YDirection orientation) {
    const bool horizontal = orientation == YDirection::Horizontal;
    SetControlType(horizontal ? YControlType::HScrollBar : YControlType::VScrollBar);
    layoutHints.ratio = horizontal ? YPoint{100, 0} : YPoint{0, 100};
    SetDefaultSize();
}

// ---- The range ----

int YScrollBar::Constrain(std::int64_t wanted) const {
    // In 64 bits, as the sum may not fit an int. A page longer than the range puts `last` below
    // `minimum`, which then wins.
    const std::int64_t last = std::int64_t{maximum} - pageSize + 1;
    return std::max(SaturatingInt(std::min(wanted, last)), minimum);
}

void YScrollBar::SetPosition(std::int64_t wanted, bool notify) {
    const auto lock = LockExclusive();
    const int possible = Constrain(wanted);
    if (possible == position) return;
    position = possible;
    Invalidate();
    if (notify) FireClick();
}

void YScrollBar::SetRange(int newMinimum, int newMaximum, int newPosition, int newPageSize, bool notify) {
    const auto lock = LockExclusive();
    minimum = newMinimum;
    maximum = newMaximum;
    // Constrain reads the range and the page, so they must be final before the position. A
    // reversed range such as 10 to 0 counts -9 units, which makes the page 0 and the position 10.
    pageSize = std::max(std::min(newPageSize, SaturatingInt(CountUnits())), 0);
    position = Constrain(newPosition);
    SetEnabled(CountUnits() > pageSize);
    Invalidate();
    if (notify) FireClick();
}

void YScrollBar::Reset(bool notify) {
    SetRange(0, 100, 0, 100, notify);
    // 0 to 100 are 101 units, one more than the page, so SetRange has just enabled the bar.
    SetEnabled(false);
}

// ---- Arrows, track and thumb ----

int YScrollBar::GetLength() const {
    const YSize size = GetCurrentSize();
    return IsHorizontal() ? size.width : size.height;
}

// Units 0 to 99, page 10 and position 20 on a track of 200 give 40 to 60, and behind an arrow of
// 16 a thumb from 56 to 76. A range without units fills the track.
YRect YScrollBar::PlaceThumb(int arrowLength, int minimumLength) {
    const int track = GetTrackLength(arrowLength);
    const auto units = static_cast<double>(CountUnits());
    const auto pixelOf = [&](double unit) { return std::clamp((unit - minimum) / units, 0.0, 1.0) * track; };
    double start = units > 0 ? pixelOf(position) : 0;
    double end = units > 0 ? pixelOf(static_cast<double>(position) + pageSize) : track;
    Lengthen(start, end, minimumLength, track);
    thumb = {SaturatingInt(arrowLength + RoundHalfUp(start)), SaturatingInt(arrowLength + RoundHalfUp(end))};

    const YRect bar = YRect::FromSize(GetCurrentSize());
    return IsHorizontal() ? YRect{thumb.start, 0, thumb.end, bar.bottom} : YRect{0, thumb.start, bar.right, thumb.end};
}

YScrollBar::Zone YScrollBar::ZoneAt(int arrowLength, int pixel) const {
    // Comes first, so that a drag goes on over arrows and track, and its release still reaches
    // PressThumb.
    if (IsThumbPressed()) return Zone::Thumb;
    if (pixel < arrowLength) return Zone::StartArrow;
    if (pixel > GetLength() - arrowLength) return Zone::EndArrow;
    if (pixel < thumb.start) return Zone::TrackBefore;
    return pixel > thumb.end ? Zone::TrackAfter : Zone::Thumb;
}

YStdCursor YScrollBar::GetCursorAt(int arrowLength, YPoint local) const {
    const Zone zone = ZoneAt(arrowLength, Along(local));
    if (zone == Zone::Thumb) return YStdCursor::Move;
    return zone == Zone::StartArrow || zone == Zone::EndArrow ? YStdCursor::Link : YStdCursor::Arrow;
}

YMouseCursor YScrollBar::GetMouseCursor(YPoint local) {
    return GetStyle().HitTestScrollBar(*this, local);
}

void YScrollBar::PressTrack(int arrowLength, const YSystemEvent& event) {
    const auto lock = LockExclusive();
    // A pointer beyond the bar counts as being at its end. Taking the maximum last gives pixel 0
    // even for a bar of length 0.
    const int pixel = std::max(std::min(Along(ToLocal(event.position)), GetLength() - 1), 0);
    switch (ZoneAt(arrowLength, pixel)) {
        case Zone::StartArrow: return StepBack(true);
        case Zone::TrackBefore: return PageBack(true);
        case Zone::Thumb: return PressThumb(arrowLength, pixel, event);
        case Zone::TrackAfter: return PageForward(true);
        case Zone::EndArrow: return StepForward(true);
    }
}

void YScrollBar::PressThumb(int arrowLength, int pixel, const YSystemEvent& event) {
    if (event.IsButtonDown()) {
        grabOffset = pixel - thumb.start;
    } else if (event.IsButtonUp()) {
        grabOffset.reset();
    } else if (!grabOffset) {
        PageForward(true);  // The press began elsewhere, so this is still the track.
    } else if (const int track = GetTrackLength(arrowLength); track > 0) {
        // The inverse of PlaceThumb: with 100 units from 0, a track of 200 and arrows of 16, a
        // thumb held 4 pixels in and dragged to pixel 81 gives 100 * 61 / 200 = 30.5, thus unit
        // 30. SetPosition limits what lies beyond the ends.
        const double units = static_cast<double>(CountUnits()) * (pixel - *grabOffset - arrowLength) / track;
        SetPosition(SaturatingInt(minimum + std::trunc(units)), true);
    }
}

// ---- Input ----

bool YScrollBar::ProcessEvent(YSystemEvent& event) {
    if (event.type == Type::LeftButtonDown || event.type == Type::LeftButtonUp ||
        (event.type == Type::MouseMove && IsPressed())) {
        GetStyle().PressScrollBar(*this, event);
        return true;
    }
    if (event.type == Type::MouseWheel) {
        TurnWheel(event.wheel);
        return true;
    }
    if ((event.type == Type::KeyDown || event.type == Type::KeyUp) && IsScrollKey(event.key)) {
        if (event.type == Type::KeyDown) PressKey(event.key);
        return true;
    }
    // It comes when the capture is lost, and the release then never does.
    if (event.type == Type::MouseLeave) grabOffset.reset();
    return YControl::ProcessEvent(event);
}

void YScrollBar::TurnWheel(int delta) {
    // Less than a notch counts as a whole one, so that a small turn is not rounded away. Above
    // that fractions count: 1.5 notches of 3 units are 4.5, rounded to 5.
    const double turned = static_cast<double>(delta) / kWheelNotch;
    const double notches = std::abs(turned) >= 1 ? turned : (delta > 0) - (delta < 0);
    const auto units = SaturatingInt<std::int64_t>(RoundHalfUp(increase * notches));
    MoveBy(IsHorizontal() ? units : -units, true);
}

void YScrollBar::PressKey(YKey key) {
    // The arrows are paired as on knobs and trackers, whichever way the bar lies.
    switch (key) {
        case YKey::PageUp: return PageBack(true);
        case YKey::PageDown: return PageForward(true);
        case YKey::Home: return ToStart(true);
        case YKey::End: return ToEnd(true);
        case YKey::Left:
        case YKey::Down: return StepForward(true);
        // Up and Right, as ProcessEvent lets only scroll keys through.
        default: return StepBack(true);
    }
}

// ---- Descriptions and saved state ----

void YScrollBar::LoadXml(const YXmlItem& element) {
    YControl::LoadXml(element);
    // Without the attribute the bar becomes vertical, even if it was built horizontal, whereas the
    // numbers below keep their present values.
    SetOrientation(element.GetAttributeBool("vertical", true) ? YDirection::Vertical : YDirection::Horizontal);
    minimum = element.GetAttributeInt("mmin", minimum);
    maximum = element.GetAttributeInt("mmax", maximum);
    pageSize = element.GetAttributeInt("pagesize", pageSize);
    increase = element.GetAttributeInt("increase", increase);
    position = element.GetAttributeInt("position", position);
}

bool YScrollBar::SaveXmlState(YXmlItem& element) {
    const auto lock = LockShared();
    YControl::SaveXmlState(element);
    element.SetAttributeInt("mmin", minimum);
    element.SetAttributeInt("mmax", maximum);
    element.SetAttributeInt("pos", position);
    element.SetAttributeInt("pagesize", pageSize);
    return true;
}

void YScrollBar::LoadXmlState(const YXmlItem& element) {
    const auto lock = LockExclusive();
    YControl::LoadXmlState(element);
    // Through SetRange, so that the loaded numbers are limited and the bar is enabled to match.
    // Nothing is posted.
    SetRange(element.GetAttributeInt("mmin", minimum), element.GetAttributeInt("mmax", maximum),
             element.GetAttributeInt("pos", position), element.GetAttributeInt("pagesize", pageSize));
}

}  // namespace ondrima
