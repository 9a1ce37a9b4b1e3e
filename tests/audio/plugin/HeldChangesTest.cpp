#include "audio/plugin/HeldChanges.h"

#include "audio/plugin/HeldMessages.h"
#include "audio/plugin/YController.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace ondrima {
namespace {

using Taken = std::vector<std::pair<int, double>>;

const auto kNoMessages = [](ControllerDecoder&, const HeldMessages::Message&) { ADD_FAILURE() << "A message"; };

Taken TakeAll(HeldChanges& held) {
    Taken taken;
    held.Take([&](int index, double value) { taken.emplace_back(index, value); }, kNoMessages);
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
    held.Take(
        [&](int index, double value) {
            taken.emplace_back(index, value);
            if (index == 1 && value == 0.1) {
                held.Note(3, 0.6);  // Before its turn: it comes in its new place.
                held.Note(1, 0.4);
            }
        },
        kNoMessages);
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
        const int place = held.BeginMark(HeldChanges::Marker::HandOver);
        const HeldChanges::Mark mark = held.MarkAt(place);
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
            held.Take(apply, kNoMessages, mark);
            EXPECT_EQ(taken, (Taken{{1, 0.1}, {2, 0.3}}));
        }
        EXPECT_FALSE(held.IsEmpty());
        EXPECT_EQ(held.Find(2), 0.7);
        EXPECT_EQ(TakeAll(held), Taken{}) << "Another take waits for the mark's end";
        held.EndMark(place);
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
    std::vector<double> knownAsApplied;
    held.Take([&](int index, double) { knownAsApplied.push_back(held.Known(index)); }, kNoMessages);
    EXPECT_EQ(knownAsApplied, std::vector{0.25}) << "Known before it applies";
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

struct NoDecoder : ControllerDecoder {
    void Decode(const ControllerMessage&) override {}
    void Decode(const NoteMessage&) override {}
};

/// Kind, channel, key, bend and presses.
using HeldNote = std::tuple<NoteMessage::Kind, int, int, double, int>;
HeldNote FieldsOf(const NoteMessage& note) {
    return {note.kind, note.channel, note.key, note.bend, note.presses};
}
/// Channel, source, position and whether a note-on brought it.
using HeldController = std::tuple<int, int, double, bool>;
HeldController FieldsOf(const ControllerMessage& message) {
    return {message.channel, message.source, message.position, message.noteOn};
}

template <class Message>
auto ClaimAll(HeldChanges& held, std::optional<HeldChanges::Mark> upTo = std::nullopt) {
    std::vector<decltype(FieldsOf(Message()))> claimed;
    held.Take([](int, double) {},
              [&](ControllerDecoder&, const HeldMessages::Message& message) {
                  claimed.push_back(FieldsOf(std::get<Message>(message)));
              },
              upTo);
    return claimed;
}

// What a controller sets depends only on its source's last position; one that hears only note-ons hears the last
// note-on's velocity, though a note-off came after it, and the others the note-off's after it.
TEST(HeldMessages, KeepOfEachSourceItsLastPositionAndOfTheVelocitiesTheLastNoteOnsApart) {
    HeldChanges held;
    NoDecoder decoder;
    const auto move = [&](int channel, int source, double position, bool noteOn = false) {
        held.Note(decoder,
                  ControllerMessage{.channel = channel, .source = source, .position = position, .noteOn = noteOn});
    };
    move(1, 7, 0.1);
    move(1, kVelocitySource, 0.5, true);
    move(1, 7, 0.2);
    move(1, kVelocitySource, -1);
    move(16, 7, 0.3);
    move(2, kVelocitySource, -0.5);
    move(2, kVelocitySource, 0.25, true);
    for (const auto& [channel, source] : {std::pair{0, 7}, {17, 7}, {1, -1}, {1, kNoteOnVelocitySource}})
        move(channel, source, 0);
    EXPECT_EQ(ClaimAll<ControllerMessage>(held), (std::vector<HeldController>{{1, kVelocitySource, 0.5, true},
                                                                              {1, 7, 0.2, false},
                                                                              {1, kVelocitySource, -1, false},
                                                                              {16, 7, 0.3, false},
                                                                              {2, kVelocitySource, -0.5, false},
                                                                              {2, kVelocitySource, 0.25, true}}));
    EXPECT_TRUE(held.IsEmpty());
}

// A switch's result depends only on whether it was pressed once, an even number of times or an odd number beyond one,
// the pitch on the last press and its bend, an on/off switch on the last press or release, and the pitch's bend on the
// last bend.
TEST(HeldMessages, KeepOfEachKeyItsLastReleaseAndWhetherItWasPressedOnceAnEvenOrAnOddNumberOfTimes) {
    using enum NoteMessage::Kind;
    HeldChanges held;
    NoDecoder decoder;
    const auto note = [&](NoteMessage::Kind kind, int channel, int key, double bend = 0) {
        held.Note(decoder, NoteMessage{.kind = kind, .channel = channel, .key = key, .bend = bend});
    };
    note(Press, 1, 60, 0.1);
    note(Press, 1, 62);
    note(Press, 1, 60, 0.2);
    note(Release, 1, 60);
    note(Press, 1, 62);
    note(Press, 1, 60, 0.3);
    note(Press, 1, 64);
    note(Press, 1, 64);
    note(Bend, 1, 0, 0.5);
    note(Press, 16, 60);
    for (const auto& [channel, key] : {std::pair{0, 60}, {17, 60}, {1, 128}, {1, -1}}) note(Press, channel, key);
    note(Press, 1, 64);
    note(Press, 1, 64);
    EXPECT_EQ(ClaimAll<NoteMessage>(held), (std::vector<HeldNote>{{Release, 1, 60, 0, 1},
                                                                  {Press, 1, 62, 0, 2},
                                                                  {Press, 1, 60, 0.3, 3},
                                                                  {Bend, 1, 0, 0.5, 1},
                                                                  {Press, 16, 60, 0, 1},
                                                                  {Press, 1, 64, 0, 2}}));
    EXPECT_TRUE(held.IsEmpty());
}

// A replacement's first take decodes what came before its mark with the assignments from before it, and what comes
// after waits for its end: presses of one key on the two sides are never taken for one. With both records taken by
// marks under way, a press joins the later.
TEST(HeldMessages, HoldAKeysPressesOnTheTwoSidesOfAMarkApart) {
    using enum NoteMessage::Kind;
    for (const bool dropped : {false, true}) {
        SCOPED_TRACE(dropped);
        HeldChanges held;
        NoDecoder decoder;
        const auto press = [&] { held.Note(decoder, NoteMessage{.kind = Press, .channel = 1, .key = 60}); };
        press();
        const int first = held.BeginMark(HeldChanges::Marker::HandOver);
        press();
        press();
        const int second = held.BeginMark(HeldChanges::Marker::HandOver);
        press();
        const HeldChanges::Mark mark = held.MarkAt(first);
        if (dropped)
            held.Drop(mark);
        else
            EXPECT_EQ(ClaimAll<NoteMessage>(held, mark), (std::vector<HeldNote>{{Press, 1, 60, 0, 1}}));
        EXPECT_EQ(ClaimAll<NoteMessage>(held), std::vector<HeldNote>{}) << "Another take waits for the marks' end";
        held.EndMark(first);
        held.EndMark(second);
        EXPECT_EQ(ClaimAll<NoteMessage>(held), (std::vector<HeldNote>{{Press, 1, 60, 0, 3}}));
        EXPECT_TRUE(held.IsEmpty()) << "Each hold is counted once";
    }
}

}  // namespace
}  // namespace ondrima
