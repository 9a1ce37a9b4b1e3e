/*
 * Works the signal generator's editor as a user would, by clicks, wheel, keys and typed values,
 * and checks what reaches the generator, the host and the screen. The fixture's plug-in owns the
 * generator, which the editor changes in place, while TakeSent tells which parameters were sent.
 * Automation runs the other way and shows in the controls after a played cycle and
 * UpdatePendingEditors. A test that writes the generator's fields directly recomputes, redraws or
 * reopens the editor where its result depends on that.
 */
#include "OscillatorTest.h"
#include "base/core/Random.h"
#include "gui/controls/YLayoutGrid.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/lists/YMenu.h"
#include "support/common/Throws.h"
#include "support/common/XmlText.h"
#include "support/gui/Pictures.h"

namespace ondrima {
namespace {

using SignalEditor = OscillatorTest;

TEST_F(SignalEditor, IsAutomatedEditedByClicksAndRestoredFromTheState) {
    // Parameter 0 spans 15 shape positions, so 2.5 / 15 lands halfway between two neighbours and
    // the text names both at 50%.
    plugin.SetParameter(0, 2.5 / 15, false);
    plugin.PlayCycle();  // The ramp.
    plugin.UpdatePendingEditors();
    EXPECT_EQ(Find<YControlValue>(u"Shape").GetContent()->text, u"50% Sine power 8, 50% Sine power 4");
    const YSignalGenerator::Table automated = generator.GetTable();

    Click(Find(u"Smoothness"));
    EXPECT_GT(generator.smoothness, 0.2);
    EXPECT_EQ(TakeSent(), (Indexes{0, 1, 2, 3}));
    TurnWheel(Find(u"Viewer"), 20);
    EXPECT_NEAR(generator.operations.phase, 0.2, 1e-9);
    EXPECT_EQ(TakeSent(), (Indexes{operations}));
    EXPECT_NE(generator.GetTable(), automated);
    ExpectNothingClipped(u"generator-shape");

    plugin.PlayCycle();  // Edits are ramped too.
    // The first cycle still glides from the old sound, so the second is the one to compare.
    const std::vector<float> edited = plugin.PlayCycle();
    EXPECT_LT(LargestDifference(edited, generator.GetCycle()), 1e-6);
    YXmlItem state(u"settings");
    ASSERT_TRUE(plugin.Store(YXmlStore::Saving(state)));
    // Moves the running plug-in away from the stored state, so that loading has something to undo
    // there too.
    ShowHarmonics();
    Oscillator restored;
    for (Oscillator* target : {&restored, &plugin}) {
        ASSERT_TRUE(target->Store(YXmlStore::Loading(state)));
        EXPECT_LT(LargestDifference(target->PlayCycle(), edited), 1e-5);
    }
    editor->ShowChanges();
    EXPECT_TRUE(Find(u"Viewer").IsShown());
}

TEST_F(SignalEditor, TheViewerShiftsThePhaseWithoutLettingThePointerGo) {
    YControl& viewer = Find(u"Viewer");
    Press(viewer, YPoint{50, 50});
    // The pointer is put back to 50,50 after a move, so three moves to 90 add up to 3 * 40 = 120
    // pixels.
    for (int move = 0; move < 3; ++move) MoveTo(viewer, YPoint{90, 50});
    EXPECT_EQ(viewer.GetCursorPositionInControl(), (YPoint{50, 50}));
    Release();
    MoveTo(viewer, YPoint{10, 10});
    EXPECT_NEAR(generator.operations.phase, 120.0 / viewer.GetSize().width, 1e-9);
    // A wheel turn of 20 gave a phase of 0.2 above, so -200 would pass the lower end and stops at
    // -1.
    TurnWheel(viewer, -200);
    EXPECT_EQ(generator.operations.phase, -1);
    DoubleClick(viewer);
    EXPECT_EQ(generator.operations.phase, 0);
}

TEST_F(SignalEditor, TheViewerFillsFromTheZeroLineToTheCurve) {
    YControl& viewer = Find(u"Viewer");
    const YRect content = viewer.GetContentRect();
    const int zeroRow = (content.top + content.bottom) / 2;
    // With content from row 0 to 100, (100 - 9) / 2 gives 45 in whole pixels, and the row is 100 -
    // 5 - 2 * 45 = 5.
    const int top = content.bottom - 5 - 2 * ((content.bottom - content.top - 9) / 2);  // Where +1 is drawn.
    // The fields are set past the editor, so the table is computed before painting. The bitmap
    // starts empty, and the bounds hold just what the viewer drew.
    const auto inkOf = [&](const std::function<void()>& setUp) {
        setUp();
        generator.Compute();
        YBitmap picture = FilledBitmap(viewer.GetSize(), {});
        YDrawerUsingStyle drawer(picture, style, {});
        viewer.PaintText(drawer);
        return InkBounds(picture);
    };

    const YRect silence = inkOf([&] {
        generator.mode = SignalGeneratorMode::Harmonics;
        generator.harmonics.count = 0;
    });
    EXPECT_NEAR(silence.left, content.left + 5, 1);
    EXPECT_NEAR(silence.right, content.right - 5, 1);
    EXPECT_LE(silence.Height(), 3);
    EXPECT_TRUE(silence.Contains(YRect{silence.left, zeroRow, silence.right, zeroRow}));

    const YRect full = inkOf([&] {
        // The silent run left the harmonics mode on. Steps of 1 at full depth then hold the curve
        // at +1, so the ink spans from there to the zero row.
        generator.mode = SignalGeneratorMode::Normal;
        generator.steps.values.fill(1);
        generator.steps.depth = 1;
    });
    EXPECT_NEAR(full.top, top, 1);
    EXPECT_NEAR(full.bottom, zeroRow, 1);
    EXPECT_EQ(std::pair(full.left, full.right), std::pair(silence.left, silence.right));
}

TEST_F(SignalEditor, ItsMenuChoosesAShape) {
    RightClick(Find(u"Viewer"));
    HitKey(YKey::Escape);
    EXPECT_EQ(generator.shapePosition, kDefaultSignalShape);

    RightClick(Find(u"Viewer"));
    ExpectNothingClipped(u"generator-menu");
    auto& menu = Find<YMenu>(u"SignalTypeMenu");
    Click(menu, menu.GetItemRect(11).Center());
    EXPECT_LT(DistanceFromShape(11), 1e-6);
    EXPECT_EQ(Find<YControlValue>(u"Shape").GetContent()->text, u"Rectangle");
    // The control works in hundredths: 2.346 becomes 2.35.
    Find<YControlValue>(u"Shape").SetValue01(2.346 / 15);
    EXPECT_DOUBLE_EQ(generator.shapePosition, 2.35);
}

TEST_F(SignalEditor, ConvertsTheShapeIntoHarmonicsThatCanBeDrawn) {
    generator.shapePosition = 12;
    editor->Redraw();
    ClickButton(*editor, u"ModeNormal", 1);
    EXPECT_EQ(generator.mode, SignalGeneratorMode::Harmonics);
    EXPECT_FALSE(Find(u"Viewer").IsShown());
    ExpectNothingClipped(u"generator-harmonics");

    Enter(u"Count", u"4");
    EXPECT_EQ(Find<YGraphEditor>(u"Phases").xAxis.renderer->GetMarks().size(), 5u);
    const YSignalGenerator::Table converted = generator.GetTable();
    // With four harmonics, 0.6 * 4 = 2.4 hits magnitude 2 and 0.3 * 4 = 1.2 hits phase 1, counted
    // from 0.
    ClickInPlot(u"Magnitudes", 0.6, 1);
    ClickInPlot(u"Phases", 0.3, 1);
    EXPECT_EQ(std::pair(generator.harmonics.magnitudes[2], generator.harmonics.phases[1]), std::pair(1.0f, 1.0f));
    // Levels and phases alternate in the host's list: phase 1 is at 2 * 1 + 1 = 3 and magnitude 2
    // at 2 * 2 = 4.
    EXPECT_EQ(TakeSent(), (Indexes{harmonics + 3, harmonics + 4}));
    EXPECT_NE(generator.GetTable(), converted);

    ShowHarmonics();  // It is down already, and stays so.
    EXPECT_TRUE(Find(u"Phases").IsShown());
    ClickButton(*editor, u"ModeNormal", 0);
    EXPECT_LT(DistanceFromShape(12), 1e-6);
}

TEST_F(SignalEditor, RandomizesTheRecipeOnlySlightlyWithCtrl) {
    SetRandomState(1);  // Some full draws leave the sample's own harmonics, so the shape would stay.
    ShowHarmonics();
    const HarmonicsRecipe before = generator.recipe;
    // With Ctrl the seed stays and the slope moves by 0.1 at most. The tolerance adds a little for
    // rounding.
    port.PressKey(YKey::Ctrl);
    Click(Find(u"Random"));
    port.ReleaseKey(YKey::Ctrl);
    EXPECT_EQ(generator.recipe.seed, before.seed);
    EXPECT_NEAR(generator.recipe.slope, before.slope, 0.1001);
    EXPECT_EQ(TakeSent().size(), 10u);

    Click(Find(u"Random"));
    EXPECT_NE(generator.recipe.seed, before.seed);
    EXPECT_GT(DistanceFromShape(kDefaultSignalShape), 0.01);
}

TEST_F(SignalEditor, APresetReachesTheControlsAndSurvivesTheNextEdit) {
    generator.shapePosition = 1;
    generator.presets.AddCurrentAsPreset([](auto&&...) { return YString("Triangle"); });
    generator.shapePosition = 8;
    ShowHarmonics();
    ClickCaptionButton(*editor, u"presetnext");
    EXPECT_TRUE(Find(u"Viewer").IsShown());
    // Smoothness is sent together with the shape, so a Shape control that still held 8 would write
    // it back here.
    Enter(u"Smoothness", u"0");
    EXPECT_LT(DistanceFromShape(1), 1e-6);
}

TEST_F(SignalEditor, KeepsAGeneratorOfItsOwnInItsDocuments) {
    YWindow host(u"Host");
    auto& own = host.Add<YSignalGeneratorEditor>(u"Own", YSignalGeneratorHolder(generator));
    own.LoadXml(ParseXmlText(R"(<signalgeneratoreditor type="full SAW"/>)"));
    EXPECT_YEXCEPTION(own.LoadXml(ParseXmlText(R"(<e type="Sine "/>)")),
                      u"Invalid caption type identifier to parse (Sine ).");
    EXPECT_EQ(generator.shapePosition, kDefaultSignalShape);

    YXmlItem state(u"State");
    EXPECT_TRUE(own.SaveXmlState(state));
    own.LoadXml(ParseXmlText(R"(<e type="Noise"/>)"));
    own.LoadXmlState(state);
    // The refused "Sine " left the editor as it was, so the state still holds "full SAW", which is
    // shape 13.
    EXPECT_LT(LargestDifference(own.GetGenerator().GetCycle(), GetSignalShape(13)), 1e-6);

    // The generator dies before the controls that are bound to it, of which one has the focus.
    host.SetClientControl(&own);
    ShowWindow(host);
    Click(FindControl(own, u"Smoothness"));
    Click(FindControl(own, u"Advanced"));
}

TEST_F(SignalEditor, IsCompactWithValueButtonsAndOpensInTheGeneratorsMode) {
    Open(YValueControlKind::ValueButton);
    EXPECT_EQ(dynamic_cast<YLayoutGrid&>(*Find(u"Trackers").GetLastLayout()).GetColumnCount(), 5);
    ExpectNothingClipped(u"generator-compact");

    generator.mode = SignalGeneratorMode::Harmonics;
    generator.harmonics.count = 0;
    Open(YValueControlKind::Knob);
    // A count of 0 is below the editor's range, and opening raises it to 1.
    EXPECT_EQ(generator.harmonics.count, 1);
    Click(Find(u"Generator"));
    ExpectNothingClipped(u"generator-recipe-knobs");
}

TEST_F(SignalEditor, SurvivesRandomUse) {
    FeedRandomEvents(1, 300);
    // ASSERT stops at the first bad value instead of repeating the report for the rest of the
    // table.
    for (const float value : generator.GetTable()) ASSERT_TRUE(std::isfinite(value));
}

}  // namespace
}  // namespace ondrima
