#pragma once

// The shapes that a curve is made of. Each runs from one point to another further right, and answers GetValue(x); those
// that know their derivative also answer GetSlope(x). `c` is a curvature, -1..1.
//
// All measure x from their own start: in powers of x itself, a narrow segment far from 0 would lose every digit.

#include <span>
#include <variant>

namespace ondrima {

struct CurvePoint {
    double x, y;
};

struct ItemConstant {
    double GetValue(double) const { return value; }
    double GetSlope(double) const { return 0; }

    double value;
};

/// The mapping of a segment onto the unit square.
class ItemFrame {
public:
    ItemFrame(CurvePoint from, CurvePoint to) : from(from), width(to.x - from.x), rise(to.y - from.y) {}

protected:
    double Progress(double x) const { return (x - from.x) / width; }
    double Level(double fraction) const { return from.y + rise * fraction; }

    CurvePoint from;
    double width, rise;
};

/// A polynomial of up to the fourth order, made in one of four ways.
class ItemPolynomial : ItemFrame {
public:
    static ItemPolynomial Linear(CurvePoint from, CurvePoint to);
    static ItemPolynomial Quadratic(CurvePoint from, CurvePoint to, double c);
    static ItemPolynomial FourthOrder(CurvePoint from, CurvePoint to, double c);
    /// Hermite's cubic.
    static ItemPolynomial Cubic(CurvePoint from, double fromSlope, CurvePoint to, double toSlope);

    double GetValue(double x) const;
    double GetSlope(double x) const;

private:
    using ItemFrame::ItemFrame;

    double k1 = 0, k2 = 0, k3 = 0, k4 = 0;  ///< For the powers of the progress.
};

/// A quarter of a superellipse.
class ItemExponencial : ItemFrame {
public:
    ItemExponencial(CurvePoint from, CurvePoint to, double c);
    double GetValue(double x) const;

private:
    double power;
};

/// A quadratic Bezier arc whose control point lies between its ends in x.
class ItemBezier : ItemFrame {
public:
    ItemBezier(CurvePoint from, CurvePoint control, CurvePoint to);
    /// The curvatures move the control point from the middle of the chord as far as its ends.
    ItemBezier(CurvePoint from, CurvePoint to, double cx, double c);
    double GetValue(double x) const;

private:
    double controlProgress, controlRise;
};

/// Two fourth-order halves, bent opposite ways, that meet in the middle of the chord.
class ItemDouble {
public:
    ItemDouble(CurvePoint from, CurvePoint to, double c);
    double GetValue(double x) const { return (x < middle.x ? left : right).GetValue(x); }

private:
    CurvePoint middle;
    ItemPolynomial left, right;
};

/// Flat steps of equal width.
class ItemSteps : ItemFrame {
public:
    /// The last stair is one short of the end point's level.
    static ItemSteps Stairs(CurvePoint from, CurvePoint to, double c);
    /// A positive curvature starts on the end point's level, any other on the start point's.
    static ItemSteps Pulses(CurvePoint from, CurvePoint to, double c);

    double GetValue(double x) const;
    double GetSlope(double) const { return 0; }
    /// Where the step that holds x ends.
    double GetStepEnd(double x) const { return from.x + (StepAt(x) + 1) * (width / count); }

private:
    ItemSteps(const ItemFrame& frame, int count, bool alternating);
    int StepAt(double x) const;

    int count;
    bool alternating;
};

// The waves swing between the levels of the two points; a negative curvature starts them on the end point's.

class ItemSaw : ItemFrame {
public:
    ItemSaw(CurvePoint from, CurvePoint to, double c);
    double GetValue(double x) const;
    /// That of a tooth, also where one drops: a neighbour that took the drop for a slope would shoot off the scale.
    double GetSlope(double) const { return rise * teeth / width; }

private:
    int teeth;
};

class ItemTriangles : ItemFrame {
public:
    ItemTriangles(CurvePoint from, CurvePoint to, double c);
    double GetValue(double x) const;

private:
    int halfWaves;
};

class ItemSines : ItemFrame {
public:
    ItemSines(CurvePoint from, CurvePoint to, double c);
    double GetValue(double x) const;

private:
    int halfWaves;
};

using ItemShape = std::variant<ItemConstant, ItemPolynomial, ItemExponencial, ItemBezier, ItemDouble, ItemSteps,
                               ItemSaw, ItemTriangles, ItemSines>;

double ValueOf(const ItemShape& shape, double x);
/// The slope just before and just after x.
double SlopeLeftOf(const ItemShape& shape, double x);
double SlopeRightOf(const ItemShape& shape, double x);

/// The values at many x at once, which is several times faster.
void ValuesOf(const ItemShape& shape, std::span<double> values, std::span<const double> positions);

}  // namespace ondrima
