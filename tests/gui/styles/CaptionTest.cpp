/*
 * Drives the captions of windows and panels as a user would and reads back their buttons, sizes
 * and pixels. The fixture loads a small style and then builds a window; a test sets up what it
 * needs, shows the window and sends it clicks, drags or random events. The style keeps a caption's
 * buttons as children of a control named CaptionPanel. A button added by the window is only a
 * description, from which the style makes a YButton that GetCaptionButtonTag finds, and later
 * changes to the description reach that YButton with Refresh.
 */
#include <map>

#include "StyleFixture.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YPanel.h"
#include "gui/graphics/TextLayout.h"

namespace ondrima {
namespace {

/// A window of 300 x 100 whose caption is 20 high, with buttons 20 wide that touch.
class Caption : public StyleTest {
protected:
    Caption() {
        file.Set({"minimalcontrolsizes"}, "captionbuttonx='20'");
        // TextBounds finds the text by this red, so it has to stand out from the white image set
        // below.
        file.Set({"window", "largecaption"}, "captiontextcolor='FF0000'");
        file.Put({"window"}, Part("image", "FFFFFF"));
        Load();
        window = std::make_unique<YWindow>(u"Window", YWindowOptions{.size = {300, 100}});
        // The tests count on a width of 300, which a long caption would otherwise be free to
        // enlarge.
        window->flags.detectMinimumSize = false;
        window->SetHelp(u"Help");
    }

    /// The names of the buttons that show, from the left.
    static std::string ButtonsOf(YControl& control) {
        // Sorted by x, so the result follows the places on the screen and not the order of
        // creation. Two buttons at the same x both appear in the string, and a control without a
        // caption panel gives "".
        std::map<int, std::string> byPlace;
        for (YControl* panel : control.GetChildren())
            if (panel->GetId() == u"CaptionPanel")
                for (YControl* button : panel->GetChildren())
                    if (button->IsShown()) byPlace[button->GetPosition().x] += button->GetId().ToNarrow() + " ";
        std::string names;
        for (const auto& [x, name] : byPlace) names += name;
        return names;
    }
    YButton& Button(const YString& name) { return FindControl<YButton>(*window, name); }

    /// Where the caption's red text is.
    YRect TextBounds(const YString& text, bool asContent) {
        window->SetCaption(text, YCaptionType::Large);
        if (asContent) window->SetCaptionContent(CreateTextContent(text));
        window->Invalidate();
        Settle();
        // The back buffer holds the new caption only once Settle has painted it, so it is fetched
        // after that.
        const YBitmap& picture = *YRenderer::FindBackBuffer(*window);
        YRect bounds;
        // Searches just the 20 rows of the caption. White has equal channels and is passed over,
        // while the blended edges of letters count as long as red leads green by more than 50.
        // Right and bottom are inclusive, so {x, y, x, y} is one pixel.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 300; ++x)
                if (picture.ColorAt(x, y).r > picture.ColorAt(x, y).g + 50) bounds = bounds.Union({x, y, x, y});
        return bounds;
    }

