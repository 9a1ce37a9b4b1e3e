#pragma once

#include "gui/controls/YControl.h"

namespace ondrima {

/// The paging keys, Home, End and the four arrows.
constexpr bool IsScrollKey(YKey key) {
    return key >= YKey::PageUp && key <= YKey::Down;
}

/// Moves a page through a range of whole units, whose ends both belong to it. The position is the page's first unit.
/// OnNotify is posted whenever the user moves it, and by the operations below if `notify` is set.
class YScrollBar : public YControl {
public:
    /// The first and the last pixel along the bar.
    struct Thumb {
        int start = 0;
        int end = 0;

        bool operator==(const Thumb&) const = default;
    };

    /// `increase` is the number of units for an arrow, an arrow key or a notch of the wheel.
    YScrollBar(YControl* parent, const YString& id, YDirection orientation = YDirection::Vertical, int minimum = 0,
               int maximum = 100, int position = 0, int pageSize = 10, int increase = 1);

    bool IsHorizontal() const { return GetControlType() == YControlType::HScrollBar; }
    /// Also gives it the style's size, and lets it stretch along its length only.
    void SetOrientation(YDirection orientation);

    int GetMinimum() const { return minimum; }
    int GetMaximum() const { return maximum; }
    int GetPageSize() const { return pageSize; }
    /// GetPosition is its place in its parent, as for any control.
    int GetScrollPosition() const { return position; }
    int GetIncrease() const { return increase; }
    void SetIncrease(int units) { increase = units; }

    /// Cuts the page to the range and keeps it inside. The bar is enabled exactly if the page has room to move.
    void SetRange(int newMinimum, int newMaximum, int newPosition, int newPageSize, bool notify = false);
    /// For when there is nothing to scroll: a thumb over the whole track, disabled.
    void Reset(bool notify = false);

    /// Keeps the page inside the range. Nothing is posted if it does not move.
    void SetPosition(std::int64_t wanted, bool notify);
    using YControl::SetPosition;
    void StepBack(bool notify) { MoveBy(-std::int64_t{increase}, notify); }
    void StepForward(bool notify) { MoveBy(increase, notify); }
    void PageBack(bool notify) { MoveBy(-std::int64_t{pageSize}, notify); }
    void PageForward(bool notify) { MoveBy(pageSize, notify); }
    void ToStart(bool notify) { SetPosition(minimum, notify); }
    void ToEnd(bool notify) { SetPosition(maximum, notify); }

    // For the style, which alone knows how many pixels long the arrows and the shortest thumb are.

    /// Called in every painting. The thumb is remembered for the mouse, and its rectangle in the bar returned.
    YRect PlaceThumb(int arrowLength, int minimumLength);
    Thumb GetThumb() const { return thumb; }
    bool IsThumbPressed() const { return grabOffset.has_value(); }
    /// Acts on a press, a release or a move of the left button. Each of them steps on an arrow and pages on the track.
    void PressTrack(int arrowLength, const YSystemEvent& event);
    /// The answer of YStyle::HitTestScrollBar.
    YStdCursor GetCursorAt(int arrowLength, YPoint local) const;

    void LoadXml(const YXmlItem& element) override;
    bool SaveXmlState(YXmlItem& element) override;
    void LoadXmlState(const YXmlItem& element) override;
    bool ProcessEvent(YSystemEvent& event) override;
    YMouseCursor GetMouseCursor(YPoint local) override;

private:
    enum class Zone { StartArrow, TrackBefore, Thumb, TrackAfter, EndArrow };

    std::int64_t CountUnits() const { return std::int64_t{maximum} - minimum + 1; }
    int Constrain(std::int64_t wanted) const;
    void MoveBy(std::int64_t units, bool notify) { SetPosition(position + units, notify); }

    int Along(YPoint point) const { return IsHorizontal() ? point.x : point.y; }
    int GetLength() const;
    int GetTrackLength(int arrowLength) const { return GetLength() - 2 * arrowLength; }
    /// While the thumb is dragged it is everywhere.
    Zone ZoneAt(int arrowLength, int pixel) const;
    void PressThumb(int arrowLength, int pixel, const YSystemEvent& event);
    void TurnWheel(int delta);
    void PressKey(YKey key);

    int position;
    int pageSize;
    int minimum;
    int maximum;
    int increase;
    Thumb thumb;
    std::optional<int> grabOffset;  ///< While the thumb is dragged: pixels from its start to the pointer.
};

}  // namespace ondrima
