/*
 * Puts buttons through simulated mouse, key and random input and checks their clicks,
 * notifications, painted pixels, saved state and modal results. The fixture connects each button
 * made by Add to one shared log, where a notification adds 'n' and a click adds 'c'. Handlers wait
 * in a queue, so TakeLog settles it before it returns and empties the log. Modal tests line up
 * their input with Then before they call ShowModal, because that call returns only once the run
 * has ended.
 */
#include <numeric>

#include "gui/controls/Layouts.h"
#include "gui/controls/YButtonWithInfo.h"
#include "gui/controls/YCheckBox.h"
#include "gui/controls/YRepeaterButton.h"
#include "gui/controls/YZoomer.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

class Button : public GuiTest {
protected:
    Button() { window.windowFlags.keepWindowSize = true; }

    template <class Kind = YButton>
    Kind& Add(std::string_view description = "<button/>") {
        // The content "x" is set before the description is loaded, so a text attribute in the
        // description replaces it.
        Kind& button = row.Add<Kind>("", CreateTextContent("x"));
        button.LoadXml(ParseXmlText(description));
        // A switch that toggles logs 'n' before 'c', while a plain button logs only 'c'.
        button.OnNotify.Connect(&window, [this] { log += 'n'; });
        button.OnClick.Connect(&window, [this] { log += 'c'; });
        return button;
    }

    std::string TakeLog() {
        Settle();
        // Leaves the log empty, so the next expectation covers only what happens after this call.
        return std::exchange(log, {});
    }

    // Members are destroyed in reverse order, so the window and its buttons go before the log, the
    // variables and the group they refer to.
    std::string log;
    int selection = 0;
    bool solo = false;
    YCheckBoxGroup group;
    YWindow window{"buttons", {.size = {300, 100}}};
    YLayout& row = window.AddLayout<YLayoutTop>();
};

TEST_F(Button, ClicksWhenPressedAndReleasedOverIt) {
    YButton& button = Add();
    ShowWindow(window);
    Press(button);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(PixelAt(button, {3, 3}), FixedMetricStyle::kPressedFill);
    Release();
    EXPECT_EQ(TakeLog(), "c");
    EXPECT_EQ(PixelAt(button, {3, 3}), FixedMetricStyle::kFill);

    // A press that ends outside the button and one that begins outside it both fail to click, and
    // so does the right button.
    Drag(button, {5, 5}, {5, 60});
    Drag(button, {5, 60}, {5, 5});
    RightClick(button);
    EXPECT_EQ(TakeLog(), "");
    DoubleClick(button);
    EXPECT_EQ(TakeLog(), "cc");
    HitKey(YKey::Enter);
    EXPECT_EQ(TakeLog(), "c");
}

