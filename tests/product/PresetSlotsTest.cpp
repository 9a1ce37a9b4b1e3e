/*
 * The tests drive the preset slots through the selector, MIDI program changes, preset steps and
 * the morph pad, and read the result as the live gain, the current slot and what the host was
 * told. Program changes and steps are only noted when they arrive; CarryOutRequests later acts on
 * them, and closing the editor or loading a state in between discards them. The morph pad is
 * modal, so what happens in it is handed to Then before the click that opens it. Gains of 0, 4, 8
 * and 12 dB in the four corners make each blend easy to compute.
 */
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <thread>
#include <tuple>

#include "audio/effect/EqualizerInterface.h"
#include "audio/presets/PresetDocument.h"
#include "base/core/StringFormatter.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YSelector.h"
#include "gui/graphics/ColorArithmetic.h"
#include "product/ABCDEditor.h"
#include "product/Product.h"
#include "product/SlotMorph.h"
#include "support/common/AllocationCounter.h"
#include "support/editor/EditorTest.h"

namespace ondrima {
namespace {

// The values matter: a slot's value is its item index in the selector, the program number that
// selects it and the factor for its test gain.
enum Slot { A, B, C, D, E, F, G };

struct PresetSlotsTest : EditorTest {
    YSelector& Selector() { return Find<YSelector>(u"presets"); }
    void Select(int slot) { Click(Selector(), Selector().GetItemRect(slot).Center()); }
    double Gain() { return Value(Equalizer::Gain); }

    /// In decibels, as the host last heard of it.
    double HostsGain() {
        // The list is read backwards because a map keeps the first of several entries with the
        // same key, which is then the latest. Without any entry for the gain, at() throws.
        const std::map<int, double> last(host.automation.rbegin(), host.automation.rend());
        // The host's range of 0 to 1 covers -24 to 24 dB: 0.75 gives 48 * 0.75 - 24 = 12.
        return 48 * last.at(Equalizer::Gain) - 24;
    }

    /// With 0, 4, 8 and 12 dB; D stays current.
    void FillCorners() {
        for (const int slot : {A, B, C, D}) {
            // The slot has to be selected first, as the gain is written to whichever one is
            // current.
            Select(slot);
            Value(Equalizer::Gain) = 4 * slot;
        }
    }

    // 0xC0 is the MIDI status byte of a program change on the first channel.
    void ProgramChange(std::uint8_t program) { plugin.ProcessMIDIEvent(0, {0xC0, program, 0, 0}); }

    /// Makes the plug-in's only preset one with this gain, and leaves the live settings as they were.
    void WritePreset(double gain) {
        const double before = Gain();
        // Saving takes the live settings, so the gain is borrowed for the preset and put back at
        // the end.
        Value(Equalizer::Gain) = gain;
        YXmlItem presets("presets");
        YXmlItem& preset = presets.AddSubItem(YXmlItem("preset"));
        preset.SetAttribute("name", "loud");
        ASSERT_TRUE(plugin.StoreSettings(YXmlStore::Saving(preset)));
        WritePresetsFile(presets, plugin.GetPresetManager().GetPresetFilePath());
        Value(Equalizer::Gain) = before;
    }

    // Works only while the pad is the front window, hence from within Then. With any other window
    // in front the cast throws.
    ABCDEditor& Pad() { return dynamic_cast<ABCDEditor&>(FrontWindow()); }
    void ClickInPad(double x, double y) {
        // Takes 0 to 1 from the left to the right corner and from the top to the bottom one. The
        // handle's center keeps off the edges: x = 0 gives left + 8, and x = 1 gives left + 8 +
        // (right - left - 15) = right - 7.
        const auto [left, top, right, bottom] = Pad().GetClientRect();
        Click(Pad(), YPoint{left + 8 + static_cast<int>(std::lround(x * (right - left - 15))),
                            top + 8 + static_cast<int>(std::lround(y * (bottom - top - 15)))});
    }
    void Confirm() { Click(FindControl(Pad(), u"okbutton")); }

