/*
 * Runs user input on one thread while a second one alters and replaces the same points under the
 * shared lock, so that gestures keep losing the points they hold.
 */
#include <atomic>
#include <thread>

#include "CurveTest.h"

namespace ondrima {
namespace {

using EnvelopeGraphThreads = CurveTest;

TEST_F(EnvelopeGraphThreads, EditingGoesOnWhileAnotherThreadMovesAndReplacesThePoints) {
    ShowCurve();
    window->windowFlags.closeOnEscape = false;
    std::atomic<bool> done = false;
    std::thread host([&] {
        for (int round = 0; !done; ++round) {
            {
                const YLocker locker(lock);
                EXPECT_TRUE(std::ranges::is_sorted(curve.points, {}, &Point::x));
                for (Point& point : curve.points) point.c = round % 3 * 0.5;
                if (round % 16 == 0) {
                    // Leaves 0 to 4 equal points, for example 2 in round 32. They are normalized
                    // before the lock is released, so no other thread sees the raw list.
                    curve.points.assign(round / 16 % 5, Point{100, 100});
                    curve.drawingMode = round / 16 % 2;
                    curve.NormalizePoints();
                }
            }
            editor.UpdateDrawArea();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    });
    for (int step = 0; step < 100; ++step) Drag(editor, At(100, 100), At(step * 2, 200 - step));
    FeedRandomEvents(1, 300);
    // Must come before the join, since the loop ends only on this flag.
    done = true;
    host.join();
}

}  // namespace
}  // namespace ondrima
