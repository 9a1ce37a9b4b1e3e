/*
 * Opens the context menu of the curve editor and the step sequencer behind it, and checks what
 * they offer and how they change the curve. Windows opened by a click run until they are closed,
 * so each step inside one is queued with Then before the click that opens it. InMenuAt and
 * InStepSequencer wrap this pattern and can be nested. Menu commands take effect at once, whereas
 * the steps reach the curve only when the sequencer is confirmed.
 */
#include "CurveTest.h"
#include "editor/curve/YStepSequencerEditor.h"
#include "gui/controls/YCheckBox.h"
#include "gui/controls/YSelector.h"
#include "gui/inputs/YTracker.h"
#include "gui/styles/YTexturedStyle.h"
#include "support/common/XmlText.h"

namespace ondrima {
namespace {

using enum YEnvelope::Flag;

/// In the real skin, where a menu that is too crowded would lose its clicks.
class EnvelopeMenu : public CurveTestWith<YTexturedStyle> {
protected:
    /// Opens the menu, and closes it again unless `use` has.
    void InMenuAt(YPoint pixel, const std::function<void()>& use) {
        // Has to be queued before the right click, which returns only after the menu has closed.
        Then([&] {
            menu = &FrontWindow();
            use();
            if (menu->IsWindowVisible()) ClickOn(u"okbutton");
        });
        RightClick(editor, pixel);
    }

    void ClickOn(const YString& id) { Click(FindControl(*menu, id)); }
    bool Offers(const YString& id) { return TryFindControl(*menu, id) != nullptr; }

    /// For use in the menu: opens the step sequencer, and leaves it by that button.
    void InStepSequencer(const YString& button, const std::function<void(YStepSequencerEditor&)>& use) {
        Then([&] {
            // The cast to a reference throws if another window is in front, so the steps never run
            // on the wrong one.
            auto& sequencer = dynamic_cast<YStepSequencerEditor&>(FrontWindow());
            use(sequencer);
            Click(FindControl(sequencer, button));
        });
        ClickOn(u"StepSequencer");
    }

