#pragma once

#include <span>
#include <vector>

#include "audio/dsp/EnvelopeItems.h"
#include "audio/dsp/YEnvelope.h"

namespace ondrima {

/// Evaluates an envelope as it was at Build, for any x: beyond its outer points the curve keeps their values.
///
/// A cursor that only moves forward makes each value cheap, so x must not decrease from one call to the next without a
/// Rewind. One thread at a time.
///
/// The curve is finite but not bound to the envelope's y range: a smooth segment takes on the slope of its neighbour,
/// and beside a nearly vertical one it overshoots by many orders of magnitude.
class YEnvelopeComputer {
    /// Covers from the end of the item before it up to, but without, its own.
    struct Item {
        double end;
        ItemShape shape;
    };

public:
    /// The curve of an envelope without points.
    YEnvelopeComputer() { Build(YEnvelope()); }
    explicit YEnvelopeComputer(const YEnvelope& envelope) { Build(envelope); }

    /// Starts the cursor at the far left. Allocates only for more points than ever before or reserved.
    /// Throws for an invalid point type, and then has to be called again.
    void Build(const YEnvelope& envelope);
    void Reserve(std::size_t pointCount);

    /// Room for a build, made where allocating does no harm while another thread uses the computer.
    class Room {
    public:
        Room() = default;
        explicit Room(std::size_t pointCount);
        bool Fits(std::size_t pointCount) const;

    private:
        friend class YEnvelopeComputer;
        std::vector<Item> items;
    };
    bool HasRoomFor(std::size_t pointCount) const;
    /// Moves what it has built into the room, which must fit it, and leaves its own old room there. Does not allocate.
    void TakeRoom(Room& room);
    /// Builds only within the room that it has: false, with the curve that it had kept, for an envelope of more points.
    bool BuildInRoom(const YEnvelope& envelope);

    void Rewind(double x);
    double GetValue(double x);
    /// dy/dx just before x.
    double GetSlope(double x);
    /// The values at x, x + step and so on; the step is positive.
    void Fill(std::span<double> values, double x, double step);
    void FillFloat(std::span<float> values, double x, double step);
    /// GetValue at each of some ascending positions, wherever the cursor stood.
    void GetValues(std::span<double> values, std::span<const double> positions);

    /// The envelope's x range.
    double GetMinX() const { return minX; }
    double GetMaxX() const { return maxX; }
    /// The x from which the points are all at zero; YEnvelope::kEndless if they do not end there.
    double GetZeroFromX() const { return zeroFromX; }

    /// Where the curvature handle of the segment that starts at point `index` lies. `envelope` is the one built from.
    CurvePoint GetCurvatureHandle(const YEnvelope& envelope, int index);

private:
    void JoinSmoothSegments(std::span<const YEnvelope::Point> points);
    void RoundCorners(const YEnvelope& envelope);
    bool RoundCorner(const YEnvelope& envelope, int index);
    const Item& Advance(double x);
    template <class Real>
    void FillAny(std::span<Real> values, double x, double step);
    void EvaluateByItem(std::span<double> results, std::span<const double> positions, auto evaluate);

    std::vector<Item> items;
    std::size_t cursor = 0;
    double minX = 0, maxX = 0;
    double zeroFromX = 0;
};

/// One value, through a computer of its own.
double EnvelopeValueAt(const YEnvelope& envelope, double x);

}  // namespace ondrima
