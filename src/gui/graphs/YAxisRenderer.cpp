#include "gui/graphs/YAxisRenderer.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

namespace ondrima {
namespace {

/// Works along an axis that runs from its start to its end, and turns a vertical one over when it writes the results.
class LabelPlacer {
public:
    /// Pixels along the axis, both included.
    struct Span {
        int begin, end;
    };

    LabelPlacer(YDrawer& drawer, const YRect& rect, YDirection direction, GraphRange visible)
        : drawer(drawer), rect(rect), horizontal(direction == YDirection::Horizontal), axis{visible, {}} {
        const YRectF sides = ToRectF(rect);
        axis.pixels = horizontal ? GraphRange{sides.left, sides.right} : GraphRange{0, sides.bottom - sides.top};
    }

    /// Gives the positions of the marks that were dropped, highest first.
    std::vector<double> Place(std::span<YAxisRendererItem> marks, int gap, std::vector<YAxisRendererItem*>& labels) {
        int firstFree = std::numeric_limits<int>::min(), lastFree = std::numeric_limits<int>::max();
        // Gives the pixels of the label, if it has room between those already placed.
        const auto tryPut = [&](YAxisRendererItem& mark, int size, int wantedBegin) -> std::optional<Span> {
            const std::optional<int> begin = FitOnAxis(mark, size, wantedBegin);
            if (!begin || *begin < firstFree || *begin + size - 1 > lastFree) return std::nullopt;
            return Put(mark, *begin, size);
        };

        const bool pinsStart = marks.size() > 1 && marks.front().position == 0;
        const bool pinsEnd = marks.back().position == 1;
        if (pinsEnd) {
            const int size = SizeOf(marks.back());
            if (const auto span = tryPut(marks.back(), size, PixelOf(marks.back()) - size + 1)) {
                labels.push_back(&marks.back());
                lastFree = span->begin - gap - 1;
            }
        }
        std::optional<Span> start;
        if (pinsStart) {
            start = tryPut(marks.front(), SizeOf(marks.front()), PixelOf(marks.front()));
            if (start) firstFree = start->end + 1 + gap;
        }

        std::vector<double> dropped;
        const auto centred = marks.subspan(pinsStart, marks.size() - pinsStart - pinsEnd);
        for (auto mark = centred.rbegin(); mark != centred.rend(); ++mark) {
            const int size = SizeOf(*mark);
            if (const auto span = tryPut(*mark, size, PixelOf(*mark) - size / 2)) {
                labels.push_back(&*mark);
                lastFree = span->begin - gap - 1;
            } else if (IsInView(mark->position)) {
                dropped.push_back(mark->position);
            }
        }
        if (start) labels.push_back(&marks.front());
        std::ranges::reverse(labels);
        return dropped;
    }

    double CoordinateOf(double position) const {
        return horizontal ? axis.ToPixel(position) : rect.bottom - axis.ToPixel(position);
    }

private:
    int PixelOf(const YAxisRendererItem& mark) const { return WholePixel(axis.ToPixel(mark.position)); }

    int SizeOf(const YAxisRendererItem& mark) const {
        const YSize size = mark.label->ComputeSize(drawer);
        return horizontal ? size.width : size.height;
    }

    bool IsInView(double position) const {
        const bool zoomed = axis.values != GraphRange{};
        return !zoomed || (position >= axis.values.minimum && position < axis.values.maximum);
    }

    /// A label stays on the axis, beside its mark where the end of the axis is too near; one longer than the axis, or
    /// of a mark out of view, would be cut, and has no place.
    std::optional<int> FitOnAxis(const YAxisRendererItem& mark, int size, int wantedBegin) const {
        const int pixel = PixelOf(mark), first = WholePixel(axis.pixels.minimum),
                  last = WholePixel(axis.pixels.maximum);
        if (pixel < first || pixel > last || size > last - first + 1) return std::nullopt;
        return std::clamp(wantedBegin, first, last - size + 1);
    }

    Span Put(YAxisRendererItem& mark, int begin, int size) const {
        const int end = begin + size - 1;
        mark.coordinate = CoordinateOf(mark.position);
        mark.labelRect = horizontal ? YRect{begin, rect.top, end, rect.bottom}
                                    : YRect{rect.left, rect.bottom - end, rect.right, rect.bottom - begin};
        return {begin, end};
    }

    YDrawer& drawer;
    YRect rect;
    bool horizontal;
    AxisTransform axis;
};

}  // namespace

YAxisRendererItem& YAxisRendererList::AddMark(const YString& label, double position) {
    YContentDataRef content = CreateTextContent(label);
    content.Edit().fontId = YStdFont::Small;  // From the start, so that it is measured as it will be drawn.
    return marks.emplace_back(YAxisRendererItem{std::move(content), position});
}

void YAxisRendererList::ComputeLabels(YDrawer& drawer, const YRect& rect, YDirection direction,
                                      YAxisRendererOutput& output, int gap, GraphRange visible) {
    if (marks.empty()) return;
    LabelPlacer placer(drawer, rect, direction, visible);
    std::vector<double> ticks = placer.Place(marks, gap, output.labels);
    output.hasTicks = deliversTicks;
    if (!deliversTicks) return;

    if (ticks.empty()) {
        // Every mark in view has its label, and those beyond the view may have minor marks in it.
        for (const YAxisRendererItem& mark : marks)
            ticks.insert(ticks.end(), mark.minorMarks.begin(), mark.minorMarks.end());
    }
    for (const double position : ticks) output.ticks.push_back({placer.CoordinateOf(position), position});
}

}  // namespace ondrima
