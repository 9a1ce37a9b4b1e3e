/*
 * Typed tests that act on a window port, directly and through a `Desk`, and compare the events it
 * reports with what was done. The receiver set in the constructor appends each event with its
 * window to `received`, and lends the shared `picture` to every paint. Tests then pick events of
 * one type for one window out of that record. Open() and Forget() settle the desk and empty the
 * record, so a test starts from silence. What the desk does must be settled or pumped before its
 * events are read, while size, focus and capture changes report within the call.
 */
#pragma once

// What every window port must do. A `Desk` brings the port, and a user who can point, click and type. The user is
// quick: all that a call of the desk does has happened before the port reads the first of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <thread>
#include <vector>

#include "base/text/XmlBudget.h"
#include "base/text/YXmlItem.h"
#include "gui/graphics/YAlphaMask.h"
#include "gui/graphics/YBitmap.h"
#include "gui/window/Clipboard.h"
#include "gui/window/WindowPort.h"
#include "support/common/Throws.h"

namespace ondrima {

template <class Desk>
class PortContract : public testing::Test {
protected:
    // Screen coordinates: the window covers columns 200 to 319 and rows 100 to 179, so a click at
    // (215, 120) is (15, 20) inside it.
    static constexpr YRect kBounds = YRect::FromSize({200, 100}, {120, 80});
    static constexpr YColor kOrange = YColor::FromRgb(255, 128, 0);

    PortContract() {
        picture.Create(kBounds.Size());
        std::ranges::fill(picture.Pixels(), kOrange);
        port.SetReceiver([this](WindowHandle window, WindowEvent& event) {
            // The paint gets its picture before the event is copied into the record, because the
            // port reads it from `event` after this returns.
            if (auto* paint = std::get_if<window_event::Paint>(&event)) paint->picture = &picture;
            received.emplace_back(window, event);
            return true;
        });
    }

    /// A shown window that has nothing more to report.
    WindowHandle Open(const YRect& bounds = kBounds) {
        const WindowHandle window = port.Create("Test", bounds, false);
        port.Show(window, WindowPort::ShowState::Normal);
        port.SetFocus(window);
        // Drops what creating, showing and focusing reported, and also the events of windows
        // opened earlier.
        Forget();
        return window;
    }

    void Forget() {
        desk.Settle();
        received.clear();
    }

    template <class Event>
    std::vector<Event> Received(WindowHandle window) const {
        std::vector<Event> events;
        for (const auto& [receiver, event] : received)
            if (receiver == window && std::holds_alternative<Event>(event)) events.push_back(std::get<Event>(event));
        return events;
    }

