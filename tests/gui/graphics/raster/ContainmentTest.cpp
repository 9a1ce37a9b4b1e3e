/*
 * Throws random arguments at each drawing kernel and checks that it returns and changes no pixel
 * outside the clip. Arguments supplies the numbers from one generator, DrawPrimitive turns a case
 * number into a kernel call, and the test compares the canvas with a copy taken before the call.
 * Because the generator is shared by all rounds, an extra draw anywhere changes the arguments of
 * everything after it.
 */
#include <climits>
#include <limits>

#include "gui/graphics/raster/BlockTransfer.h"
#include "gui/graphics/raster/Canvas.h"
#include "gui/graphics/raster/Lines.h"
#include "gui/graphics/raster/MaskTransfer.h"
#include "gui/graphics/raster/Polygons.h"
#include "gui/graphics/raster/Rectangles.h"
#include "gui/graphics/raster/RoundShapes.h"
#include "gui/graphics/raster/StretchTransfer.h"

namespace ondrima {
namespace {

/// Arguments that mostly fall around a small canvas, and now and then are as wild as their type allows.
class Arguments {
public:
    // The fixed seed lets a failing round be repeated with the same build.
    std::mt19937 random{3};

    // Both ends are included: Between(-8, 32) takes a remainder of 0 to 40 and adds it to -8.
    // `high` must not be below `low`, and their distance must fit an int.
    int Between(int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); }

    int Coordinate() {
        constexpr int kWild[] = {INT_MIN, INT_MIN + 1, -70000, -kMaxRadius, 3000, kMaxRadius, 70000, INT_MAX};
        return Between(0, 15) == 0 ? kWild[Between(0, std::size(kWild) - 1)] : Between(-8, 32);
    }
    double Fraction() {
        using Limits = std::numeric_limits<double>;
        constexpr double kWild[] = {Limits::quiet_NaN(), Limits::infinity(), Limits::max(), 1e30, 1e-40, 1e-200, 0};
        // Seven times in eight the result is a coordinate plus 0, 1/4, 1/2 or 3/4, and that
        // coordinate can itself be a wild one.
        if (Between(0, 7) > 0) return Coordinate() + Between(0, 3) / 4.0;
        // The random sign also yields negative infinity and negative zero.
        return kWild[Between(0, std::size(kWild) - 1)] * (Between(0, 1) ? 1 : -1);
    }

