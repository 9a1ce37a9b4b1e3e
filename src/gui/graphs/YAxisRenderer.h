#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/core/YObject.h"
#include "gui/controls/LayoutHints.h"
#include "gui/controls/YContentDataRef.h"
#include "gui/graphs/PlotTransform.h"

namespace ondrima {

/// One labelled mark of an axis. Positions run from 0 at the start of the whole range to 1 at its end.
struct YAxisRendererItem {
    YContentDataRef label;
    double position = 0;
    /// Counts the scale's steps from its zero. The labels that show are those of every so many serials, counting from
    /// 0.
    std::int64_t serial = 0;
    std::vector<double> minorMarks{};  ///< The positions of the unlabelled marks between this one and the next.

    // Written by ComputeLabels.
    double coordinate = 0;  ///< The pixel along the axis.
    YRect labelRect{};
};

struct YAxisRendererOutput {
    struct Tick {
        double coordinate, position;
    };

    /// The marks whose labels fit, in ascending position. Valid until the renderer's marks change.
    std::vector<YAxisRendererItem*> labels;
    std::vector<Tick> ticks;
    bool hasTicks = false;    ///< The ticks, even if there are none, stand in for an even subdivision.
    std::int64_t stride = 1;  ///< The labels' marks are those whose serials are multiples of it.
};

/// The marks of one axis of a graph, and the choice of those whose labels have room. User-interface thread.
class YAxisRenderer : public YObject {
public:
    /// Fills an empty `output` for labels in `rect`, at least `gap` pixels apart. A vertical axis runs upwards.
    /// `visible` holds the positions at the ends of the rectangle.
    virtual void ComputeLabels(YDrawer& drawer, const YRect& rect, YDirection direction, YAxisRendererOutput& output,
                               int gap, GraphRange visible) = 0;

    const std::vector<YAxisRendererItem>& GetMarks() const { return marks; }
    void ClearMarks() { marks.clear(); }
    /// Where a mark of this serial would stand, whether the scale has it or not; none where the marks are not evenly
    /// spaced.
    virtual std::optional<double> PositionOfSerial(std::int64_t serial) const;

protected:
    /// Where all labels would crowd, those of every 2nd, 5th, 10th, 20th ... serial show, or of every 2nd, 4th, 8th
    /// ..., or of every 3rd, 9th ...
    enum class Thinning { OneTwoFive, Doubling, Tripling };

    std::int64_t NextStride(std::int64_t stride) const;

    std::vector<YAxisRendererItem> marks;  ///< In ascending position.
    bool deliversTicks = false;
    Thinning thinning = Thinning::OneTwoFive;
    std::int64_t firstStride = 1;  ///< Of the labels where all have room.
    double serialSpacing = 0;  ///< Between the positions of neighbouring serials, where the marks are evenly spaced.
};

/// Shows the labels of the marks on the finest regular step of serials on which none crowds, or on a finer one that
/// shows more of them if only the labels at the two ends of the range give way and the coarser step does not hold
/// those ends. Each is centred on its mark, but kept on the axis. The ticks are the marks in view without labels or, if
/// all have them, the minor ones.
class YAxisRendererList : public YAxisRenderer {
public:
    /// In ascending position. By default the serial counts the marks.
    YAxisRendererItem& AddMark(const YString& label, double position);
    YAxisRendererItem& AddMark(const YString& label, double position, std::int64_t serial);

    void ComputeLabels(YDrawer& drawer, const YRect& rect, YDirection direction, YAxisRendererOutput& output, int gap,
                       GraphRange visible) override;

protected:
    /// Whether the serials from the first to the last whole number are few enough for marks, and each exact. Ranges
    /// come from documents, and a damaged one must cost neither a billion labels nor a serial that is no integer.
    static bool CanMark(double firstSerial, double lastSerial);
    /// Replaces the marks by those of the multiples of the step in the range, each where its number is, and counts
    /// their serials from 0. None for a step below 1, or for more marks than any screen has pixels.
    void BuildEvenMarks(GraphRange range, int step, const YString& unit);
};

}  // namespace ondrima