    /// How far the handle's upper left part, where a slot's letter does not reach, stands out in lightness from what
    /// lies under it, on a scale of 0 to 255.
    int HandleContrast(YColor under) {
        const YPoint center = Pad().GetHandleCenter();
        // At corner A the center lies at left + 8, so the part would begin at left - 1; the
        // intersection keeps the pixels read inside the window.
        const YRect part =
            YRect{center.x - 9, center.y - 9, center.x - 2, center.y - 2}.Intersection(Pad().GetClientRect());
        // The strongest pixel counts, not the average, so a thin outline is enough to stand out.
        int contrast = 0;
        for (int y = part.top; y < part.bottom; ++y)
            for (int x = part.left; x < part.right; ++x)
                contrast = std::max(contrast, std::abs(Luminance(PixelAt(Pad(), {x, y})) - Luminance(under)));
        return contrast;
    }
};

TEST_F(PresetSlotsTest, EachSlotKeepsItsSettingsAndABTogglesTheLastTwo) {
    Select(A);
    // A is current from the start, and selecting it again tells the host nothing.
    EXPECT_TRUE(host.automation.empty());
    Value(Equalizer::Gain) = 3;
    // No other slot has been used yet, so the button goes from A to B.
    Click(Find(u"AH"));
    EXPECT_EQ(Selector().GetSelectedItem(), B);
    EXPECT_EQ(Gain(), 0);
    Click(Find(u"AH"));
    EXPECT_EQ(Gain(), 3);
    EXPECT_EQ(HostsGain(), 3);

    Select(C);
    // The last two are now C and F, so the button must lead back to C and no longer to A or B.
    Select(F);
    const YXmlItem inF = SaveState();
    Click(Find(u"AH"));
    EXPECT_EQ(Selector().GetSelectedItem(), C);
    // The state was saved while F was current and brings that slot back with it.
    LoadState(inF);
    EXPECT_EQ(Selector().GetSelectedItem(), F);
}

// The block that brings it only notes it: the switch loads a whole state and tells the host of every parameter.
TEST_F(PresetSlotsTest, AProgramChangeSwitchesOnTheUserInterfaceThreadAndOnlyWhileTheEditorIsOpen) {
    HostedInstance withoutEditor(port);
    const auto programChange = [](HostedInstance& target, std::uint8_t program) {
        // Noting the program must not allocate, since this call stands for the audio thread's.
        EXPECT_EQ(CountAllocations([&] { target.plugin.ProcessMIDIEvent(0, {0xC0, program, 0, 0}); }), 0);
        EXPECT_EQ(target.host.automation.size(), 0u);
    };
    // The cast gives both elements of the list the same pointer type.
    for (HostedInstance* instance : {static_cast<HostedInstance*>(this), &withoutEditor}) {
        // Program 10 ends up in C, whose index is 2, while 3 and 5 elsewhere stand for D and F:
        // numbers past the slots wrap around, here by 8.
        programChange(*instance, 10);
        EXPECT_EQ(instance->plugin.GetSlots().GetCurrent(), A);
        instance->plugin.CarryOutRequests();
    }
    EXPECT_EQ(plugin.GetSlots().GetCurrent(), C);
    EXPECT_EQ(Selector().GetSelectedItem(), C);
    // One switch tells the host of each parameter once, even of those that are equal in both
    // slots.
    EXPECT_EQ(std::ssize(host.automation), plugin.GetParameterCount());
    EXPECT_EQ(withoutEditor.plugin.GetSlots().GetCurrent(), A);

    hostedEditor.Close();
    host.automation.clear();
    programChange(*this, 3);
    plugin.CarryOutRequests();
    EXPECT_EQ(plugin.GetSlots().GetCurrent(), C) << "nothing switches once the editor has closed";
}

// A switch stores and loads whole states, during which the host may well send the next program.
TEST_F(PresetSlotsTest, AProgramChangeDuringASwitchIsCarriedOutAfterItAndOneBeforeAStateLoadIsNot) {
    std::atomic<bool> held = false;
    std::thread audio([&] {
        YLocker load(plugin.stateLock);  // Until the program change has come, the switch waits at its start.
        // Set only when the lock is held. Without this signal the switch could be over before the
        // other thread got the lock, and nothing would overlap.
        held = true;
        plugin.ProcessMIDIEvent(0, {0xC0, 5, 0, 0});
    });
    while (!held) std::this_thread::yield();
    // Blocks until the thread above has noted program 5 and released the lock. The switch to C
    // then completes, and the note is left for CarryOutRequests.
    plugin.GetSlots().SwitchTo(C);
    audio.join();
    EXPECT_EQ(plugin.GetSlots().GetCurrent(), C);
    plugin.CarryOutRequests();
    EXPECT_EQ(plugin.GetSlots().GetCurrent(), F);
    EXPECT_EQ(Selector().GetSelectedItem(), F);

    // Program 1 would bring B, but the load comes between the note and its execution.
    plugin.ProcessMIDIEvent(0, {0xC0, 1, 0, 0});
    LoadState(SaveState());
    plugin.CarryOutRequests();
    EXPECT_EQ(plugin.GetSlots().GetCurrent(), F) << "A state that the host loads brings its own slot.";
}

// A trigger steps to the one preset there is, whichever slot is current.
TEST_F(PresetSlotsTest, AProgramChangeAndAPresetTriggerInOneTickAreCarriedOutInTheOrderInWhichTheyCame) {
    WritePreset(9);
    // Switching first puts the preset into C, so A keeps its 0 dB.
    ProgramChange(C);
    plugin.RequestPresetStep(1);
    plugin.CarryOutRequests();
    EXPECT_EQ(plugin.GetSlots().GetCurrent(), C);
    EXPECT_EQ(Gain(), 9) << "The preset is heard in the slot switched to.";
    Select(A);
    EXPECT_EQ(Gain(), 0);

    // Now in the opposite order: A is current when the step is carried out and takes the 9 dB,
    // then D comes with its own 0 dB.
    plugin.RequestPresetStep(1);
    ProgramChange(D);
    plugin.CarryOutRequests();
    EXPECT_EQ(plugin.GetSlots().GetCurrent(), D);
    EXPECT_EQ(Gain(), 0);
    Select(A);
    EXPECT_EQ(Gain(), 9) << "The preset went into the slot that was left.";
}

TEST_F(PresetSlotsTest, AProgramChangeIsForgottenAsTheEditorClosesAndOneTakenBeforeAStateLoadIsDropped) {
    ProgramChange(C);
    hostedEditor.Close();
    // An open editor alone would allow the switch again, so this shows that closing has erased the
    // note.
    OpenEditor();
    plugin.CarryOutRequests();
    EXPECT_EQ(plugin.GetSlots().GetCurrent(), A) << "noted while the editor was open";

    // Taken by the user-interface thread, which another thread then overtakes.
    PresetSlots& slots = plugin.GetSlots();
    ProgramChange(D);
    // TakeWanted and SwitchToWanted are called one by one here, so that something can happen
    // between them. The request has already left the slots by then, and only SwitchToWanted can
    // still turn it down.
    std::optional<PendingRequest> wanted = slots.TakeWanted();
    ASSERT_TRUE(wanted);
    hostedEditor.Close();
    slots.SwitchToWanted(*wanted);
    EXPECT_EQ(slots.GetCurrent(), A) << "taken, and then the editor closed";

    OpenEditor();
    const YXmlItem inA = SaveState();
    ProgramChange(E);
    wanted = slots.TakeWanted();
    ASSERT_TRUE(wanted);
    // The editor stays open this time, so it is the load alone that makes the request outdated.
    LoadState(inA);
    slots.SwitchToWanted(*wanted);
    EXPECT_EQ(slots.GetCurrent(), A) << "taken, and then a state was loaded";

    // Only requests from before the load are refused; a new one goes through as usual.
    ProgramChange(F);
    plugin.CarryOutRequests();
    EXPECT_EQ(slots.GetCurrent(), F) << "after the load";
}

/// The product, which has the audio thread's requests come as the settings of a state load are taken: after its mark
/// and after the slots, which it copies first.
struct LoadWatchingProduct final : YTavrinkoAudioEffectPlugin {
    LoadWatchingProduct() {
        Initialize(kProductName, kMakerName, YGraphicalEqualizerAudioEffectPluginInterface, {550, 400});
        GetPresetManager().SetName(kProductName);
        // No window exists here, but program changes are ignored unless an editor counts as open.
        SetEditorOpen(true);
    }
    bool StoreSettings(YXmlStore store) override {
        // The hook is emptied before it is called, so it runs in the first load only, even when
        // several follow, and cannot call itself through a nested one. An empty hook afterwards
        // proves that a load came through here.
        if (store.IsLoading() && duringLoad) std::exchange(duringLoad, nullptr)();
        return YTavrinkoAudioEffectPlugin::StoreSettings(store);
    }
    void ProgramChange(std::uint8_t program) { ProcessMIDIEvent(0, {0xC0, program, 0, 0}); }
    // The value itself, in decibels, written without going through SetParameter.
    std::atomic<double>& Gain() const {
        return static_cast<YGraphicalEqualizerAudioEffectPlugin&>(*GetEffect())
            .GetParameter(YGraphicalEqualizerAudioEffectPlugin::Gain)
            .real.value;
    }

