#include "gui/graphs/YAxisRenderer.h"

#include <algorithm>
#include <optional>
#include <span>

namespace ondrima {
namespace {

/// Works along an axis that runs from its start to its end, and turns a vertical one over when it writes the results.
class LabelPlacer {
public:
    LabelPlacer(YDrawer& drawer, const YRect& rect, YDirection direction, GraphRange visible)
        : drawer(drawer), rect(rect), horizontal(direction == YDirection::Horizontal), axis{visible, {}} {
        const YRectF sides = ToRectF(rect);
        axis.pixels = horizontal ? GraphRange{sides.left, sides.right} : GraphRange{0, sides.bottom - sides.top};
    }

    /// Labels the marks whose serials are multiples of the finest stride from `first` on which all labels in view have
    /// room, and gives that stride. `next` gives the stride that follows one. A finer stride on which all have room but
    /// those of the two ends of the range wins if it shows more labels, unless the coarser one labels every end of the
    /// range in view: those say how far the scale reaches. Where no stride leaves more than one label in view, one
    /// label stays.
    template <class NextStride>
    std::int64_t Place(std::span<YAxisRendererItem> marks, int gap, std::int64_t first, NextStride next,
                       std::vector<YAxisRendererItem*>& labels) {
        std::vector<int> sizes;
        for (const YAxisRendererItem& mark : marks) sizes.push_back(SizeOf(mark));
        // Each mark in view that has a place, where its label begins; and whether all of them have room.
        struct Choice {
            std::vector<std::pair<std::size_t, int>> labels;
            bool fits = true;
        };
        const auto choose = [&](std::int64_t stride, bool withStart, bool withEnd) {
            Choice choice;
            for (std::size_t index = 0; index < marks.size(); ++index) {
                const YAxisRendererItem& mark = marks[index];
                if (mark.serial % stride != 0 || !IsOnAxis(mark)) continue;
                if ((!withStart && mark.position == 0) || (!withEnd && mark.position == 1)) continue;
                const std::optional<int> begin = FitOnAxis(mark, sizes[index]);
                const auto& chosen = choice.labels;
                const bool apart = chosen.empty() || (begin && *begin - EndOf(chosen.back(), sizes) - 1 >= gap);
                choice.fits = choice.fits && begin && apart;
                if (begin) choice.labels.emplace_back(index, *begin);
            }
            return choice;
        };
        // Whether the choice labels the ends of the range that the axis shows, and there is one.
        const auto labelsEnds = [&](const Choice& choice) {
            bool shown = false;
            for (std::size_t index = 0; index < marks.size(); ++index) {
                const YAxisRendererItem& mark = marks[index];
                if ((mark.position != 0 && mark.position != 1) || !IsOnAxis(mark)) continue;
                if (std::ranges::find(choice.labels, index, &std::pair<std::size_t, int>::first) == choice.labels.end())
                    return false;
                shown = true;
            }
            return shown;
        };
        const auto put = [&](std::int64_t stride, const Choice& choice) {
            for (const auto& [index, begin] : choice.labels) {
                Put(marks[index], begin, sizes[index]);
                labels.push_back(&marks[index]);
            }
            return stride;
        };

        const std::int64_t serials = marks.back().serial - marks.front().serial;
        std::optional<std::pair<std::int64_t, Choice>> withoutEnds, crowded;
        for (std::int64_t stride = first;; stride = next(stride)) {
            const Choice all = choose(stride, true, true);
            if (all.labels.empty() && (withoutEnds || crowded)) {
                if (withoutEnds) return put(withoutEnds->first, withoutEnds->second);
                crowded->second.labels.resize(1);
                return put(crowded->first, crowded->second);
            }
            for (const auto& [withStart, withEnd] : {std::pair{true, false}, {false, true}, {false, false}}) {
                if (all.fits || withoutEnds) break;
                if (Choice some = choose(stride, withStart, withEnd); some.fits)
                    withoutEnds.emplace(stride, std::move(some));
            }
            // Of two marks, one is no multiple of a stride wider than all serials.
            if (!all.fits && stride <= serials) {
                if (!all.labels.empty()) crowded.emplace(stride, all);
                continue;
            }
            const bool finerWins =
                withoutEnds && withoutEnds->second.labels.size() > all.labels.size() && !labelsEnds(all);
            return finerWins ? put(withoutEnds->first, withoutEnds->second) : put(stride, all);
        }
    }

