#include "audio/plugin/HeldChanges.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace ondrima {
namespace {

using Taken = std::vector<std::pair<int, double>>;

Taken TakeAll(HeldChanges& held) {
    Taken taken;
    held.Take([&](int index, double value) { taken.emplace_back(index, value); });
    return taken;
}

TEST(HeldChanges, GiveTheLastValueOfEachParameterInTheOrderOfItsLastArrival) {
    HeldChanges held;
    held.MakeRoom(8);
    EXPECT_TRUE(held.IsEmpty());
    for (const auto& [index, value] : Taken{{3, 0.9}, {5, 0.2}, {3, 0.1}, {7, 0.5}}) held.Note(index, value);
    EXPECT_FALSE(held.IsEmpty());
    EXPECT_EQ(held.Find(3), 0.1);
    EXPECT_EQ(held.Find(4), std::nullopt);
    EXPECT_EQ(TakeAll(held), (Taken{{5, 0.2}, {3, 0.1}, {7, 0.5}}));
    EXPECT_TRUE(held.IsEmpty());
    EXPECT_EQ(TakeAll(held), Taken{});
}

// As a handler of one change may set another parameter, or the same one again.
TEST(HeldChanges, TakeWhatIsNotedWhileTheyApplyAfterThem) {
    HeldChanges held;
    held.MakeRoom(8);
    held.Note(1, 0.1);
    held.Note(2, 0.2);
    held.Note(3, 0.3);
    Taken taken;
    held.Take([&](int index, double value) {
        taken.emplace_back(index, value);
        if (index == 1 && value == 0.1) {
            held.Note(3, 0.6);  // Before its turn: it comes in its new place.
            held.Note(1, 0.4);
        }
    });
    EXPECT_EQ(taken, (Taken{{1, 0.1}, {2, 0.2}, {3, 0.6}, {1, 0.4}}));
    EXPECT_TRUE(held.IsEmpty());
}

// A take up to a mark, as a replacement's first: the taker's own changes go with it, and one from another thread after
// the mark stays, whichever of the two came last.
TEST(HeldChanges, KeepAChangeAfterTheMarkBesideOneThatTheTakerMakesItself) {
    for (const bool dropped : {false, true}) {
        SCOPED_TRACE(dropped);
        HeldChanges held;
        held.MakeRoom(8);
        held.Note(1, 0.1);
        const HeldChanges::Mark mark = held.MarkNow();
        Taken taken;
        const auto apply = [&](int index, double value) {
            taken.emplace_back(index, value);
            if (index != 1) return;
            held.Note(2, 0.7);        // From another thread
            held.Note(2, 0.3, true);  // From a handler of the change that applies
            EXPECT_EQ(held.Find(2), 0.3) << "The later";
        };
        if (dropped) {
            held.Note(2, 0.3, true);
            held.Drop(mark);
            EXPECT_EQ(held.Find(1), std::nullopt);
            held.Note(2, 0.7);
            held.Note(2, 0.3, true);
            held.Drop(mark);
        } else {
            held.Take(apply, mark);
            EXPECT_EQ(taken, (Taken{{1, 0.1}, {2, 0.3}}));
        }
        EXPECT_FALSE(held.IsEmpty());
        EXPECT_EQ(held.Find(2), 0.7);
        EXPECT_EQ(TakeAll(held), (Taken{{2, 0.7}}));
        EXPECT_TRUE(held.IsEmpty()) << "Each hold is counted once";
    }
}

// A read answers a held change, and then the value known: a drop leaves it known, so that the read does not go back.
TEST(HeldChanges, KnowTheValueOfAChangeThatIsTakenOrDropped) {
    HeldChanges held;
    held.MakeRoom(4);
    held.Know(2, 0.1);
    held.Note(2, 0.5);
    held.Drop();
    EXPECT_EQ(held.Find(2), std::nullopt);
    EXPECT_EQ(held.Known(2), 0.5);
    held.Note(3, 0.25);
    held.Take([&](int, double) { EXPECT_EQ(held.Known(3), 0.25) << "Known before it applies"; });
}

TEST(HeldChanges, ForgetWhatIsDroppedOrRenumberedAndRefuseIndexesBeyondTheRoom) {
    HeldChanges held;
    held.MakeRoom(4);
    EXPECT_FALSE(held.Note(4, 0.5));
    EXPECT_FALSE(held.Note(-1, 0.5));
    held.Note(2, 0.5);
    held.Drop();
    EXPECT_EQ(TakeAll(held), Taken{});
    held.Note(2, 0.5);
    held.MakeRoom(16);
    EXPECT_EQ(held.Find(2), std::nullopt);
    EXPECT_TRUE(held.Note(15, 0.25));
    held.Know(15, 0.75);
    EXPECT_EQ(held.Known(15), 0.75);
    EXPECT_EQ(held.Known(16), 0);
}

}  // namespace
}  // namespace ondrima
