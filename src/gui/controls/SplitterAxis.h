#pragma once

#include <optional>
#include <vector>

namespace ondrima {

/// The columns, or the rows, of a splitter. Bar i follows track i. Positions are pixels from the start of the first.
class SplitterAxis {
public:
    struct Track {
        double extent = 100;  ///< A weight until DistributeExtents has made it pixels.
        int minimum = 1;
    };

    std::vector<Track> tracks;
    int barSize = 0;

    int Count() const { return static_cast<int>(tracks.size()); }
    /// With the bars.
    int GetMinimalLength() const;
    int GetTrackStart(int index) const;
    int GetTrackLength(int index) const;
    int GetBarStart(int index) const;
    std::optional<int> FindBar(int position) const;

    /// Scales the tracks to fill `length` together with the bars. Those that fall short of their minimum get it from
    /// the others, if these can spare enough.
    void DistributeExtents(int length);
    /// Only its two neighbours change, and as far as their minimums allow.
    void MoveBar(int index, int position);

private:
    int GetLengthOfBars() const;
    void ScaleTo(double room);
    void MakeUpMinimums();
};

}  // namespace ondrima
