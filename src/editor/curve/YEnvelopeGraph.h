#pragma once

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "audio/dsp/YEnvelope.h"
#include "base/core/YLock.h"
#include "base/core/YLocker.h"
#include "editor/curve/EnvelopeDrag.h"
#include "editor/curve/EnvelopePlot.h"
#include "gui/graphs/AxisKinds.h"
#include "gui/graphs/YGraph.h"

namespace ondrima {

/// Shows an envelope in a graph editor, where the user draws it or edits it by its points and their handles.
///
///     graph.lock = &effect.GetSynchronizer();
///     graph.SetEnvelope(effect.GetCurve());
///     graph.OnChange.Connect(this, [&] { effect.OnCurveEdited(); });
///     editor.AddGraph(graph);
///
/// Another thread may change or replace the points at any moment, and the audio thread may be waiting for `lock`. So
/// the graph paints and finds things in a copy, holds the lock only to copy or to change, and remembers points by their
/// identity. After a change from outside, Redraw the editor. User-interface thread only.
class YEnvelopeGraph : public YGraph {
public:
    /// The counts of units with which an envelope can have an axis labelled.
    static constexpr int kFewestUnits = 3, kMostUnits = 100;

    struct Steps {
        int count;
        std::array<float, 32> values;
    };

    /// With an empty envelope of its own.
    YEnvelopeGraph();
    ~YEnvelopeGraph() override;

    /// Guards the envelope, if it is shared between threads. Borrowed.
    YSynchronizer* lock = nullptr;
    /// Editing deletes no single point at or below the one count, and adds none at or above the other.
    int minPoints = 0;
    int maxPoints = std::numeric_limits<int>::max();
    bool fillUnderCurve = true;
    double baseValue = 0;  ///< The fill reaches from the curve to here.
    /// Otherwise the changes of a gesture are announced once, at its end.
    bool immediateNotify = true;
    /// The label of a point that is dragged, in place of the editor's text for its x and y.
    std::function<YString(const YEnvelope::Point&)> valueTextFunction;
    /// What the step sequencer of the menu was left with, once it has been used.
    std::optional<Steps> steps;

    /// Both are posted, in this order, when the user has changed the curve: one for the envelope's owner, the other for
    /// whoever tells the host.
    YEvent<> OnChange, OnChangeParameter;

    /// Borrows it. Its owner stores it, so it stays out of the window's saved state.
    void SetEnvelope(YEnvelope& edited);
    void SetEnvelope(std::unique_ptr<YEnvelope> owned);
    /// Goes back to an empty envelope of its own.
    void ResetEnvelope() { SetEnvelope(std::make_unique<YEnvelope>()); }
    /// Takes the points, ranges and switches of `saved`, and announces nothing.
    void RestoreEnvelope(const YEnvelope& saved);
    /// Hold the lock while using it.
    YEnvelope& GetEnvelope() const { return *envelope; }
    YSynchronizer* GetLock() const { return lock; }

    /// Gives what `use(envelope)` gives, which runs under the lock.
    template <class Use>
    auto WithEnvelope(Use&& use) const {
        const YLocker locker(lock);
        return use(*envelope);
    }

    /// Into `copy`, whose room is made before the lock: a block may be waiting for it.
    void CopyEnvelope(YEnvelope& copy) const;

    void NotifyChanged();
    /// Notifies at once, whatever `changed` is, or else remembers it for the end of the gesture.
    void SetChanged(bool changed);

    /// Inserts a point at that pixel of the editor, as far as the grid and `maxPoints` allow. Gives it, if it stayed.
    std::optional<PointId> AddPoint(YGraphEditor& editor, YPoint pixel);

    GraphRanges GetRanges() const override;
    void Paint(YGraphEditor& editor, YDrawer& drawer) override;
    /// Those of its points and curvature handles, while it shows them.
    void AddHandlePlaces(YGraphEditor& editor, LabelPlaces& places) override;
    bool ProcessEvent(YGraphEditor& editor, const YSystemEvent& event) override;
    std::optional<YStdCursor> GetMouseCursor(YGraphEditor& editor, YPoint pixel) override;
    void GetUsageHelp(YXmlItem& element) const override;
    void Attach(YGraphEditor& editor) override;
    bool SaveXml(YXmlItem& element) override;
    void LoadXml(const YXmlItem& element) override;

private:
    /// Brings the copy up to date.
    EnvelopePlot& TakePlot(const YGraphEditor& editor);
    YString DescribePoint(const YGraphEditor& editor, const YEnvelope::Point& point) const;
    YString DescribeDrag(const YGraphEditor& editor) const;

    // YEnvelopeGraphInput.cpp. Pixels are the editor's.
    bool IsInDrawingMode() const;
    /// Within the plot's frame, where a press may edit the curve; beside it lie the labels.
    static bool IsOnPlot(const YGraphEditor& editor, YPoint pixel);
    bool PressLeft(YGraphEditor& editor, YPoint pixel, YModifiers held);
    /// Starts drawing, or with the right button erasing, if the press lies on the plot.
    bool PutPenDown(YGraphEditor& editor, YPoint pixel, YMouseButton button);
    void MovePointer(YGraphEditor& editor, YPoint pixel, YModifiers held);
    void ContinueDrag(YGraphEditor& editor, YPoint pixel, YModifiers held);
    bool ReleaseLeft(YGraphEditor& editor, YModifiers held);
    void AbandonGesture(YGraphEditor& editor);
    bool DoubleClick(YGraphEditor& editor, YPoint pixel);
    bool TurnWheel(YGraphEditor& editor, YPoint pixel, int steps);
    bool ReleaseKey(YGraphEditor& editor, const YSystemEvent& event);
    void ShowMenu(YGraphEditor& editor, YPoint pixel);
    void DrawTo(YGraphEditor& editor, YPoint pixel, int previousX);
    void ErasePoints(YGraphEditor& editor, YPoint pixel, int previousX);
    bool DeletePointAt(YGraphEditor& editor, YPoint pixel);
    /// Changes the point, if it is still there, and announces that at once.
    void EditPoint(YGraphEditor& editor, PointId id, const std::function<void(YEnvelope::Point&)>& edit);
    /// True if there was one.
    bool NotifyPendingChange();

    std::unique_ptr<YEnvelope> ownEnvelope;
    YEnvelope* envelope = nullptr;
    EnvelopePlot plot;

    std::optional<EnvelopeDrag> drag;
    std::optional<YMouseButton> pen;  ///< The button that draws or erases while it is held.
    YPoint lastPointer;
    bool changePending = false;

    YLock ownRendererLock;
    YAxisRendererIntegers unitsX, unitsY;
};

}  // namespace ondrima
