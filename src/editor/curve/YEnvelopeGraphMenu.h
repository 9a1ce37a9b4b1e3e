#pragma once

#include <array>
#include <functional>
#include <span>

#include "editor/curve/PointIdentity.h"
#include "gui/controls/YWindowMenu.h"
#include "gui/graphics/YBitmap.h"

namespace ondrima {

class YButton;
class YCheckBox;
class YEnvelopeGraph;
class YGraphEditor;

/// The properties of an envelope and of some of its points, opened by a right click into its graph. A change takes
/// effect at once; OK only closes it.
///
/// While it runs, its points may be deleted and the editor closed. A command acts on those that are left.
class YEnvelopeGraphMenu : public YWindowMenu {
public:
    struct Subject {
        std::vector<PointId> points;
        bool offPoint = true;  ///< The click was not on a point, so one can be inserted there.
    };

    /// `clicked` is a pixel of the editor.
    YEnvelopeGraphMenu(YGraphEditor& editor, YEnvelopeGraph& graph, YPoint clicked, const Subject& subject);
    ~YEnvelopeGraphMenu() override;

    /// Shows it at the pointer, and returns when it has closed.
    void ExecuteMenu();
    /// Announces a change of the points.
    void FireClick() override;

private:
    using Point = YEnvelope::Point;
    using Points = std::span<Point* const>;

    void SetCaptionFor(Points points, const YEnvelope& envelope);
    void AddSwitches(Points points, const YEnvelope& envelope);
    void AddSnapSwitch(YLayout& rows, YDirection axis, bool on);
    void AddCommands(Points points, const YEnvelope& envelope, bool offPoint);
    void AddCurvaturePanel(const Point& first);
    void AddSmoothingPanel(const Point& first);
    YControl& AddPanel(const YString& name);
    void ConnectSwitch(YCheckBox& box, std::uint8_t YEnvelope::*setting);
    void ConnectFlag(YCheckBox& box, YEnvelope::Flag flag);

    /// Runs under the graph's lock, and announces the change.
    void EditPoints(const std::function<void(YEnvelope&, Points)>& edit);
    void EditEachPoint(const std::function<void(Point&)>& edit);
    void OnStepSequencer();
    void OnDistribute();
    void OnRandomize();
    void OnClearPoints();
    void OnGridUnitsMenu(YDirection axis);

    const ControlRef<YGraphEditor> editor;
    const ControlRef<YEnvelopeGraph> graph;
    const YPoint clicked;
    const PointSet listed;
    std::array<YBitmap, YEnvelope::kPointTypeCount> icons;
};

}  // namespace ondrima