    std::unique_ptr<YWindow> window;
};

TEST_F(Caption, ShowsTheButtonsThatApplyAndReusesThem) {
    window->flags.collapsable = true;
    window->AddCaptionButton(u"First", CreateIconContent(YStdIcon::Up));
    window->AddCaptionButton(u"Second", CreateIconContent(YStdIcon::Up)).flags.gapBefore = true;
    ShowWindow(*window);
    EXPECT_EQ(ButtonsOf(*window), "Button0 Button1 Help Collapse Minimize Maximize Close ");
    // The last 20 of 300 columns: 300 - 20 = 280, up to and including 299.
    EXPECT_EQ(Button(u"Close").GetRectInParent(), (YRect{280, 0, 299, 19}));
    // The width of 20 and a gap of 8, which lies to the right of Button1, the button that sets
    // gapBefore.
    EXPECT_EQ(Button(u"Help").GetPosition().x - Button(u"Button1").GetPosition().x, 28);

    Click(Button(u"Collapse"));
    // A collapsed window is as high as its caption alone, and it offers no Maximize.
    EXPECT_EQ(window->GetCurrentSize().height, 20);
    EXPECT_EQ(ButtonsOf(*window), "Button0 Button1 Help Collapse Minimize Close ");
    // The right click opens the window again, as the return of Maximize below shows.
    RightClick(Button(u"Collapse"));
    window->RemoveCaptionButtons();
    window->Refresh();
    EXPECT_EQ(ButtonsOf(*window), "Help Collapse Minimize Maximize Close ");
    // ButtonsOf passes over hidden buttons, but this count does not, so 5 proves that none of the
    // removed ones is left behind.
    EXPECT_EQ(FindControl(*window, u"CaptionPanel").GetChildren().size(), 5u);

    window->SetCaptionType(YCaptionType::None);
    EXPECT_EQ(ButtonsOf(*window), "");
    // Takes the caption's panel away with the other children, so the next caption type has to
    // build a new one and must not reach for the old.
    window->DeleteChildren();
    window->SetCaptionType(YCaptionType::Small);
    EXPECT_EQ(ButtonsOf(*window), "Help Collapse Minimize Maximize Close ");
}

TEST_F(Caption, AWindowIsAsWideAsItsTitleAndTheButtonsItShowsAtEveryStyleSize) {
    const YString title = u"A title far wider than the button";
    YWindow narrow(u"Narrow", {.caption = title});
    narrow.AddLayout<YLayoutTop>().Add<YButton>(u"Button", CreateTextContent(u"OK"));
    // Without help and room to grow, the window shows only these; the buttons touch and the caption has no borders.
    const auto needed = [&] {
        // Measured anew at each call with the font and buttons of the moment, so the same function
        // serves before and after the style grows.
        int width = GetTextWidth(style.GetStdFont(YStdFont::Normal), title);
        for (const char16_t* name : {u"Minimize", u"Close"}) width += FindControl(narrow, name).GetSize().width;
        return width;
    };
    ShowWindow(narrow);
    EXPECT_EQ(ButtonsOf(narrow), "Minimize Close ");
    const int first = narrow.GetSize().width;
    EXPECT_EQ(first, needed());

    registry.RefreshStyleWindows(&style);
    Settle();
    EXPECT_EQ(narrow.GetSize().width, first) << "The same style leaves the window as it was.";

    // The order matters: the file changes, Load reads it into the style, and only then are the
    // windows told to take up the new measures.
    file.Set({}, "ResizeX='2' ResizeY='2'");
    Load();
    registry.RefreshStyleWindows(&style);
    Settle();
    EXPECT_EQ(ButtonsOf(narrow), "Minimize Close ");
    // Guards the next check, which would prove nothing if the larger style needed no more room
    // than the first.
    EXPECT_GT(needed(), first);
    EXPECT_EQ(narrow.GetSize().width, needed()) << "A larger style widens the window with its caption.";
}

TEST_F(Caption, OfAPanelHasNoWindowButtonsAndCollapsesOnADoubleClick) {
    auto& panel = window->AddLayout<YLayoutTop>().Add<YPanel>(u"Panel");
    panel.SetCaption(u"Panel");
    panel.StoreSize({100, 60});
    panel.flags.collapsable = true;
    ShowWindow(*window);
    EXPECT_EQ(ButtonsOf(panel), "Collapse ");
    DoubleClick(panel, YPoint{50, 10});
    EXPECT_TRUE(panel.IsCollapsed());
    // Lets time pass, so that the next clicks do not run on from the double click before.
    Advance(1000);
    DoubleClick(panel, YPoint{50, 10});
    EXPECT_FALSE(panel.IsCollapsed());
}

TEST_F(Caption, MovesMaximizesAndClosesItsWindow) {
    ShowWindow(*window);
    const YPoint before = OnScreen(*window);
    // From (50, 10) to (80, 30) is a way of (30, 20), which the window has to follow exactly.
    Drag(*window, {50, 10}, {80, 30});
    EXPECT_EQ(OnScreen(*window) - before, (YPoint{30, 20}));

    Advance(1000);
    DoubleClick(*window, YPoint{50, 10});
    EXPECT_TRUE(window->IsMaximized());
    EXPECT_TRUE(Button(u"Maximize").IsSwitched());
    Click(Button(u"Maximize"));
    EXPECT_FALSE(window->IsMaximized());
    EXPECT_FALSE(Button(u"Maximize").IsSwitched());

    YControl& close = Button(u"Close");
    // The handler destroys the window in the middle of a click on its own button, so nothing that
    // runs after OnClose may touch the window. The reference close dangles once Click returns.
    window->OnClose.Connect(&style, [&] { window.reset(); });
    Click(close);
    EXPECT_EQ(window, nullptr);
}

TEST_F(Caption, HelpButtonServesTheManualOnlyWithAllThreeKeys) {
    std::string calls;
    registry.showControlHelp = [&](YHelpRequest, YControl&) { calls += "help "; };
    registry.generateDocumentation = [&](YControl&) { calls += "manual "; };
    registry.saveWindowScreenshot = [&](YControl&) { calls += "picture "; };
    ShowWindow(*window);
    // The keys stay down, so they add up. With Ctrl, and then with Ctrl and Alt, a left click
    // gives "help " and a right click nothing; with all three held, the left click gives "manual "
    // and the right one "picture ".
    for (const YKey key : {YKey::Ctrl, YKey::Alt, YKey::Shift}) {
        port.PressKey(key);
        Click(Button(u"Help"));
        RightClick(Button(u"Help"));
    }
    EXPECT_EQ(calls, "help help manual picture ");
}

TEST_F(Caption, AnOwnButtonFollowsItsDescriptionAndMayRemoveItself) {
    bool on = false;
    int clicks = 0;
    // The button writes its state through the pointer to on, so that variable has to outlive the
    // clicks.
    auto& own =
        window->AddCaptionButton(std::make_unique<YCaptionButton>(u"Own", CreateTextContent(u"Off"), true, &on));
    own.switchedContent = CreateTextContent(u"On");
    own.OnClick.Connect(&style, [&] { ++clicks; });
    // The style has no control for the description until the window is shown.
    EXPECT_EQ(style.GetCaptionButtonTag(own), nullptr);
    ShowWindow(*window);
    YButton& button = *style.GetCaptionButtonTag(own);
    Click(button);
    EXPECT_TRUE(on);
    // The click has switched the state, but the text stays, because hasSwitchedContent is not set
    // yet.
    EXPECT_EQ(button.GetContent()->GetText(), u"Off");

    own.flags.hasSwitchedContent = true;
    own.flags.enabled = false;
    window->Refresh();
    EXPECT_EQ(button.GetContent()->GetText(), u"On");
    Click(button);
    // Still 1, since the click on the disabled button does not reach the handler.
    EXPECT_EQ(clicks, 1);

    own.flags.enabled = true;
    // Removes the description whose handler is running, and its control with it. The references
    // own and button are not to be used after this click.
    own.OnClick.Connect(&style, [&] { window->RemoveCaptionButtons(); });
    window->Refresh();
    Click(button);
    EXPECT_EQ(TryFindControl(*window, u"Button0"), nullptr);
}

TEST_F(Caption, AnOwnButtonIsAsWideAsItsTextWheneverItChanges) {
    YCaptionButton& own = window->AddCaptionButton(u"Own", CreateTextContent(u"L+R"));
    ShowWindow(*window);
    YButton& button = *style.GetCaptionButtonTag(own);
    const int narrow = button.GetSize().width;
    // Measures the text in a window of its own, giving the width of a button that never had
    // another text.
    const auto widthFor = [&](const char16_t* text) {
        YWindow other(u"Other", YWindowOptions{.size = {300, 100}});
        const YCaptionButton& fresh = other.AddCaptionButton(u"Own", CreateTextContent(text));
        ShowWindow(other);
        return style.GetCaptionButtonTag(fresh)->GetSize().width;
    };
    // If both texts were equally wide, the checks below would pass even for a button that keeps
    // its width.
    ASSERT_GT(widthFor(u"Left and right"), narrow);

    own.content = CreateTextContent(u"Left and right");
    window->Refresh();
    EXPECT_EQ(button.GetSize().width, widthFor(u"Left and right")) << "as a button made with that text";
    own.content = CreateTextContent(u"L+R");
    window->Refresh();
    EXPECT_EQ(button.GetSize().width, narrow);
}

TEST_F(Caption, TextIsCentredOnTheWindowUnlessTheButtonsAreInTheWay) {
    ShowWindow(*window);  // Four buttons leave 220 pixels.
    // The three lengths are three cases. Centred on 150, a text wider than 140 would run past 220
    // into the buttons. The 20 letters do so but still fit into 220, so they are centred there, at
    // 110; the 60 letters do not fit and start at the left edge.
    for (const bool asContent : {false, true}) {
        EXPECT_NEAR(TextBounds(u"HHH", asContent).Center().x, 150, 2);
        EXPECT_NEAR(TextBounds(std::u16string(20, u'H'), asContent).Center().x, 110, 2);
        EXPECT_NEAR(TextBounds(std::u16string(60, u'H'), asContent).left, 0, 2);
    }
}

TEST_F(Caption, SurvivesRandomInputAndChangesOfStyle) {
    YTexturedStyle skin;
    skin.LoadDefinition(registry);
    window->flags.collapsable = true;
    window->SetCaptionButtons({.maximize = true, .help = true});
    // A random Escape would otherwise close the window in the middle of the run.
    window->windowFlags.closeOnEscape = false;
    window->AddCaptionButton(u"Own", CreateTextContent(u"Own"));
    ShowWindow(*window);
    int step = 0;
    FeedRandomEvents(1, 300, [&] {
        // Every 25th call swaps the window between the skin and the style it inherits, so the
        // caption is rebuilt between events, whatever state they left it in.
        if (++step % 25 == 0) window->SetStyle(window->GetOwnStyle() ? nullptr : &skin);
    });
    // The caption's panel is the only child, so the changes of style have left no second one
    // behind.
    EXPECT_EQ(window->GetChildren().size(), 1u);
    // The skin is a local of this test and the window a member of the fixture, so the window has
    // to go first or it could outlive its style.
    window.reset();
}

TEST_F(Caption, MayAppearWhileItsPanelIsBeingMeasured) {
    ShowWindow(*window);
    // Both ways of measuring are tried, each on a new panel, since a caption that already exists
    // would not appear during the second.
    for (const auto measure : {&YControl::UpdateLayout, &YControl::AdaptSizes}) {
        auto& panel = window->Add<YPanel>(u"Late");
        panel.SetVisible(false);  // So it is first arranged when a child of it grows.
        panel.SetCaption(u"Late");
        auto& rows = panel.AddLayout<YLayoutTop>();
        rows.Add<YButton>(u"First").layoutHints.minClientSize = {500, 50};
        auto& second = rows.Add<YButton>(u"Second");
        second.layoutHints.minClientSize = {500, 50};
        (panel.*measure)();
        // The caption joins the panel's children while they are being measured. Second comes after
        // the child that sets this off and must still get its height.
        EXPECT_GE(second.GetMinimumSize().height, 50);
        EXPECT_EQ(panel.GetChildren().back()->GetId(), u"CaptionPanel");
    }
}

}  // namespace
}  // namespace ondrima