    /// Those in view that Place left without a label, highest first.
    std::vector<double> GetUnlabelled(std::span<const YAxisRendererItem> marks,
                                      const std::vector<YAxisRendererItem*>& labels) const {
        std::vector<double> unlabelled;
        for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark)
            if (IsInView(mark->position) && std::ranges::find(labels, &*mark) == labels.end())
                unlabelled.push_back(mark->position);
        return unlabelled;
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

    bool IsOnAxis(const YAxisRendererItem& mark) const {
        const int pixel = PixelOf(mark);
        return pixel >= WholePixel(axis.pixels.minimum) && pixel <= WholePixel(axis.pixels.maximum);
    }

    /// Where the label begins: centred on its mark, but beside it where the end of the axis is too near. One longer
    /// than the axis would be cut, and has no place.
    std::optional<int> FitOnAxis(const YAxisRendererItem& mark, int size) const {
        const int first = WholePixel(axis.pixels.minimum), last = WholePixel(axis.pixels.maximum);
        if (size > last - first + 1) return std::nullopt;
        return std::clamp(PixelOf(mark) - size / 2, first, last - size + 1);
    }

    static int EndOf(std::pair<std::size_t, int> label, const std::vector<int>& sizes) {
        return label.second + sizes[label.first] - 1;
    }

    void Put(YAxisRendererItem& mark, int begin, int size) const {
        const int end = begin + size - 1;
        mark.coordinate = CoordinateOf(mark.position);
        mark.labelRect = horizontal ? YRect{begin, rect.top, end, rect.bottom}
                                    : YRect{rect.left, rect.bottom - end, rect.right, rect.bottom - begin};
    }

    YDrawer& drawer;
    YRect rect;
    bool horizontal;
    AxisTransform axis;
};

}  // namespace

std::optional<double> YAxisRenderer::PositionOfSerial(std::int64_t serial) const {
    if (serialSpacing == 0 || marks.empty()) return std::nullopt;
    const YAxisRendererItem& first = marks.front();
    return first.position + static_cast<double>(serial - first.serial) * serialSpacing;
}

std::int64_t YAxisRenderer::NextStride(std::int64_t stride) const {
    switch (thinning) {
        case Thinning::Doubling: return stride * 2;
        case Thinning::Tripling: return stride * 3;
        case Thinning::OneTwoFive: break;
    }
    // 1, 2, 5, 10, 20, 50 and so on: the second digit of 2 and of 20 is the one that goes to 5.
    std::int64_t decade = 1;
    while (stride / decade >= 10) decade *= 10;
    return stride / decade == 2 ? stride / 2 * 5 : stride * 2;
}

bool YAxisRendererList::CanMark(double firstSerial, double lastSerial) {
    constexpr double kMostMarks = 10000, kFarthestSerial = 0x1p53;
    return lastSerial - firstSerial < kMostMarks && std::max(-firstSerial, lastSerial) < kFarthestSerial;
}

YAxisRendererItem& YAxisRendererList::AddMark(const YString& label, double position) {
    return AddMark(label, position, static_cast<std::int64_t>(marks.size()));
}

YAxisRendererItem& YAxisRendererList::AddMark(const YString& label, double position, std::int64_t serial) {
    YContentDataRef content = CreateTextContent(label);
    content.Edit().fontId = YStdFont::Small;  // From the start, so that it is measured as it will be drawn.
    return marks.emplace_back(YAxisRendererItem{std::move(content), position, serial});
}

void YAxisRendererList::ComputeLabels(YDrawer& drawer, const YRect& rect, YDirection direction,
                                      YAxisRendererOutput& output, int gap, GraphRange visible) {
    if (marks.empty()) return;
    LabelPlacer placer(drawer, rect, direction, visible);
    const auto next = [this](std::int64_t stride) { return NextStride(stride); };
    output.stride = placer.Place(marks, gap, firstStride, next, output.labels);
    output.hasTicks = deliversTicks;
    if (!deliversTicks) return;

    std::vector<double> ticks = placer.GetUnlabelled(marks, output.labels);
    if (ticks.empty()) {
        // Every mark in view has its label, and those beyond the view may have minor marks in it.
        for (const YAxisRendererItem& mark : marks)
            ticks.insert(ticks.end(), mark.minorMarks.begin(), mark.minorMarks.end());
    }
    for (const double position : ticks) output.ticks.push_back({placer.CoordinateOf(position), position});
}

}  // namespace ondrima
