/*
 * Exercises events, which call connected handlers directly through Fire or later through Post and
 * a processor's drain. Connections belong to a target, and the death of either side, even during a
 * call, must remove them along with the pending deliveries. Further tests cover posting order,
 * exceptions, forwarding, waking the user interface and use from several threads. Deferred calls
 * and keyboard shortcuts, built on the same queue, close the file. Tests using the global
 * processor reset its wake-up function, as its state outlasts them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "base/core/DeferredCall.h"
#include "base/core/YEvent.h"
#include "base/core/YException.h"
#include "base/core/YOnKeyboardShortcut.h"
#include "support/common/AllocationCounter.h"

namespace ondrima {
namespace {

// Records deliveries as letters in one string, so a single comparison checks both their number and
// their order.
struct Listener : YEventTarget {
    void OnLetter(char letter) { heard += letter; }
    void OnAnything() { heard += '*'; }

    std::string heard;
};

struct Events : testing::Test {
    Listener listener;
    YEventProcessor processor;
    YEvent<char> event;
};

TEST_F(Events, CallEveryKindOfHandlerInOrderUntilTheTargetIsDisconnected) {
    event.Connect(&listener, &Listener::OnLetter);
    // The same handler connected twice is called twice; duplicates are not merged.
    event.Connect(&listener, &Listener::OnLetter);
    event.Connect(&listener, &Listener::OnAnything);
    event.Connect(&listener, [&](const char& letter) { listener.heard += char(letter + 1); });
    event.Connect(&listener, [&] { listener.heard += '.'; });
    event.Fire('a');
    // One call removes the five connections of this target.
    event.Disconnect(&listener);
    event.Fire('x');
    EXPECT_EQ(listener.heard, "aa*b.");
    // Unsuitable handlers are rejected at compile time: a char cannot bind to a YString reference,
    // and a method of Listener needs a target of at least that type.
    static_assert(!EventHandler<void (*)(YString&), Listener, char>);
    static_assert(!EventHandler<decltype(&Listener::OnLetter), YEventTarget, char>);
}

TEST_F(Events, AndTargetsMayDieInAnyOrder) {
    YCallback<char> callback;
    {
        Listener shortLived;
        event.Connect(&shortLived, &Listener::OnLetter);
        callback.Connect(&shortLived, &Listener::OnLetter);
        // Leaves a record pending whose target is gone by the time of the drain below.
        event.Post(processor, 'a');
        // Copying a connected target must not upset the bookkeeping: once both are destroyed, the
        // counts have to be zero.
        const Listener copy = shortLived;
    }
    EXPECT_EQ(event.HandlerCount() + callback.HandlerCount(), 0);
    processor.ExecutePendingEvents();
    // The opposite order: the event dies first, and the listener must forget it before its own
    // destruction.
    std::make_unique<YEvent<char>>()->Connect(&listener, &Listener::OnLetter);
}

TEST_F(Events, HandlersMayChangeTheListWhileItIsFired) {
    Listener leaving;
    auto doomed = std::make_unique<Listener>();
    // Forty characters exceed the usual small-string buffer, so the captured text lives on the
    // heap. It is read after the handler has disconnected itself, which works only if the running
    // handler is kept alive until it returns.
    event.Connect(&leaving, [&, text = std::string(40, 'a')] {
        event.Disconnect(&leaving);
        doomed.reset();
        event.Connect(&listener, &Listener::OnAnything);
        listener.heard += text.back();
    });
    event.Connect(&listener, &Listener::OnLetter);
    event.Connect(doomed.get(), [&] { listener.heard += '!'; });
    event.Fire('b');
    // The handler connected during the firing is still reached and adds the star, while the one
    // whose target was destroyed stays silent.
    EXPECT_EQ(listener.heard, "ab*");
}

// The first handler destroys its own event, so the second must not run. With two records posted,
// the destruction during the first must also discard the other.
TEST_F(Events, AFiringEndsWhenAHandlerDestroysTheEvent) {
    for (const bool posted : {false, true}) {
        auto dying = std::make_unique<YEvent<char>>();
        dying->Connect(&listener, [&] { dying.reset(); });
        dying->Connect(&listener, &Listener::OnLetter);
        dying->Post(processor, 'a');
        dying->Post(processor, 'b');
        // In this variant the event is already gone before the drain, which then finds nothing to
        // deliver.
        if (!posted) dying->Fire('c');
        processor.ExecutePendingEvents();
        EXPECT_EQ(listener.heard, "");
    }
}

TEST_F(Events, ArriveInPostingOrderWithThosePostedDuringTheDrainLast) {
    YEvent<char> other;
    // Without a handler nothing is queued, and Post says so.
    EXPECT_FALSE(event.Post(processor, 'x'));
    event.Connect(&listener, &Listener::OnLetter);
    // B posts f while c, d and E are still waiting, so f must come after them. E starts a drain
    // inside the running one, which must neither deadlock nor repeat a record.
    other.Connect(&listener, [&](char letter) {
        listener.OnLetter(letter);
        if (letter == 'B') event.Post(processor, 'f');
        if (letter == 'E') processor.ExecutePendingEvents();
    });
    for (const char letter : {'a', 'B', 'c', 'd', 'E'})
        EXPECT_TRUE((letter < 'a' ? other : event).Post(processor, letter));
    EXPECT_EQ(listener.heard, "");
    processor.ExecutePendingEvents();
    EXPECT_EQ(listener.heard, "aBcdEf");
}

TEST_F(Events, AnExceptionEndsItsRecordAndLeavesTheRestForTheNextDrain) {
    // The exception keeps the second handler from seeing a, and the record is not retried; b stays
    // queued.
    event.Connect(&listener, [](char letter) {
        if (letter == 'a') throw YException(u"Failed.");
    });
    event.Connect(&listener, &Listener::OnLetter);
    event.Post(processor, 'a');
    event.Post(processor, 'b');
    EXPECT_THROW(processor.ExecutePendingEvents(), YException);
    // Draining from a different thread shows that the failed drain left nothing held by its own
    // thread. The join also makes the result visible before it is compared.
    std::thread([&] { processor.ExecutePendingEvents(); }).join();
    EXPECT_EQ(listener.heard, "b");
}

// A firing is forwarded as a firing, so a is heard before the star. A posted event is forwarded by
// posting again: the source's own star comes first, and b arrives through a second record later in
// the same drain.
TEST_F(Events, AreForwardedByTheRoadTheyCame) {
    YEvent<char> source;
    source.ConnectEvent(event);
    source.Connect(&listener, &Listener::OnAnything);
    event.Connect(&listener, &Listener::OnLetter);
    source.Fire('a');
    source.Post(processor, 'b');
    processor.ExecutePendingEvents();
    EXPECT_EQ(listener.heard, "a**b");
}

TEST_F(Events, KeepTheRecordsOfSeveralProcessorsApart) {
    event.Connect(&listener, &Listener::OnLetter);
    auto second = std::make_unique<YEventProcessor>();
    const auto postToBoth = [&](char first, char then) {
        event.Post(processor, first);
        event.Post(*second, then);
    };
    postToBoth('x', 'y');
    // Drops this event's records in both processors, so x and y are not heard.
    event.ClearQueue();
    postToBoth('b', 'a');
    second->ExecutePendingEvents();
    postToBoth('c', 'z');
    // Destroying a processor discards its waiting z; b and c in the other one survive.
    second.reset();
    processor.ExecutePendingEvents();
    EXPECT_EQ(listener.heard, "abc");
}

TEST_F(Events, PostAndWakeQueuesNothingWithoutAWindowSystem) {
    int wakeUps = 0;
    event.Connect(&listener, &Listener::OnLetter);
    // With no wake-up function nobody would be told to drain, so the call refuses and x is lost.
    EXPECT_FALSE(event.PostAndWake('x'));
    GlobalEventProcessor().SetWakeUp([&] { ++wakeUps; });
    // A plain Post queues without waking, which is why one wake-up is counted for two records.
    event.Post('a');
    EXPECT_TRUE(event.PostAndWake('b'));
    GlobalEventProcessor().SetWakeUp(nullptr);
    GlobalEventProcessor().ExecutePendingEvents();
    EXPECT_EQ(listener.heard, "ab");
    EXPECT_EQ(wakeUps, 1);
}

// The audio thread posts what the MIDI settings learn from, a burst of controllers in one block too.
TEST_F(Events, PostAndWakeTakesNoMemoryAndLetsTheLatestThroughWhenTheUserInterfaceThreadFallsBehind) {
    event.Connect(&listener, &Listener::OnLetter);
    GlobalEventProcessor().SetWakeUp([] {});
    std::string posted;
    for (int index = 0; index < 500; ++index) posted += char('a' + index % 26);
    // Z occurs nowhere else in the text, so finding it at the end proves that the latest letter
    // arrived.
    posted += 'Z';
    // Memory must be ready beforehand, since an allocation could stall the audio thread.
    EXPECT_EQ(CountAllocations([&] {
                  for (const char letter : posted) EXPECT_TRUE(event.PostAndWake(letter));
              }),
              0);
    GlobalEventProcessor().ExecutePendingEvents();
    ASSERT_FALSE(listener.heard.empty());
    // The waiting room is limited: the earliest letters arrive in order without gaps, then a gap
    // follows, and the last place holds the newest letter.
    EXPECT_LT(listener.heard.size(), posted.size());
    EXPECT_TRUE(posted.starts_with(listener.heard.substr(0, listener.heard.size() - 1))) << listener.heard;
    EXPECT_EQ(listener.heard.back(), 'Z');

    // The user-interface thread's own posts are all kept.
    listener.heard.clear();
    for (const char letter : posted) event.Post(letter);
    GlobalEventProcessor().SetWakeUp(nullptr);
    GlobalEventProcessor().ExecutePendingEvents();
    EXPECT_EQ(listener.heard, posted);
}

TEST_F(Events, HandlersRunOutsideTheLibraryWideLock) {
    bool unlocked = false;
    // The attempt is made from another thread because the draining thread itself might be allowed
    // to take a lock it already holds.
    event.Connect(&listener, [&] { std::thread([&] { unlocked = bool(YTryLocker(GlobalLock())); }).join(); });
    event.Post(processor, 'a');
    processor.ExecutePendingEvents();
    EXPECT_TRUE(unlocked);
}

TEST_F(Events, ADirectFiringDoesNotWaitForTheLibraryWideLock) {
    event.Connect(&listener, &Listener::OnLetter);
    // Held until the end of the test; if Fire needed this lock, the join would wait forever.
    const auto locker = GlobalLockAcquire();
    std::thread([&] { event.Fire('a'); }).join();
    EXPECT_EQ(listener.heard, "a");
}

// Three threads keep creating and destroying targets and events while this thread drains. The
// listener needs no lock, because deliveries run on the draining thread.
TEST_F(Events, OtherThreadsMayPostConnectAndDestroyDuringADrain) {
    constexpr int kThreads = 3, kRounds = 300;
    event.Connect(&listener, &Listener::OnLetter);
    std::atomic<int> working = kThreads;
    // Declared after the counter, so the threads are joined before the counter they decrement goes
    // away.
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round) {
                // Target and event die at the end of the round, often with records still queued,
                // so the drain must cope with both vanishing. The long text gives such a record
                // memory to release.
                YEventTarget target;
                YEvent<YOnStringParams> passing;
                passing.Connect(&target, [] {});
                event.Connect(&target, [] {});
                passing.Post(processor, {nullptr, u"long enough to be allocated"});
                event.Post(processor, 'a');
            }
            // Counted down after the last post, so a zero means that nothing more will be queued.
            --working;
        });
    while (working > 0) processor.ExecutePendingEvents();
    // Collects what was posted after the previous drain had passed. The total must be 3 times 300
    // letters.
    processor.ExecutePendingEvents();
    EXPECT_EQ(listener.heard.size(), size_t{kThreads * kRounds});
}

TEST(DeferredCall, JoinsWaitingRequestsAndLosesNoLaterOne) {
    int calls = 0;
    DeferredCall call([&] {
        // A request made while the call is running must lead to another call and not count as
        // already served.
        if (++calls == 1) call.Request();
    });
    call.Request();  // Refused for want of a window system, which must not block the next.
    GlobalEventProcessor().SetWakeUp([] {});
    // These three merge into one call; with the one requested from inside it, the total is 2.
    for (int request = 0; request < 3; ++request) call.Request();
    GlobalEventProcessor().ExecutePendingEvents();
    GlobalEventProcessor().SetWakeUp(nullptr);
    EXPECT_EQ(calls, 2);
}

TEST(KeyboardShortcuts, ReachTheHandlersThatMatch) {
    constexpr uint8_t kLeftButton = 0x01, kShift = 0x08, kControl = 0x10;
    using Match = YKeyboardShortcut::Match;
    YOnKeyboardShortcut shortcuts;
    YEventTarget target;
    std::vector<int> ids;
    // The fields are key, modifiers, matching rule, early flag, id and value. Exact wants the same
    // modifiers, while Subset accepts additional ones.
    for (const YKeyboardShortcut& shortcut : {YKeyboardShortcut{'Z', kControl, Match::Exact, false, 1, 10},
                                              {'Z', kControl, Match::Subset, false, 2, 20},
                                              {'Z', kControl, Match::Exact, true, 3, 30}})
        shortcuts.Connect(shortcut, &target, [&](const YOnKeyboardShortcutParams& params) {
            ids.push_back(params.id);
            EXPECT_EQ(params.value, params.id * 10);
            // Mouse buttons share the modifier byte but are removed before matching and delivery,
            // so a held button does not block a shortcut.
            EXPECT_FALSE(params.modifiers & kLeftButton);
        });

    struct Case {
        int key;
        uint8_t modifiers;
        bool early;
        std::vector<int> ids;
    };
    // Shift added to Control leaves just the Subset entry, and the early flag must agree with the
    // shortcut's own, so the third case reaches id 3 alone.
    for (const Case& test : {Case{'Z', kControl | kLeftButton, false, {1, 2}},
                             {'Z', kControl | kShift, false, {2}},
                             {'Z', kControl, true, {3}},
                             {'Z', kShift, false, {}},
                             {'Y', kControl, false, {}}}) {
        ids.clear();
        // Post reports at once whether something matched; the handlers run in the drain that
        // follows.
        EXPECT_EQ(shortcuts.Post({.key = test.key, .modifiers = test.modifiers, .early = test.early}),
                  !test.ids.empty());
        GlobalEventProcessor().ExecutePendingEvents();
        EXPECT_EQ(ids, test.ids);
    }
    // Disconnecting from the target's side must also clear the shortcut list.
    target.DisconnectAll();
    EXPECT_FALSE(shortcuts.Matches('Z', kControl));
}

}  // namespace
}  // namespace ondrima
