#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ondrima {

class EnumNameTable;
class YXmlStore;

/// A curve as the user draws it: control points in ascending x inside a rectangle of values. YEnvelopeComputer
/// evaluates it. A plain value without a lock; whoever shares one between threads guards it.
struct YEnvelope {
    /// The shape of the segment from a point to the next.
    enum class PointType {
        Mode1,
        Mode2,
        Mode3,
        Free1,
        Double1,
        Smooth1,
        Smooth2,
        Stairs,
        Pulses,
        Saw,
        Triangles,
        Sines,
    };
    static constexpr int kPointTypeCount = 12;

    /// How a point's corner is rounded: by a Bezier arc where one fits, or always by a cubic.
    enum class SmoothingType { Mode1, Mode2 };

    /// The values are stored. Other bits mean nothing, and are kept as they are.
    enum Flag : std::uint8_t {
        FixedX = 0x01,
        FixedY = 0x02,
        LockSides = 0x04,     ///< smoothX1 serves both sides.
        Proportional = 0x08,  ///< The smoothing zone is symmetric, bounded by the nearer neighbour.
        Selected = 0x10,
        Locked = 0x40,  ///< Neither dragged nor automated.
    };

    /// How an editor knows a point again after it has moved, or others have come and gone; 0 until one has seen it. It
    /// is no part of the curve, and so is neither stored nor compared.
    struct Identity {
        bool operator==(const Identity&) const { return true; }

        std::uint64_t number = 0;
    };

    struct Point {
        /// Whether it has any of these flags.
        bool Has(unsigned wanted) const { return (flags & wanted) != 0; }
        void Set(Flag flag, bool on = true) { flags = static_cast<std::uint8_t>(on ? flags | flag : flags & ~flag); }
        bool IsFullyFixed() const { return Has(FixedX) && Has(FixedY); }
        bool operator==(const Point&) const = default;

        double x = 0;
        double y = 0;
        std::uint8_t flags = LockSides | Proportional;
        double cx = 0;        ///< The horizontal curvature of the segment that starts here, -1..1.
        double c = 0;         ///< Its curvature, -1..1; for the wave types, see RepetitionCount.
        double smoothX1 = 0;  ///< How far towards its left bound the corner is rounded, 0..1.
        double smoothX2 = 0;  ///< The same to the right.
        PointType type = PointType::Mode2;
        SmoothingType smoothingType = SmoothingType::Mode1;
        Identity identity{};
    };

    struct Interval {
        double left, right;
    };

    /// Beyond any x of a curve.
    static constexpr double kEndless = 1.7e308;
    /// How far apart NormalizePoints moves points of equal x.
    static constexpr double kSeparation = 1e-10;

    /// Appends a point of fixed x at each end of the range.
    void AddFlatLine(double startValue, double endValue);

    /// Brings the points into the ranges and into order; call it after changing an x. A point that has reached its
    /// neighbour is set back beside it, or deleted if there is no room. Does not allocate.
    void NormalizePoints();

    /// True without points too.
    bool HasOnlyPointsAt(double y) const;

    /// How far the corner of a point can be rounded, and how far it is.
    Interval GetSmoothingBounds(int index) const;
    Interval GetSmoothingZone(int index) const;

    int CountSelectedPoints() const;
    void SelectAllPoints();
    void DeselectAllPoints();
    /// Keeps those with a fixed x or y.
    void DeleteSelectedPoints();
    /// What a command works on: the selected points, or all when none is. Valid until points come, go or are sorted.
    std::vector<Point*> CollectTargetPoints();

    /// Saves into or loads from an element of any name. Loading takes any content and gives a valid envelope.
    void Store(YXmlStore store);

    bool operator==(const YEnvelope&) const = default;

    std::vector<Point> points;
    double minX = 0, maxX = 1;
    double minY = 0, maxY = 1;
    // Switches, stored as bytes.
    std::uint8_t drawingMode = 0;  ///< Edited by drawing instead of by handles.
    std::uint8_t snapToGridX = 0, snapToGridY = 0;
    int overrideUnitsX = 0, overrideUnitsY = 0;  ///< From 3 to 100, the axis is labelled 1 to this number.
    bool storeRanges = false;                    ///< Whether Store covers the four ranges.
};

/// What the editor offers for a type of point.
struct PointTypeInfo {
    bool usesCurvatureX;
    bool usesCurvature;
    bool usesSmoothing;
    std::u16string_view description;
};

/// Throws for an invalid type.
const PointTypeInfo& GetPointTypeInfo(YEnvelope::PointType type);

/// The names under which the types are shown and stored.
const EnumNameTable& NamesOf(YEnvelope::PointType);
const EnumNameTable& NamesOf(YEnvelope::SmoothingType);

/// The number of stairs or waves that a curvature stands for, 0..64. A segment has at least one.
int RepetitionCount(double c);

/// Whether every curvature that the point's type uses is zero.
bool IsStraightSegment(const YEnvelope::Point& start);

}  // namespace ondrima