    std::function<void()> duringLoad;
};

TEST_F(PresetSlotsTest, AProgramChangeAndAPresetStepDuringAStateLoadAreKeptAndThoseFromBeforeItDropped) {
    LoadWatchingProduct product;
    YXmlItem presets("presets");
    // The gains differ, so the one heard after the step tells which preset was reached.
    for (const double gain : {3, 6}) {
        product.Gain() = gain;
        YXmlItem& preset = presets.AddSubItem(YXmlItem("preset"));
        ASSERT_TRUE(product.StoreSettings(YXmlStore::Saving(preset)));
    }
    WritePresetsFile(presets, product.GetPresetManager().GetPresetFilePath());
    // The state to be restored gets a gain that neither preset has.
    product.Gain() = 0;
    const YXmlItem restored = [&] {
        YXmlItem state("settings");
        EXPECT_TRUE(product.Store(YXmlStore::Saving(state)));
        return state;
    }();

    // These two come before the load and must leave no trace: C must not become current, and the
    // step must not add to the one requested during the load.
    product.ProgramChange(C);
    product.RequestPresetStep(1);
    product.duringLoad = [&] {
        product.ProgramChange(D);
        product.RequestPresetStep(1);
    };
    YXmlItem state = restored;
    ASSERT_TRUE(product.Store(YXmlStore::Loading(state)));
    // Makes sure that the requests really came during the load, without which the checks below
    // would mean nothing.
    EXPECT_FALSE(product.duringLoad);
    product.CarryOutRequests();
    EXPECT_EQ(product.GetSlots().GetCurrent(), D);
    EXPECT_EQ(product.Gain(), 6) << "one step, into the slot that the program change brought";
    product.GetSlots().SwitchTo(A);
    EXPECT_EQ(product.Gain(), 0) << "the slot that the state brought";
}

// The host's automation that arrives while the corners are read is held for after them: no corner takes it.
TEST_F(PresetSlotsTest, AMorphReadsEachCornerAsItsSlotHasItAndNotWhatTheHostSetsMeanwhile) {
    LoadWatchingProduct product;
    for (const int slot : {A, B, C, D}) {
        product.GetSlots().SwitchTo(slot);
        product.Gain() = 4 * slot;
    }
    // Runs as the morph, while it is being constructed, reads its first corner.
    product.duringLoad = [&] {
        // The host's call comes from another thread, and get() holds the reading until it has
        // returned. It must therefore not wait for the reading thread, or neither would go on. The
        // value 1 is 24 dB, which no corner has.
        std::async(std::launch::async, [&] { product.SetParameter(Equalizer::Gain, 1, false); }).get();
    };
    SlotMorph morph(product, product.GetSlots());
    EXPECT_FALSE(product.duringLoad);
    // The corners are A at the top left, B at the top right, C at the bottom left and D at the
    // bottom right.
    for (const auto& [x, y, gain] : {std::tuple{0, 0, 0}, {1, 0, 4}, {0, 1, 8}, {1, 1, 12}}) {
        morph.ApplyMorph({static_cast<double>(x), static_cast<double>(y)});
        EXPECT_NEAR(product.Gain(), gain, 1e-9) << x << ", " << y;
    }
}

// It looks several times a second, and a block that found the plug-in lock taken would be cut.
TEST_F(PresetSlotsTest, LookingForRequestsWhenThereAreNoneTakesNoLock) {
    std::atomic<bool> looked = false;
    // Held by this thread while another one looks for requests, so a look that needs the lock
    // would get stuck.
    YLocker load(plugin.pluginLock);
    std::thread watch([&] {
        plugin.CarryOutRequests();
        looked = true;
    });
    // The time limit turns a stuck look into a failed check instead of a test that never ends.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         !looked && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(looked);
    // Released before the join: a thread that did wait for the lock can then finish, where the
    // join would otherwise hang.
    load.Release();
    watch.join();
}

TEST_F(PresetSlotsTest, MorphingBlendsTheCornersAndCancelRestoresForTheHostToo) {
    FillCorners();
    Then([&] {
        EXPECT_EQ(Pad().GetSize(), (YSize{300, 300}));
        const YRect pad = Pad().GetClientRect();
        EXPECT_EQ(Pad().GetHandleCenter(), (YPoint{pad.right - 7, pad.bottom - 7})) << "At D, which is current.";
        EXPECT_EQ(Gain(), 12);
        // Cleared so that the count below covers the one click only.
        host.automation.clear();
        // The corners are weighted by their nearness: A 0.375, B 0.125, C 0.375 and D 0.125, which
        // gives 0 + 0.5 + 3 + 1.5 = 5 dB. The tolerance allows for the click landing on a whole
        // pixel.
        ClickInPad(0.25, 0.5);
        Screenshot(Pad(), u"morph");
        EXPECT_NEAR(Gain(), 5, 0.03);
        EXPECT_NEAR(MeasureGain(1000), 5, 0.04);
        EXPECT_EQ(host.automation.size(), 1u) << "All other parameters are the same in every corner.";

        const YPoint handle = Pad().GetHandleCenter();
        // Grabbed 5 pixels right of its center and dropped at 15, the handle moves by 10: it keeps
        // its distance from the mouse instead of jumping to it.
        Drag(Pad(), handle + YPoint{5, 0}, handle + YPoint{15, 0});
        EXPECT_NEAR(Pad().GetHandleCenter().x, handle.x + 10, 1);
        // Far beyond the right and top edges, the handle stops at the corner there, B with 4 dB.
        Drag(Pad(), Pad().GetHandleCenter(), {900, -20});
        EXPECT_NEAR(Gain(), 4, 1e-9);
        HitKey(YKey::Escape);
    });
    Click(Find(u"Morph"));
    EXPECT_EQ(Gain(), 12);
    // The host heard of the blended gains, so it has to be told of the restored one as well.
    EXPECT_EQ(HostsGain(), 12);
}

TEST_F(PresetSlotsTest, TheMorphHandleStandsOutOnTheCornersAndOnThePad) {
    Then([&] {
        const YRect pad = Pad().GetClientRect();
        const YColor cornerBox = PixelAt(Pad(), pad.TopLeft());
        EXPECT_EQ(Pad().GetHandleCenter(), (YPoint{pad.left + 8, pad.top + 8})) << "At A, which is current.";
        EXPECT_GE(HandleContrast(cornerBox), 100);

        // Between the diagonal and the middle, away from the guides.
        const YPoint free{pad.left + pad.Width() * 15 / 100, pad.top + pad.Height() * 30 / 100};
        // Read before the click, which puts the handle on this very spot.
        const YColor paper = PixelAt(Pad(), free);
        Click(Pad(), free);
        EXPECT_EQ(Pad().GetHandleCenter(), free);
        EXPECT_GE(HandleContrast(paper), 100);
        HitKey(YKey::Escape);
    });
    Click(Find(u"Morph"));
}

// The handle, its dot, the pad's middle and the corners' boxes grow with the style as the corners' letters do.
TEST_F(PresetSlotsTest, TheMorphPadsMarksGrowWithTheStyle) {
    // Filled from within the pad and compared after both rounds: the ring's radius and the box's
    // side for each style size.
    std::map<int, std::pair<int, int>> ringAndBox;
    for (const int size : {100, 200}) {
        ResizeStyle(size, size);
        Then([&, size] {
            const YRect pad = Pad().GetClientRect();
            // B's, at the top right, since the handle starts on A.
            const YColor box = PixelAt(Pad(), {pad.right, pad.top});
            // Counts the columns of the box's color from the right edge inwards, starting with the
            // edge itself.
            int side = 0;
            while (PixelAt(Pad(), {pad.right - side, pad.top + 1}) == box) ++side;
            // Between the diagonal and the middle, away from the guides.
            const YPoint free{pad.left + pad.Width() * 15 / 100, pad.top + pad.Height() * 30 / 100};
            const YColor paper = PixelAt(Pad(), free);
            Click(Pad(), free);
            Screenshot(Pad(), Format(u"morph-{0}", size));
            // The handle's dark ring is the outermost ink left of its middle.
            int ring = 0;
            // Walks outwards and overwrites the result at each dark pixel, so the last one found,
            // the outermost, remains. The 39 pixels leave room for the doubled radius of about 16.
            for (int x = free.x - 1; x > free.x - 40; --x)
                if (std::abs(Luminance(PixelAt(Pad(), {x, free.y})) - Luminance(paper)) > 60) ring = free.x - x;
            ringAndBox[size] = {ring, side};
            // The area that can be grabbed is a square: the point a full radius away in both
            // directions still belongs to it, though it lies outside the round ring, while one
            // pixel more to the side does not.
            EXPECT_TRUE(Pad().GetMouseCursor(free + YPoint{ring, ring}) == YStdCursor::Move) << size;
            EXPECT_FALSE(Pad().GetMouseCursor(free + YPoint{ring + 1, 0}) == YStdCursor::Move) << size;
            HitKey(YKey::Escape);
        });
        Click(Find(u"Morph"));
    }
    EXPECT_EQ(ringAndBox[100], std::pair(8, 17)) << "the radius, and the side with both edges, at size 1";
    // Rounding to whole pixels may cost one.
    EXPECT_NEAR(ringAndBox[200].first, 2 * ringAndBox[100].first, 1);
    EXPECT_NEAR(ringAndBox[200].second, 2 * ringAndBox[100].second, 1);
}

TEST_F(PresetSlotsTest, AMorphThatIsKeptMayMoveToSlotE) {
    FillCorners();
    Then([&] {
        // Corner B, so the gain to be kept is 4 dB.
        ClickInPad(1, 0);
        Confirm();
    });
    // A second action, for the question that follows the confirmation because D, the current slot,
    // is itself a corner.
    Then([&] {
        Screenshot(FrontWindow(), u"morph-question");
        HitKey(YKey::Enter);
    });
    Click(Find(u"Morph"));
    EXPECT_EQ(Selector().GetSelectedItem(), E);
    // The answer moved the blend to E, so D still has its own gain.
    Select(D);
    EXPECT_EQ(Gain(), 12);
    Select(E);
    EXPECT_NEAR(Gain(), 4, 1e-9);

    // E is no corner, so nothing is asked.
    Then([&] {
        // Corner C, with 8 dB. No action is prepared for a question this time.
        ClickInPad(0, 1);
        Confirm();
    });
    Click(Find(u"Morph"));
    EXPECT_NEAR(Gain(), 8, 1e-9);
}

TEST_F(PresetSlotsTest, AMorphKeepsItsSlotsAmidProgramChangesAndCancelsNoStateThatTheHostLoaded) {
    Value(Equalizer::Gain) = 7;
    // Holds slot A as the current one with 7 dB; FillCorners then sets the live A to 0.
    const YXmlItem loud = SaveState();
    FillCorners();
    Then([&] {
        ClickInPad(0, 0);
        // Program 5 stands for F, but while the pad is open the slot has to stay, as canceling
        // restores the settings of D.
        plugin.ProcessMIDIEvent(0, {0xC0, 5, 0, 0});
        plugin.CarryOutRequests();
        EXPECT_EQ(plugin.GetSlots().GetCurrent(), D);
        HitKey(YKey::Escape);
    });
    Click(Find(u"Morph"));
    // Asked again after the pad has closed: the program change was dropped, not put off.
    plugin.CarryOutRequests();
    EXPECT_EQ(Selector().GetSelectedItem(), D);
    EXPECT_EQ(Gain(), 12);
    Select(F);
    EXPECT_EQ(Gain(), 0);
    Select(D);
    EXPECT_EQ(Gain(), 12);

    Then([&] {
        ClickInPad(0, 0);
        // The load replaces the settings that the morph would return to, so Escape must leave slot
        // A and its 7 dB alone instead of bringing back D with 12.
        LoadState(loud);
        HitKey(YKey::Escape);
    });
    Click(Find(u"Morph"));
    EXPECT_EQ(Selector().GetSelectedItem(), A);
    EXPECT_EQ(Gain(), 7);
}

TEST_F(PresetSlotsTest, ClosingTheEditorCancelsAMorph) {
    FillCorners();
    Then([&] {
        ClickInPad(0, 0);
        // Closes the editor beneath the open pad. The blend stood at A's 0 dB, so the 12 dB
        // afterwards can only come from the cancellation.
        hostedEditor.Close();
    });
    Click(Find(u"Morph"));
    EXPECT_EQ(Gain(), 12);
}

}  // namespace
}  // namespace ondrima