    // Zero is a possible width or height, so empty canvases, bitmaps and masks occur too.
    YSize Size() { return {Between(0, 24), Between(0, 24)}; }
    YPoint Point() { return {Coordinate(), Coordinate()}; }
    YPointF PointF() { return {Fraction(), Fraction()}; }
    YRect Rect() {
        const YRect rect{Coordinate(), Coordinate(), Coordinate(), Coordinate()};
        // One rectangle in four stays as drawn, so its right side may lie left of its left side.
        return Between(0, 3) == 0 ? rect : rect.Normalized();
    }
    std::vector<YPoint> Points() {
        std::vector<YPoint> points(Between(0, 14));
        for (YPoint& point : points) point = Point();
        return points;
    }
};

void DrawMask(const PixelView& target, Arguments& any, YColor color, YColorOp op) {
    const auto [width, height] = any.Size();
    std::vector<MaskSector> sectors(MaskSector::CountFor(width) * MaskSector::CountFor(height));
    for (MaskSector& sector : sectors) sector.value = 200;
    std::vector<MaskRun> runs;
    // Each run spans its whole row. At width 0 it ends at -1, before it starts.
    for (int y = 0; y < height; ++y) runs.push_back({y, 0, width - 1});

    MaskView mask{sectors, width, height};
    // About half of the masks go without runs, so the kernels meet both kinds.
    if (any.Between(0, 1)) mask.runs = runs;
    AlphaMaskKernel(target, any.Rect(), mask, any.Point(), color, op);
    GlyphKernel(target, any.Point(), mask, color, op);
}

// Must match the cases in DrawPrimitive. A case beyond it is never tried, while a number without a
// case draws nothing and fails the count at the end of the test.
constexpr int kPrimitiveCount = 19;

void DrawPrimitive(int primitive, const PixelView& target, Arguments& any) {
    // The named operators are 0 to 16; 17 stands for an unknown one, which leaves pixels as they
    // are.
    const YColorOp op{any.Between(0, 17)};
    const YColor color = YColor::FromArgb(any.random());
    Canvas bitmap = Canvas::OfNoise(any.Size(), any.random);
    const ConstPixelView source = bitmap.View();
    YPoint current;
    switch (primitive) {
        case 0: return BitBltKernel(target, any.Rect(), source, any.Point(), color.a, op);
        case 1: return AlphaScaledCopyKernel(target, any.Rect(), source, any.Point(), color.a);
        case 2: return PatBltKernel(target, any.Rect(), source, any.Rect(), color.a, any.Point(), op);
        case 3: return StretchBltKernel(target, any.Rect(), source, any.Rect(), color.a, op);
        case 4: return StretchBltHKernel(target, any.Rect(), source, any.Rect(), color.a, op);
        case 5: return StretchBltVKernel(target, any.Rect(), source, any.Rect(), color.a, op);
        case 6: return DrawMask(target, any, color, op);
        case 7: return LineKernel(target, any.Point(), any.Point(), color, op);
        case 8: return TwoColorLineKernel(target, any.Point(), any.Point(), color, Grey(9));
        case 9: return LineFKernel(target, any.PointF(), any.PointF(), color, op);
        case 10: return PolyLineThunk(target, current, any.Points(), color, op);
        case 11: return RectangleKernel(target, any.Rect(), color, op);
        case 12: return FillRectangleKernel(target, any.Rect(), color, op);
        case 13: return FillRectangleGradientKernel(target, any.Rect(), color, {}, GradientDirection{color.b % 2}, op);
        case 14: return FillPolygonKernel(target, any.Points(), color, op);
        case 15: return CircleKernel(target, any.Point(), any.Coordinate(), color, op);
        case 16: return FillCircleKernel(target, any.Point(), any.Coordinate(), color, op);
        case 17: return RoundRectangleKernel(target, any.Rect(), any.Coordinate(), color, op);
        case 18: return FillRoundRectangleKernel(target, any.Rect(), any.Coordinate(), color, op);
    }
}

TEST(Kernels, EndAndStayInsideTheClipWhateverTheyAreGiven) {
    Arguments any;
    for (int primitive = 0; primitive < kPrimitiveCount; ++primitive) {
        int roundsThatDrew = 0;
        for (int round = 0; round < 1500; ++round) {
            Canvas canvas = Canvas::OfNoise(any.Size(), any.random);
            // Even rounds clip at the canvas itself, where a stray step leaves the memory block.
            // Odd rounds clip further in, where only the comparison below can notice it.
            if (round % 2 == 1) canvas.clip = canvas.clip.Intersection(any.Rect());
            const std::vector<YColor> before = canvas.pixels;
            DrawPrimitive(primitive, canvas.View(), any);

            roundsThatDrew += canvas.pixels != before;
            for (int i = 0; i < std::ssize(before); ++i) {
                if (canvas.pixels[i] == before[i]) continue;
                // Pixels lie row by row: in a canvas 5 wide, index 13 is the point {3, 2}.
                ASSERT_TRUE(canvas.clip.Contains(YPoint{i % canvas.size.width, i / canvas.size.width}))
                    << "primitive " << primitive << ", round " << round;
            }
        }
        // A kernel that never drew would pass the containment check, so some rounds must have
        // changed pixels.
        EXPECT_GT(roundsThatDrew, 25) << "primitive " << primitive;
    }
}

}  // namespace
}  // namespace ondrima
