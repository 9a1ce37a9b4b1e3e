#pragma once

#include "gui/controls/YControl.h"

namespace ondrima {

class YButton;
class YScrollBar;

/// Chooses the visible part of a range of real numbers, such as an axis of a graph, with a scroll bar and up to three
/// buttons. OnNotify is posted after each change that the user makes, and by the operations below if `notify` is set.
class YZoomer : public YControl {
public:
    struct Buttons {
        bool zoomIn = false;
        bool zoomOut = false;
        bool zoomDefault = false;

        static constexpr Buttons All() { return {true, true, true}; }
    };

    /// It starts with the whole range visible. `minimumPageSize` is the least that can be visible.
    YZoomer(YControl* parent, const YString& id, YDirection orientation, double totalMinimum, double totalMaximum,
            Buttons buttons, double minimumPageSize);
    /// Without scroll bar and buttons, until LoadXml makes them.
    YZoomer(YControl* parent, const YString& id);

    double GetTotalMinimum() const { return totalMinimum; }
    double GetTotalMaximum() const { return totalMaximum; }
    double GetVisibleStart() const { return visibleStart; }
    double GetVisibleSize() const { return visibleSize; }

    void SetRange(double minimum, double maximum, double start, double size, bool notify = false);
    /// Both keep the middle where it is, as far as the range allows.
    void ZoomIn(bool notify);
    void ZoomOut(bool notify);
    /// Both keep `place`, a number of the range, where it is.
    void ZoomInAt(double place, bool notify);
    void ZoomOutAt(double place, bool notify);
    /// Shows this fraction of the range, about the middle.
    void SetZoomLevel(double fraction, bool notify);
    void SetVisibleRange(double start, double size, bool notify);
    /// As the arrows of the scroll bar do, which notify.
    void ScrollBack();
    void ScrollForward();
    /// Shows the whole range, and notifies.
    void ZoomDefault();
    /// Brings the visible part into the range, and passes it on to the scroll bar, the buttons and the targets. Where
    /// the limits collide, the minimum page size and the total minimum hold.
    void UpdateRange(bool notify);

    /// If set, these receive the ends of the visible part at every update, and must outlive the zoomer.
    double* startTarget = nullptr;
    double* endTarget = nullptr;
    /// Invalidated at every update that notifies.
    ControlRef<> repaintTarget;

    void LoadXml(const YXmlItem& element) override;
    bool SaveXmlState(YXmlItem& element) override;
    void LoadXmlState(const YXmlItem& element) override;
    void GetUsageHelp(YXmlItem& element) const override;
    bool HasUsageHelp() const override { return true; }

private:
    double GetTotalSize() const { return totalMaximum - totalMinimum; }
    void CreateParts(YDirection orientation, Buttons buttons);
    YButton& CreateButton(const YString& name, YStdIcon icon);
    void UpdateScrollBar();
    void UpdateButtons();
    void OnScrollBarChange();
    /// Takes the range from an element, but no number that is not finite. `startKey` names the visible start.
    void ReadRange(const YXmlItem& element, const YString& startKey);

    ControlRef<YScrollBar> scrollBar;
    ControlRef<YButton> zoomInButton;
    ControlRef<YButton> zoomOutButton;
    ControlRef<YButton> zoomDefaultButton;
    double totalMinimum = 0;
    double totalMaximum = 1;
    double minimumPageSize = 0.1;
    double visibleStart = 0;
    double visibleSize = 1;
};

}  // namespace ondrima
