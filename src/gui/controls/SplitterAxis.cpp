/*
 * Places a splitter's tracks and the bars between them along one axis. DistributeExtents turns
 * weights into pixels and then evens out the minimums, and MoveBar later shifts room between two
 * neighbours. Extents stay fractional, but starts are summed from whole track lengths, so that
 * each bar begins where its track ends.
 */
#include "gui/controls/SplitterAxis.h"

#include <algorithm>
#include <cstdint>

#include "gui/graphics/raster/Geometry.h"

namespace ondrima {
namespace {

/// In whole pixels; negative for a track that is too short.
std::int64_t ExcessOf(const SplitterAxis::Track& track) {
    return SaturatingInt(track.extent - track.minimum);
}

}  // namespace

int SplitterAxis::GetLengthOfBars() const {
    return SaturatingInt(std::int64_t{barSize} * std::max(Count() - 1, 0));
}

int SplitterAxis::GetMinimalLength() const {
    int length = GetLengthOfBars();
    for (const Track& track : tracks) length = SaturatingSum(length, track.minimum);
    return length;
}

int SplitterAxis::GetTrackStart(int index) const {
    std::int64_t start = 0;
    for (int before = 0; before < index; ++before) start += std::int64_t{GetTrackLength(before)} + barSize;
    return SaturatingInt(start);
}

int SplitterAxis::GetTrackLength(int index) const {
    return SaturatingInt(tracks[index].extent);
}

int SplitterAxis::GetBarStart(int index) const {
    return SaturatingSum(GetTrackStart(index), GetTrackLength(index));
}

std::optional<int> SplitterAxis::FindBar(int position) const {
    for (int bar = 0; bar < Count() - 1; ++bar) {
        const int into = SaturatingDifference(position, GetBarStart(bar));
        if (into >= 0 && into < barSize) return bar;
    }
    return {};
}

void SplitterAxis::DistributeExtents(int length) {
    ScaleTo(std::max(SaturatingDifference(length, GetLengthOfBars()), 0));
    MakeUpMinimums();
}

void SplitterAxis::ScaleTo(double room) {
    double total = 0;
    // Counting at least 1 for each track keeps the total above 0 for the division below.
    for (const Track& track : tracks) total += std::max(track.extent, 1.0);
    for (Track& track : tracks) {
        // A state file can hold extents so large that the product is not a number.
        if (total != room) track.extent = FiniteOr(room * track.extent / total, room / Count());
        track.extent = std::max(std::min(track.extent, room), 1.0);
    }
}

void SplitterAxis::MakeUpMinimums() {
    std::int64_t deficit = 0, surplus = 0;
    for (const Track& track : tracks) {
        deficit += std::max<std::int64_t>(-ExcessOf(track), 0);
        surplus += std::max<std::int64_t>(ExcessOf(track), 0);
    }
    // All or nothing: if the others cannot cover the whole deficit, no track changes.
    if (deficit == 0 || surplus < deficit) return;

    for (Track& track : tracks) {
        // Earlier tracks give first. With extents 10, 60 and 80 and minimums of 30, the deficit is
        // 20: the second falls to 40, the third keeps 80, and the max below lifts the first to 30.
        const std::int64_t given = std::clamp<std::int64_t>(ExcessOf(track), 0, deficit);
        track.extent = std::max<double>(track.extent - static_cast<double>(given), track.minimum);
        deficit -= given;
    }
}

void SplitterAxis::MoveBar(int index, int position) {
    int wanted = position;
    for (int before = 0; before < index; ++before) wanted = SaturatingInt(wanted - (barSize + tracks[before].extent));

    Track& first = tracks[index];
    Track& second = tracks[index + 1];
    const int both = SaturatingInt(first.extent + second.extent);
    // If both minimums do not fit, the first track's wins: of 50 pixels with minimums of 30, it
    // gets 30 and the second 20.
    first.extent = std::max(first.minimum, std::min(wanted, SaturatingDifference(both, second.minimum)));
    second.extent = both - first.extent;
}

}  // namespace ondrima