    // The order of these members matters. The receiver writes to `picture` and `received`, so they
    // are declared before the desk and outlive it, and `port` comes last because it is taken from
    // the finished desk.
    YBitmap picture;
    std::vector<std::pair<WindowHandle, WindowEvent>> received;
    Desk desk;
    WindowPort& port = desk.Port();
};

TYPED_TEST_SUITE_P(PortContract);

TYPED_TEST_P(PortContract, SizeFocusAndCaptureReportAtOnce) {
    auto& port = this->port;
    // The second window is opened first, which leaves the focus with `first`, so that moving it
    // later is a real change.
    const WindowHandle second = this->Open(this->kBounds.Moved({300, 0})), first = this->Open();

    // An empty position leaves the window where it is and only the size changes. Nothing is pumped
    // before the events are read, here or below.
    port.SetBounds(first, {}, YSize{60, 50});
    EXPECT_EQ(port.GetBounds(first), YRect::FromSize({200, 100}, {60, 50}));
    EXPECT_EQ(this->template Received<window_event::Resized>(first).at(0).size, (YSize{60, 50}));

    port.SetFocus(second);
    EXPECT_EQ(this->template Received<window_event::FocusLost>(first).at(0).receiver, second);
    EXPECT_FALSE(this->template Received<window_event::FocusGained>(second).empty());
    EXPECT_EQ(port.GetForeground(), second);

    port.SetCapture(second);
    // Capturing again for the same window is no loss, so only the release that follows may report
    // one.
    port.SetCapture(second);
    EXPECT_TRUE(this->template Received<window_event::CaptureLost>(second).empty());
    port.SetCapture(WindowHandle::None);
    EXPECT_EQ(this->template Received<window_event::CaptureLost>(second).size(), 1u);
}

TYPED_TEST_P(PortContract, TheQueueGoesPostedPaintTimer) {
    auto& port = this->port;
    const WindowHandle window = this->Open();
    // The three are requested in the reverse of the order in which they must arrive, so arrival
    // cannot simply follow the requests.
    port.SetTimer(window, 7, 10);
    port.Invalidate(window, {10, 10, 19, 19});
    port.Invalidate(window, {30, 30, 39, 39});
    // Posting has to work from another thread. The join makes sure that the event is queued before
    // the first pump.
    std::thread([&] { port.Post(WindowHandle::None, {window_event::Posted::Kind::Invalidate, 42}); }).join();
    // Longer than the timer's 10 milliseconds, so the tick is already due when pumping starts and
    // still has to wait for its turn.
    this->desk.Sleep(40);
    while (this->template Received<window_event::Timer>(window).empty()) port.Pump(true);
    // An interval of 0 stops the timer.
    port.SetTimer(window, 7, 0);
    const auto ticks = this->template Received<window_event::Timer>(window).size();

    // Moves of the pointer are no part of the order under test and would shift the indices below.
    std::erase_if(this->received,
                  [](auto& entry) { return std::holds_alternative<window_event::MouseMove>(entry.second); });
    ASSERT_GE(this->received.size(), 3u);
    EXPECT_EQ(std::get<window_event::Posted>(this->received[0].second).id, 42u);
    EXPECT_EQ(this->received[0].first, WindowHandle::None);
    // The two invalid areas arrive as one paint of the rectangle around both.
    EXPECT_EQ(std::get<window_event::Paint>(this->received[1].second).area, (YRect{10, 10, 39, 39}));
    EXPECT_EQ(std::get<window_event::Timer>(this->received[2].second).id, 7u);

    this->desk.Sleep(40);
    this->desk.Settle();
    EXPECT_EQ(this->template Received<window_event::Timer>(window).size(), ticks) << "The timer was stopped.";
}

// ProcessMessages leaves a window that paints or ticks for ever after a run of these.
TYPED_TEST_P(PortContract, PaintsTimersAndWakeUpsAreRoutine) {
    using enum WindowPort::Pumped;
    auto& port = this->port;
    const WindowHandle window = this->Open();
    port.SetTimer(window, 3, 10);
    this->desk.Sleep(20);
    port.Post(WindowHandle::None, {window_event::Posted::Kind::WakeUp});
    port.Post(window, {window_event::Posted::Kind::Invalidate, 1});
    port.Invalidate(window, {0, 0, 9, 9});
    std::vector<WindowPort::Pumped> pumped;
    // Pumps without waiting until nothing is left. The timer is stopped after its first tick, as
    // it would otherwise keep the queue filled, and the limit of 10 ends the loop if a port never
    // runs dry.
    for (WindowPort::Pumped each; (each = port.Pump(false)) != Nothing && pumped.size() < 10;) {
        pumped.push_back(each);
        if (!this->template Received<window_event::Timer>(window).empty()) port.SetTimer(window, 3, 0);
    }
    // In order: the wake-up, the posted Invalidate, the paint and the timer. Only the posted
    // Invalidate is not routine.
    EXPECT_EQ(pumped, (std::vector{Routine, Other, Routine, Routine}));
}

TYPED_TEST_P(PortContract, QuitIsReportedOnce) {
    this->port.PostQuit();
    // Other events may come before the quit, so the loop waits and pumps until it appears.
    while (this->port.Pump(true) != WindowPort::Pumped::Quit) {
    }
    EXPECT_NE(this->port.Pump(false), WindowPort::Pumped::Quit);
}

TYPED_TEST_P(PortContract, ClicksAndKeysReachTheWindow) {
    const WindowHandle window = this->Open();
    const std::int64_t before = this->port.Now();
    this->desk.Click({215, 120});
    this->desk.TypeLetter(u'q');
    this->desk.Settle();

    const auto buttons = this->template Received<window_event::Button>(window);
    ASSERT_EQ(buttons.size(), 2u);
    // When the user made them, on the port's clock. Windows stamps messages with a tick count of coarse steps.
    constexpr int kTickStep = 20;
    EXPECT_GE(buttons[0].madeAt, before - kTickStep);
    EXPECT_LE(buttons[0].madeAt, buttons[1].madeAt);
    EXPECT_LE(buttons[1].madeAt, this->port.Now());
    EXPECT_EQ(buttons[0].position, (YPoint{15, 20}));
    // The press already counts the button that it puts down.
    EXPECT_EQ(buttons[0].modifiers, YModifiers{.left = true});
    EXPECT_EQ(buttons[1].action, window_event::Button::Action::Up);
    // The key names the key itself, whatever the case, whereas the character is the letter as
    // typed.
    EXPECT_EQ(this->template Received<window_event::Key>(window).at(0).key, KeyOf(u'Q'));
    EXPECT_EQ(this->template Received<window_event::Character>(window).at(0).unit, u'q');
}

// A busy host reads the keys of a quick Ctrl+V only after Ctrl is up again.
TYPED_TEST_P(PortContract, KeysBringTheModifiersOfTheirOwnMoment) {
    const WindowHandle window = this->Open();
    this->desk.TypeWithCtrl(u'v');
    this->desk.Settle();

    const auto keys = this->template Received<window_event::Key>(window);
    // Ctrl down, V down, V up, Ctrl up. Ctrl counts as held from its own press on, and no longer
    // at its own release.
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_TRUE(keys[0].down && keys[0].modifiers.ctrl);
    EXPECT_EQ(keys[1].key, KeyOf(u'V'));
    EXPECT_TRUE(keys[1].down && keys[1].modifiers.ctrl);
    EXPECT_TRUE(keys[2].modifiers.ctrl);
    EXPECT_FALSE(keys[3].down || keys[3].modifiers.ctrl);
    // Whether such a key also yields a character is left open; if it does, the character must
    // carry Ctrl. The cast prints its code as a number.
    for (const auto& character : this->template Received<window_event::Character>(window))
        EXPECT_TRUE(character.modifiers.ctrl) << static_cast<int>(character.unit);
    // The port's own answer is for the present moment, when Ctrl is up, unlike that of the events
    // above.
    EXPECT_FALSE(this->port.GetModifiers().ctrl);
}

TYPED_TEST_P(PortContract, ADoubleClickAndTheWheelArriveInWindowCoordinates) {
    const WindowHandle window = this->Open();
    this->desk.DoubleClick({230, 150});
    this->desk.TurnWheel(-1);
    this->desk.Settle();

    using enum window_event::Button::Action;
    std::vector<window_event::Button::Action> actions;
    for (const auto& button : this->template Received<window_event::Button>(window)) {
        actions.push_back(button.action);
        // (230, 150) on the screen less the window's corner at (200, 100).
        EXPECT_EQ(button.position, (YPoint{30, 50}));
    }
    // The second press arrives as a DoubleClick in place of a Down, not in addition to one.
    EXPECT_EQ(actions, (std::vector{Down, Up, DoubleClick, Up}));
    const auto wheel = this->template Received<window_event::Wheel>(window);
    ASSERT_EQ(wheel.size(), 1u);
    EXPECT_EQ(wheel[0].delta, -kWheelNotch);
    EXPECT_EQ(wheel[0].position, (YPoint{30, 50}));
}

TYPED_TEST_P(PortContract, TheMouseLeavingIsReportedOncePerRequest) {
    const WindowHandle window = this->Open();
    this->desk.MovePointer({250, 150});
    this->desk.Settle();
    // One request, made while the pointer is inside, stands for one report only.
    this->port.TrackMouseLeave(window);
    this->desk.Settle();
    EXPECT_TRUE(this->template Received<window_event::MouseLeave>(window).empty()) << "The pointer is still inside.";

    // Out, in and out again: the second leaving has no request behind it and must stay silent.
    for (const YPoint point : {YPoint{500, 500}, {250, 150}, {500, 500}}) {
        this->desk.MovePointer(point);
        this->desk.Settle();
    }
    EXPECT_EQ(this->template Received<window_event::MouseLeave>(window).size(), 1u);
}

TYPED_TEST_P(PortContract, AShapedWindowTakesClicksOnlyWhereItIsKept) {
    const WindowHandle window = this->Open();
    YAlphaMask mask(this->kBounds.Size());
    // The coverages lie on both sides of the threshold of 100, so the test also fixes that a pixel
    // of exactly 100 is kept and one of 99 is cut away.
    for (int y = 0; y < mask.GetHeight(); ++y)
        for (int x = 0; x < mask.GetWidth(); ++x) mask.SetCoverage(x, y, x < 60 ? 100 : 99);
    this->port.SetShape(window, mask, 100);
    this->desk.Settle();
    // Column 90 of the window is cut away, so this click must not arrive; the next one, at column
    // 30, must.
    this->desk.Click({290, 120});
    this->desk.Click({230, 120});
    this->desk.Settle();
    const auto buttons = this->template Received<window_event::Button>(window);
    ASSERT_FALSE(buttons.empty());
    for (const auto& button : buttons) EXPECT_EQ(button.position, (YPoint{30, 20}));
}

TYPED_TEST_P(PortContract, TheCaptureTakesClicksOutsideTheWindow) {
    // This other window covers columns 50 to 169, so the click at (100, 110) hits it and would go
    // there without the capture. The capturing window gets the point relative to itself, 100 - 200
    // and 110 - 100.
    this->Open(this->kBounds.Moved({-150, 0}));
    const WindowHandle window = this->Open();
    this->port.SetCapture(window);
    this->desk.Click({100, 110});
    this->desk.Settle();
    EXPECT_EQ(this->template Received<window_event::Button>(window).at(0).position, (YPoint{-100, 10}));
}

TYPED_TEST_P(PortContract, AnEmbeddedWindowPaintsInsideItsHost) {
    auto& port = this->port;
    const WindowHandle host = this->Open(YRect::FromSize({400, 300}, {300, 200}));
    const WindowHandle window = port.Create("Editor", YRect::FromSize(this->kBounds.Size()), false);
    port.Embed(window, host);
    port.Show(window, WindowPort::ShowState::Normal);
    // Lets the window's first paint happen while the picture is still all orange, so that blue can
    // only come from a later paint.
    this->desk.Settle();
    // The bounds are in screen coordinates, so the embedded window's own origin lies at its host's
    // corner.
    EXPECT_EQ(port.GetBounds(window), YRect::FromSize({400, 300}, this->kBounds.Size()));

    const YColor blue = YColor::FromRgb(0, 0, 255);
    // Both pixels change in the picture, but only the one inside the invalid area may reach the
    // window at first.
    this->picture.At(5, 70) = this->picture.At(50, 70) = blue;
    port.Invalidate(window, {2, 60, 9, 75});
    port.PaintNow(window);
    EXPECT_EQ(this->desk.PixelAt(window, {5, 70}), blue);
    EXPECT_EQ(this->desk.PixelAt(window, {5, 69}), this->kOrange);
    EXPECT_EQ(this->desk.PixelAt(window, {50, 70}), this->kOrange) << "outside the invalid area";

    // Controls rely on this: they do not report a change that lies between two that are waiting.
    port.Invalidate(window, {20, 60, 21, 61});
    // Neither area holds (50, 70), but the rectangle around both, columns 20 to 71 and rows 60 to
    // 75, does.
    port.Invalidate(window, {70, 74, 71, 75});
    port.PaintNow(window);
    EXPECT_EQ(this->desk.PixelAt(window, {50, 70}), blue);

    // Destroying the host takes the embedded window with it, after which its bounds are empty.
    port.Destroy(host);
    EXPECT_TRUE(port.GetBounds(window).IsEmpty());
}

TYPED_TEST_P(PortContract, TextAndDocumentsCrossTheClipboard) {
    Clipboard& clipboard = this->port.GetClipboard();
    clipboard.PutClipboardText(u"Größe €");
    // An empty block must leave the text that is already there in place.
    clipboard.PutClipboardBlock(ClipboardFormat::UnicodeText, {});
    EXPECT_EQ(clipboard.GetClipboardText(), u"Größe €");

    // The array ends in a zero byte, which must not become part of the text.
    const std::uint8_t narrow[] = "plain";
    clipboard.PutClipboardBlock(ClipboardFormat::NarrowText, narrow);
    EXPECT_EQ(clipboard.GetClipboardText(), u"plain");

    YXmlItem pasted;
    clipboard.SaveXmlToClipboard("OndrimaTest", YXmlItem("Curve"));
    clipboard.LoadXmlFromClipboard("OndrimaTest", pasted);
    EXPECT_EQ(pasted.GetName(), u"Curve");
    try {
        // Saving the document replaced the text, so this call must throw. If it returns, the next
        // line records the failure.
        clipboard.GetClipboardText();
        ADD_FAILURE() << "There is no text.";
    } catch (const YException& failure) {
        EXPECT_TRUE(failure.Message().StartsWith(u"There is no data in the clipboard. ")) << failure.Message();
    }
    // Another program's block is copied only as far as it may be read.
    clipboard.PutClipboardBlock(ClipboardFormat::NarrowText, narrow);
    const std::vector<std::uint8_t> first = clipboard.GetClipboardBlock(ClipboardFormat::NarrowText, 3);
    EXPECT_EQ(std::string(first.begin(), first.end()), "pla");
    // The parse would stop at the end of the element, but a block this large is no document of ours.
    std::vector<std::uint8_t> large(kMaxXmlBytes + 1, ' ');
    std::ranges::copy(std::string_view("<Curve/>"), large.begin());
    // Registering the name gives the format under which LoadXmlFromClipboard looks for its
    // document.
    clipboard.PutClipboardBlock(clipboard.RegisterClipboardFormatName("OndrimaTest"), large);
    EXPECT_YEXCEPTION(clipboard.LoadXmlFromClipboard("OndrimaTest", pasted),
                      u"Invalid file contents. The document is too large.");
}

// A new test must be added to this list by name as well, since GoogleTest stops the program over
// one that is defined but not listed.
REGISTER_TYPED_TEST_SUITE_P(PortContract, SizeFocusAndCaptureReportAtOnce, TheQueueGoesPostedPaintTimer,
                            PaintsTimersAndWakeUpsAreRoutine, QuitIsReportedOnce, ClicksAndKeysReachTheWindow,
                            KeysBringTheModifiersOfTheirOwnMoment, ADoubleClickAndTheWheelArriveInWindowCoordinates,
                            TheMouseLeavingIsReportedOncePerRequest, AShapedWindowTakesClicksOnlyWhereItIsKept,
                            TheCaptureTakesClicksOutsideTheWindow, AnEmbeddedWindowPaintsInsideItsHost,
                            TextAndDocumentsCrossTheClipboard);

}  // namespace ondrima
