#include "audio/plugin/PendingRequests.h"

#include <gtest/gtest.h>

namespace ondrima {
namespace {

// The audio thread notes requests with no lock, so one may come on either side of a load's mark, or of its drop.
TEST(PendingRequests, ALoadVoidsWhatCameBeforeItsMarkAndKeepsWhatCameAfterWhicheverDropsFirst) {
    struct Case {
        const char* order;
        int taken;  ///< 0 for none.
    };
    for (const Case& test : {Case{"s L d", 0},
                             {"s L s d", 1},
                             {"L s d", 1},
                             {"s L d s", 1},
                             {"s s L d s", 1},
                             {"L s s d", 2},
                             {"w L d", 0},
                             {"L w d", 7},
                             {"s L", 0},
                             {"s L s", 1}}) {
        PendingRequests requests;
        PendingRequests::Entry entry;
        for (const char* step = test.order; *step; ++step) {
            if (*step == 's') requests.Add(entry, 1);
            if (*step == 'w') requests.Replace(entry, 7);
            if (*step == 'L') requests.BeginStateLoad();
            if (*step == 'd') requests.DropBeforeStateLoad(entry);
        }
        const std::optional<PendingRequest> taken = requests.Take(entry);
        const int value = taken && requests.IsCurrent(*taken) ? taken->value : 0;
        EXPECT_EQ(value, test.taken) << test.order;
    }
}

}  // namespace
}  // namespace ondrima