TEST_F(Button, AsTheDefaultTakesEnterOnlyWhileItIsEnabledAndShown) {
    auto& other = row.Add<YControl>("other");
    // With the focus on another control, Enter can reach this button only through its role as the
    // default.
    YButton& button = Add(R"(<button defaultbutton="1" tabstop="0"/>)");
    ShowWindow(window);
    other.SetFocus();
    HitKey(YKey::Enter);
    EXPECT_EQ(TakeLog(), "c");

    button.SetEnabled(false);
    HitKey(YKey::Enter);
    // Enabled again before it is hidden, so that the second Enter tests visibility alone.
    button.SetEnabled(true);
    button.SetVisible(false);
    HitKey(YKey::Enter);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(Button, DisabledDoesNotClickThoughItKeepsTheFocus) {
    YButton& button = Add();
    ShowWindow(window);
    // A key down without its key up leaves the button pressed at the moment it is disabled.
    // Disabling must drop that press, and the key up that follows must not turn it into a click.
    window.SendEvent({.type = YSystemEvent::Type::KeyDown, .key = YKey::Enter});
    button.SetEnabled(false);
    ASSERT_TRUE(button.IsFocused());
    HitKey(YKey::Enter);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_FALSE(button.GetDrawState().clicked);
}

TEST_F(Button, AsASwitchTogglesAndShowsItsOtherContent) {
    YButton& button = Add(R"(<button text="off" switchable="1"/>)");
    button.SetSwitchedContent(CreateTextContent("on"));
    // Toggles at once, but the log stays empty until the queue is settled.
    button.PerformClick();
    EXPECT_EQ(log, "") << "Handlers wait for the queue.";
    ShowWindow(window);
    EXPECT_EQ(TakeLog(), "nc");
    EXPECT_TRUE(button.GetDrawState().clicked);
    EXPECT_EQ(button.GetContent()->GetText(), "on");
    EXPECT_EQ(button.GetContent()->alignment, YAlignment::Center);
    Click(button);
    EXPECT_EQ(button.GetContent()->GetText(), "off");
}

TEST_F(Button, BoundStateIsTheOwnersUntilTheBindingIsEnded) {
    YButton& button = Add(R"(<button switchable="1" switched="1"/>)");
    ShowWindow(window);
    // The variable is false, so it overrules the switched state that the description gave the
    // button.
    button.BindSwitchedState(&solo);
    EXPECT_EQ(PixelAt(button, {3, 3}), FixedMetricStyle::kFill);
    Click(button);
    EXPECT_TRUE(solo);
    // A plain value does not end the binding but is written through it, so solo becomes false.
    button.BindSwitchedState(false);
    EXPECT_FALSE(solo);

    // An empty binding ends the tie. The button returns to the state from its description, which
    // is on, and leaves solo as it was.
    button.BindSwitchedState({});
    EXPECT_EQ(PixelAt(button, {3, 3}), FixedMetricStyle::kPressedFill);
    EXPECT_FALSE(solo);
}

TEST_F(Button, OfAGroupIsSwitchedOffByAnotherOrIfItIsUnswitchable) {
    YButton& first = Add(R"(<button switchable="1"/>)");
    YButton& second = Add(R"(<button switchable="1" switchedvalue="1"/>)");
    YButton& third = Add(R"(<button switchable="1" switchedvalue="2" unswitchable="1" unswitchedvalue="-7"/>)");
    for (YButton* button : {&first, &second, &third}) button->SetGroupVariable(&selection);
    ShowWindow(window);
    // The variable starts at 0, which is also the switched value of a button that names none, so
    // first is on.
    EXPECT_EQ(PixelAt(first, {3, 3}), FixedMetricStyle::kPressedFill);

    // Second was not on, yet switching it off by code still takes first off.
    second.SetSwitched(false);
    EXPECT_EQ(PixelAt(first, {3, 3}), FixedMetricStyle::kFill);
    // Clicking second stores 1 and third stores 2. Third is unswitchable, so a further click turns
    // it off and stores its unswitched value -7; first then stores 0.
    for (const auto& [clicked, expected] : {std::pair{&second, 1}, {&third, 2}, {&third, -7}, {&first, 0}}) {
        Click(*clicked);
        EXPECT_EQ(selection, expected);
    }
}

TEST_F(Button, SavesAndRestoresItsStateOnlyAsASwitch) {
    YXmlItem state("s");
    YButton& plain = Add();
    EXPECT_FALSE(plain.SaveXmlState(state));
    EXPECT_TRUE(Add(R"(<button switchable="1" switched="1"/>)").SaveXmlState(state));
    // The plain button added nothing to the item, which holds only what the switch wrote.
    EXPECT_EQ(ToXmlText(state), ToXmlText(ParseXmlText(R"(<s switched="1"/>)")));
    plain.LoadXmlState(state);
    EXPECT_FALSE(plain.IsSwitched());

    YButton& grouped = Add(R"(<button switchedvalue="4" unswitchable="1"/>)");
    grouped.SetGroupVariable(&selection);
    // An item without the attribute leaves the group variable alone.
    grouped.LoadXmlState(YXmlItem("s"));
    EXPECT_EQ(selection, 0);
    grouped.LoadXmlState(state);
    // Restoring sets the state rather than toggling it, so a second load does not switch an
    // unswitchable button off again.
    grouped.LoadXmlState(state);
    EXPECT_EQ(selection, 4);
}

TEST_F(Button, WithoutABackgroundShowsOnlyAHighlight) {
    YButton& button = Add(R"(<button text="" showbackground="0" minclientsizex="20" minclientsizey="20"/>)");
    ShowWindow(window);
    EXPECT_EQ(PixelAt(button, {3, 3}), FixedMetricStyle::kWindowFill);
    MoveTo(button);
    // The expected red moves from 240 towards 60 by 30/255, which gives about 219. When pressed it
    // moves towards 195 by 230/255, which gives about 199. The tolerance of 2 leaves room for
    // rounding.
    EXPECT_NEAR(PixelAt(button, {3, 3}).r, 240 + (60 - 240) * 30 / 255.0, 2);
    Press(button);
    EXPECT_NEAR(PixelAt(button, {3, 3}).r, 240 + (195 - 240) * 230 / 255.0, 2);
}

TEST_F(Button, RepeatsEverFasterUntilItIsReleased) {
    auto& button = Add<YRepeaterButton>();
    std::vector<std::int64_t> times;
    button.OnClick.Connect(&window, [&] { times.push_back(port.Now()); });
    ShowWindow(window);
    Press(button);
    Advance(100);
    // Enter goes down while the mouse already holds the button, and must neither add a click nor
    // disturb the rhythm.
    port.PressKey(YKey::Enter);
    Advance(1900);
    Release();
    Advance(1000);

    // Turns click times into delays in place. The first element stays an absolute time, so the
    // comparison starts at the second.
    std::adjacent_difference(times.begin(), times.end(), times.begin());
    // Each delay is nine tenths of the one before, rounded down (162 gives 145, 145 gives 130),
    // and never less than 40. The first 15 add up to 1564 ms and ten more of 40 make 1964, so the
    // next click would fall at 2004, after the release at 2000.
    std::vector<std::int64_t> delays{200, 180, 162, 145, 130, 117, 105, 94, 84, 75, 67, 60, 54, 48, 43};
    delays.insert(delays.end(), 10, 40);
    EXPECT_EQ(std::vector(times.begin() + 1, times.end()), delays);
}

TEST_F(Button, StopsRepeatingWhenItsReleaseCannotCome) {
    auto& button = Add<YRepeaterButton>();
    YButton& other = Add();
    ShowWindow(window);
    // The press is cut short by losing the mouse capture, by moving the focus while Enter is down,
    // and by switching away from the program. Each time only the click of the press itself is
    // logged, although 1000 ms go by.
    const std::function<void()> interruptedPresses[] = {
        [&] { Press(button), port.SetCapture(WindowHandle::None); },
        [&] { port.PressKey(YKey::Enter), Settle(), other.SetFocus(); },
        [&] { button.SetFocus(), port.PressKey(YKey::Enter), port.SwitchAway(); },
    };
    for (const auto& press : interruptedPresses) {
        press();
        Advance(1000);
        button.RepaintNow();
        EXPECT_EQ(TakeLog(), "c");
        EXPECT_FALSE(button.GetDrawState().clicked);
    }
}

TEST_F(Button, OfAStandardKindEndsTheRunWithItsValue) {
    using enum YModalValue;
    for (const auto& [kind, caption, result] : {std::tuple{YButton::KindOk, "OK", Ok},
                                                {YButton::KindCancel, "Cancel", Cancel},
                                                {YButton::KindClose, "Close", Cancel},
                                                {YButton::KindYes, "Yes", Yes},
                                                {YButton::KindNo, "No", No}}) {
        auto& process = row.Add<YButton>("process", YButton::KindProcess);
        auto& button = row.Add<YButton>("standard", kind);
        EXPECT_EQ(button.GetContent()->GetText(), caption);
        window.windowFlags.minimumSizeDetected = false;
        // A process button must leave the run going; otherwise the second step would not be the
        // one that decides the result.
        Then([&] { Click(process); });
        Then([&] { Click(button); });
        EXPECT_EQ(window.ShowModal(), result);
        process.Delete();
        button.Delete();
    }
    // A kind of 6 gets neither a caption nor a modal value.
    const auto& unknown = row.Add<YButton>("unknown", static_cast<YButton::StandardKind>(6));
    EXPECT_TRUE(unknown.GetContent()->GetText().IsEmpty() && unknown.modalValue == None);
}

TEST_F(Button, OkCancelRowComesFirstAndEnterMeansOk) {
    row.Add<YControl>("focused");
    window.CreateOkCancelButtons();
    // The buttons are created after row, yet row remains the last layout.
    EXPECT_EQ(window.GetLastLayout(), &row);
    Then([&] { HitKey(YKey::Enter); });
    EXPECT_EQ(window.ShowModal(), YModalValue::Ok);
    Then([&] { Click(FindControl(window, "buttoncancel")); });
    EXPECT_EQ(window.ShowModal(), YModalValue::Cancel);
}

TEST_F(Button, EscapePressesCancelOnlyWhereItClosesTheWindowAndTheWindowAgrees) {
    row.Add<YControl>("focused");
    window.CreateOkCancelButtons();
    FindControl<YButton>(window, "buttoncancel").OnClick.Connect(&window, [this] { log += 'c'; });
    bool agree = false;
    // Refuses the first time and agrees from then on, logging '?' for each question.
    registry.askQuestion = [&](YControl&, const YString&) { return log += '?', std::exchange(agree, true); };
    window.windowFlags.confirmClose = true;
    window.windowFlags.closeOnEscape = false;
    Then([&] { HitKey(YKey::Escape); });
    Then([&] {
        EXPECT_TRUE(window.IsModalRunning()) << "Escape does nothing where it does not close the window";
        window.windowFlags.closeOnEscape = true;
        HitKey(YKey::Escape);
    });
    Then([&] {
        EXPECT_TRUE(window.IsModalRunning()) << "nor where the window does not agree to close";
        HitKey(YKey::Escape);
    });
    EXPECT_EQ(window.ShowModal(), YModalValue::Cancel);
    EXPECT_EQ(TakeLog(), "??c");
}

TEST_F(Button, OkCancelRowWithoutDefaultButtonsLeavesEnterToTheFocus) {
    row.Add<YControl>("focused");
    window.CreateOkCancelButtons(true);
    YControl& ok = FindControl(window, "buttonok");
    Then([&] { HitKey(YKey::Enter); });  // The run would end here and leave the next step.
    // No button is the default here, so Enter ends the run only once OK has the focus.
    Then([&] { ok.SetFocus(), HitKey(YKey::Enter); });
    EXPECT_EQ(window.ShowModal(), YModalValue::Ok);
}

TEST_F(Button, WithInfoKeepsTheIconColumnEvenWithoutAnIcon) {
    YButtonWithInfo with(&window, "with", "Save", "Writes it", YStdIcon::Save);
    YButtonWithInfo without(&window, "without", "Save", "Writes it");
    // The 16 is the icon column and 54 the nine characters of "Writes it" at 6 each; the height of
    // 20 is two lines of 10.
    EXPECT_GE(without.GetContentSize().width, 16 + 54);
    EXPECT_GE(without.GetContentSize().height, 20);
    EXPECT_NEAR(with.GetContentSize().width, without.GetContentSize().width, 6);
    EXPECT_EQ(with.GetContent()->alignment, YAlignment::Left);
}

TEST_F(Button, MayCloseAndSoDestroyItsOwnWindow) {
    auto dialog = std::make_unique<YWindow>("dialog");
    auto& button = dialog->AddLayout<YLayoutTop>().Add<YRepeaterButton>("close", YButton::KindClose);
    // The handler destroys the dialog while its own button's click is being dealt with. It is
    // connected to the fixture's window, which outlives the dialog.
    dialog->OnClose.Connect(&window, [&] { dialog.reset(); });
    ShowWindow(*dialog);
    Click(button);
    // Gives a repeat that was left pending time to fire on the destroyed button.
    Advance(1000);
    EXPECT_EQ(dialog, nullptr);
}

TEST_F(Button, SurvivesRandomInputAmongItsKinWhileSomeAreDeleted) {
    for (int index = 0; index < 3; ++index) {
        auto& repeater = Add<YRepeaterButton>(R"(<button switchable="1" unswitchable="1" defaultbutton="1"/>)");
        repeater.SetSwitchedValue(index);
        repeater.SetGroupVariable(&selection);
        row.Add<YCheckBox>("").AddToGroup(group);
    }
    window.SetClientControl(
        &window.Add<YZoomer>("zoomer", YDirection::Horizontal, -1.0, 1.0, YZoomer::Buttons::All(), 0.01));
    // A random Escape would otherwise close the window and cut the input short.
    window.windowFlags.closeOnEscape = false;
    ShowWindow(window);

    int count = 0;
    FeedRandomEvents(7, 3000, [&] {
        // Every 500th call deletes the first child, so controls vanish while input, focus or a
        // press may still concern them.
        if (++count % 500 == 0) window.GetChildren().front()->Delete();
    });
    // Shows that some of the input did reach a button.
    EXPECT_NE(log, "");
}

}  // namespace
}  // namespace ondrima