    // Set by InMenuAt for ClickOn and Offers, and not cleared when the menu closes, so both belong
    // inside its callback.
    YControl* menu = nullptr;
};

TEST_F(EnvelopeMenu, IsForWhatWasClicked) {
    struct Case {
        YPoint pixel;
        const char16_t* caption;
        bool insert, distribute;
    };
    ShowCurve({{80, 100}, {120, 20, Selected}, {140, 180, Selected}, {170, 20, Selected}});
    // A press on an unselected point concerns that point, and one on a selected point concerns the
    // whole selection. 40 is the middle of the segment from 0 to 80, whose handle belongs to one
    // point; 20,100 is on its line and concerns both ends; 20,20 is empty ground and falls back on
    // the selection. Insert is offered only where no point was hit, Distribute only for three
    // points here.
    for (const Case& c : {Case{At(80, 100), u"Point properties", false, false},
                          {At(120, 20), u"Properties of 3 points", false, true},
                          {At(40, 100), u"Point properties", true, false},
                          {At(20, 100), u"Properties of 2 points", true, false},
                          {At(20, 20), u"Properties of 3 points", true, true}}) {
        InMenuAt(c.pixel, [&] {
            EXPECT_EQ(menu->GetCaption(), c.caption);
            EXPECT_EQ(std::pair(Offers(u"Insert"), Offers(u"Distribute")), std::pair(c.insert, c.distribute));
            EXPECT_FALSE(Offers(u"SnaptogridX"));
        });
    }
    curve.points.clear();
    InMenuAt(At(20, 30), [&] {
        EXPECT_EQ(menu->GetCaption(), u"Properties of all points");
        EXPECT_FALSE(Offers(u"Curvature"));
        ClickOn(u"Insert");
    });
    EXPECT_EQ(Points(), "20,30");
}

TEST_F(EnvelopeMenu, ChangesTheListedPointsAtOnce) {
    curve.drawingMode = 1;
    ShowCurve({{.x = 50, .y = 20, .flags = Selected, .cx = 1, .c = 1, .smoothX1 = 1, .smoothX2 = 1}, {120, 20}});
    // In drawing mode the point under the pointer does not count as hit, so the menu is for the
    // selected point at 50 and leaves 120,20 alone.
    InMenuAt(At(120, 20), [&] {
        ClickOn(u"DrawingMode");
        // The drawing mode is a setting of the editor, so switching it is not announced as a
        // change of the curve.
        EXPECT_EQ(std::pair(int{curve.drawingMode}, changes), std::pair(0, 0));
        for (const char* id : {"Locked", "LockSides", "Proportional", "FasterSmoothness"}) ClickOn(id);
        for (const char* panel : {"Curvature", "Smoothing"}) Click(FindControl(FindControl(*menu, panel), u"Clear"));
        auto& selector = FindControl<YSelector>(*menu, u"Value");
        Click(selector, selector.GetItemRect(11).Center());
        // Four switches, two Clear buttons and one choice of shape, each announced once.
        EXPECT_EQ(changes, 7);
    });
    EXPECT_EQ(curve.points[1], (Point{.x = 50,
                                      .y = 20,
                                      .flags = Selected | Locked | LockSides | Proportional,
                                      .type = YEnvelope::PointType::Sines,
                                      .smoothingType = YEnvelope::SmoothingType::Mode2}));
    EXPECT_EQ(curve.points[2], (Point{120, 20}));
}

TEST_F(EnvelopeMenu, DistributesPastOtherPointsRandomizesAndClears) {
    ShowCurve({{10, 1, Selected}, {20, 2, Selected}, {30, 3}, {40, 4, Selected}, {190, 5, Selected | FixedY}});
    InMenuAt(At(100, 180), [&] {
        // The outer selected points, 10 and 190, stay, and the two between them are spread in
        // steps of 180 / 3 = 60 to 70 and 130. The first thereby passes the unselected 30, so the
        // list has to be sorted again.
        ClickOn(u"Distribute");
        EXPECT_EQ(Points(), "0,100 10,1 30,3 70,2 130,4 190,5 200,100");
        const YEnvelope before = curve;
        ClickOn(u"Randomize");
        EXPECT_NE(curve, before);
        for (std::size_t index = 0; index < curve.points.size(); ++index) {
            // A selected point may move by up to 20, a tenth of the range, and the others not at
            // all. With heights of 1 to 5 a random step can easily go below zero, where it has to
            // be held.
            EXPECT_NEAR(curve.points[index].y, before.points[index].y, curve.points[index].Has(Selected) ? 20 : 0);
            EXPECT_GE(curve.points[index].y, 0);
        }
        ClickOn(u"Clear");
    });
    // Three of the seven points go. The two ends and 30 were not selected, and the FixedY point
    // stays although it was.
    EXPECT_EQ(curve.points.size(), 4u);
}

TEST_F(EnvelopeMenu, SetsTheGridAndItsUnits) {
    curve.overrideUnitsX = 3;
    ShowCurve();
    InMenuAt(At(100, 20), [&] {
        YControl& row = FindControl(*menu, u"SnaptogridX");
        Click(row);
        // The list of units opens inside the click below, so its keys have to be queued first.
        Then([&] {
            for (int step = 0; step < 6; ++step) HitKey(YKey::Down);
            HitKey(YKey::Enter);
        });
        Click(FindControl(row, u"Menu"));
    });
    EXPECT_EQ(std::tuple(int{curve.snapToGridX}, curve.overrideUnitsX, changes), std::tuple(1, 8, 0));
    EXPECT_EQ(editor.xAxis.graphRenderer->GetMarks().size(), 8u);
}

TEST_F(EnvelopeMenu, OutlivesItsPointsAndItsEditor) {
    ShowCurve({{50, 20}});
    InMenuAt(At(100, 180), [&] {
        curve.points = {{10, 10}, {20, 20}, {90, 90}};  // As a loaded state does.
        // The menu was opened for points that no longer exist. Distribute would otherwise move 20
        // to 50, and Clear would empty the new curve.
        for (const char* id : {"Distribute", "Randomize", "Clear"}) ClickOn(id);
    });
    EXPECT_EQ(Points(), "10,10 20,20 90,90");

    // The callback destroys the editor, after which InMenuAt still asks the menu whether it is
    // visible, so the menu must not depend on its editor.
    InMenuAt(At(100, 180), [&] { window.reset(); });
}

TEST_F(EnvelopeMenu, MakesAStaircaseOfTheStepsUnlessTheyAreCancelled) {
    graph.baseValue = 50;
    ShowCurve();
    InMenuAt(At(20, 20), [&] {
        InStepSequencer(u"cancelbutton", [&](YStepSequencerEditor& sequencer) {
            FindControl<YTracker>(sequencer, u"Count").ApplyValueText(u"20");
            Click(FindControl(sequencer, u"graph"));
        });
        EXPECT_EQ(Points(), "0,100 200,100");
        InStepSequencer(u"okbutton", [&](YStepSequencerEditor& sequencer) {
            auto& bars = FindControl<YGraphEditor>(sequencer, u"graph");
            Click(bars, bars.GetPlotArea().TopLeft());
            Screenshot(sequencer, u"step-sequencer");
        });
    });
    // Eight steps over 200 are 25 wide, so the count of 20 set before the cancel is gone too. The
    // click at the top left raised the first bar to the full 200; the untouched ones stand at the
    // base value of 50. The old end points are replaced as well.
    EXPECT_EQ(Points(), "0,200 25,50 50,50 75,50 100,50 125,50 150,50 175,50");
    EXPECT_EQ(curve.points.back().type, YEnvelope::PointType::Stairs);
    EXPECT_EQ(changes, 1);

    graph.steps = {4, {1e9, -1e9, NAN, 7}};  // The window has saved a state with 8 of them.
    InMenuAt(At(20, 20), [&] { InStepSequencer(u"okbutton", [](auto&) {}); });
    // Four steps are 50 wide. 1e9 and -1e9 are held at 200 and 0, NAN becomes the base value of
    // 50, and 7 stays as it is.
    EXPECT_EQ(Points(), "0,200 50,0 100,50 150,7");
}

TEST_F(EnvelopeMenu, TheStepSequencerTakesRandomUseAndClosesByEscape) {
    ShowCurve();
    for (const std::uint32_t seed : {0, 1, 2}) {
        std::optional<YModalValue> escaped;
        InMenuAt(At(20, 20), [&] {
            Then([&] {
                const ControlRef sequencer(&FrontWindow());
                ASSERT_EQ(sequencer->GetId(), u"EnvelopeStepSequencerEditor");
                if (seed > 0) FeedRandomEvents(seed, 150);
                // Random input may have closed or even destroyed the sequencer, which the
                // reference shows. Then `escaped` stays empty and there is no cancelling to check.
                if (!sequencer || sequencer->GetModalResult() != YModalValue::None) return;
                sequencer->SetFocus();  // The user may have switched away.
                HitKey(YKey::Escape);
                escaped = sequencer->GetModalResult();
            });
            ClickOn(u"StepSequencer");
        });
        // Without random input Escape must have been reached, so for seed 0 an empty `escaped`
        // fails the test.
        if (escaped || seed == 0) {
            EXPECT_EQ(escaped, YModalValue::Cancel) << seed;
            EXPECT_EQ(Points(), "0,100 200,100");
        }
    }
}

TEST_F(EnvelopeMenu, EscapeInTheStepSequencerBringsBackTheStepsAsCancelDoes) {
    for (const bool escape : {false, true}) {
        int count = 4;
        YStepSequencerEditor::Values values{0.25, 0.5, -0.5, 1};
        const YStepSequencerEditor::Values before = values;
        YStepSequencerEditor sequencer(u"Steps", {}, count, values);
        Then([&] {
            auto& bars = FindControl<YGraphEditor>(sequencer, u"graph");
            Click(bars, bars.GetPlotArea().TopLeft());
            FindControl<YTracker>(sequencer, u"Count").ApplyValueText(u"8");
            // The sequencer writes into the caller's count and values while it is open, so
            // cancelling has to put both back.
            EXPECT_NE(values, before);
            EXPECT_EQ(count, 8);
            bars.SetFocus();
            escape ? HitKey(YKey::Escape) : Click(FindControl(sequencer, u"cancelbutton"));
        });
        EXPECT_EQ(sequencer.ShowModal(), YModalValue::Cancel) << escape;
        EXPECT_EQ(count, 4) << escape;
        EXPECT_EQ(values, before) << escape;
    }
}

TEST_F(EnvelopeMenu, StepPresetsKeepTheCountInItsRange) {
    int count = 40;
    YStepSequencerEditor::Values values{0.25, 0.5};
    YStepSequencerEditor sequencer(u"Steps", {}, count, values);
    EXPECT_EQ(count, 32);
    YXmlItem saved(u"preset");
    sequencer.SavePreset(saved);

    // The order matters: the third preset has no Count and keeps the 5 of the one before. -5 is
    // raised to 2 and 99 lowered to 32. Items count from zero, so Item1 alone gives the values 0
    // and 1, and an item that is not listed becomes 0 instead of keeping its old value.
    for (const auto& [text, expected] : {std::pair{R"(<preset Count="-5" Item1="1"/>)", 2},
                                         {R"(<preset Count="5" Item1="1" Types1="3"/>)", 5},
                                         {R"(<preset Item1="1"/>)", 5},
                                         {R"(<preset Count="99" Item1="1"/>)", 32}}) {
        YXmlItem preset = ParseXmlText(text);
        sequencer.LoadPreset(preset);
        EXPECT_EQ(count, expected);
        EXPECT_EQ(values, (YStepSequencerEditor::Values{0, 1}));
        // One mark more than there are bars, as the marks stand at both edges of each.
        EXPECT_EQ(std::ssize(FindControl<YGraphEditor>(sequencer, u"graph").xAxis.renderer->GetMarks()), count + 1);
    }
    sequencer.LoadPreset(saved);
    EXPECT_EQ(values, (YStepSequencerEditor::Values{0.25, 0.5}));
}

TEST_F(EnvelopeMenu, MayLoseItsEditorWhileTheStepSequencerRuns) {
    ShowCurve();
    Then([&] {
        // Queued before the click that opens the sequencer, so the editor is destroyed with both
        // the menu and the sequencer still open.
        Then([&] { window.reset(); });
        Click(FindControl(FrontWindow(), u"StepSequencer"));
    });
    RightClick(editor, At(20, 20));
    EXPECT_FALSE(window);
    // The curve belongs to the fixture and not to the window, so it can still be read.
    EXPECT_EQ(Points(), "0,100 200,100");
}

TEST_F(EnvelopeMenu, ShowsAllOfEveryControl) {
    YAxisRendererFrequencyLog frequencies(std::log10(20.0), std::log10(20000.0));
    YAxisRendererVolumedBValues gains;
    gains.BuildMarks(-24, 24, 6, true);
    editor.xAxis.renderer = &frequencies;
    editor.yAxis.renderer = &gains;
    graph.baseValue = 100;
    ShowCurve({{.x = 40, .y = 170, .c = 0.4, .smoothX1 = 0.6},
               {.x = 100, .y = 40, .flags = Selected, .c = 0.25, .type = YEnvelope::PointType::Sines},
               {160, 130, Locked}});
    ShowPlot({500, 300});
    // In a plot of 500 by 300 pixels the point 40,170 lies at 40 / 200 * 500 = 100 and 170 / 200 *
    // 300 = 255. The button stays down for the screenshot, so that it shows a point being dragged.
    Press(editor, At(100, 254));
    Screenshot(*window, u"envelope-points");
    Release();

    const std::function<void(YControl&)> expectWhole = [&](YControl& control) {
        // A control cut off by its parent has a visible part smaller than itself, at whatever
        // depth it lies.
        EXPECT_EQ(control.GetVisibleRect().Size(), control.GetSize()) << control.GetId().ToUTF8();
        for (YControl* child : control.GetChildren()) expectWhole(*child);
    };
    curve.DeselectAllPoints();
    InMenuAt(At(20, 20), [&] {
        Screenshot(*menu, u"envelope-menu");
        expectWhole(*menu);
    });
}

}  // namespace
}  // namespace ondrima
