/*
 * Checks the envelope editor as a modal window and as a control within another window. Both work
 * on the caller's envelope in place, so the tests watch `curve` while the editor is open and again
 * after it has closed or been given another envelope. Presets and the small preview are tested
 * against the range of the curve, which here goes down to -1.
 */
#include "editor/curve/YEnvelopeEditor.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "support/gui/GuiTest.h"
#include "support/gui/Pictures.h"

namespace ondrima {
namespace {

// Is an event target itself, so that tests can connect their change counters to a window with
// `this`.
class EnvelopeEditor : public GuiTest, public YEventTarget {
protected:
    EnvelopeEditor() {
        curve.minY = -1;
        curve.AddFlatLine(-1, 1);
    }

    YEnvelope curve;
};

TEST_F(EnvelopeEditor, EditsInPlaceAndUndoesAllOnCancelOrEscape) {
    // Escape presses Cancel; the last press of the key, after OK, undoes nothing that OK kept.
    for (const auto& [button, points] :
         {std::pair{u"cancelbutton", 2u}, {u"escape", 2u}, {u"okbutton", 3u}, {u"cancelbutton", 3u}, {u"escape", 3u}}) {
        // Set before the window is made, so that 0 is the value a cancelled round has to bring
        // back. The points carry over: the third round keeps its new one, and the last two start
        // with 3.
        curve.drawingMode = 0;
        YEnvelopeEditor window(u"Shape", u"Shape", curve);
        int changes = 0;
        window.OnNotify.Connect(this, [&] { ++changes; });
        const std::size_t before = curve.points.size();
        // Queued first, because ShowModal returns only after the window has been closed.
        Then([&, button = button] {
            YGraphEditor& editor = window.view.editor;
            // The distance from the right edge grows with the number of points, 60 for two and 90
            // for three. A fixed place would hit the point that OK kept, and a double click there
            // deletes it.
            DoubleClick(editor, editor.GetPlotArea().BottomRight() - YPoint{30 * static_cast<int>(before), 20});
            EXPECT_EQ(curve.points.size(), before + 1);
            EXPECT_GT(changes, 0);
            // Changed behind the editor's back, to show that cancelling restores the whole
            // envelope and not just its points.
            curve.drawingMode = 1;
            if (button == std::u16string_view(u"escape"))
                HitKey(YKey::Escape);
            else
                Click(FindControl(window, button));
        });
        const bool confirmed = window.ShowModal() == YModalValue::Ok;
        EXPECT_EQ(curve.points.size(), points);
        EXPECT_EQ(curve.drawingMode, confirmed);
    }
}

TEST_F(EnvelopeEditor, IsDisabledWithoutAnEnvelopeAndLabelsTheOneItGets) {
    YWindow window(u"Host");
    auto& control = window.Add<YEnvelopeEditorControl>(u"Curve", nullptr);
    EXPECT_FALSE(control.IsEnabled());
    // The count rises from 6 to 11 below, which shows that the labels are rebuilt for the range of
    // the new envelope.
    EXPECT_EQ(control.view.yLabels.GetMarks().size(), 6u);
    control.SetEnvelope(&curve);
    EXPECT_TRUE(control.IsEnabled());
    EXPECT_EQ(control.view.yLabels.GetMarks().size(), 11u);
}

TEST_F(EnvelopeEditor, WithoutAnEnvelopeItEditsAnEmptyOneOfItsOwnAndPassesTheFocusOn) {
    YWindow window(u"Host");
    auto& control = window.Add<YEnvelopeEditorControl>(u"Curve", &curve);
    auto& next = window.Add<YEnvelopeEditorControl>(u"Next", &curve);
    ShowWindow(window);
    control.view.editor.SetFocus();
    ASSERT_TRUE(control.HasFocus());
    // The second pass removes an envelope that is already gone, which must leave the same state
    // and again hand on the focus.
    for (int time = 0; time < 2; ++time) {
        control.SetEnvelope(nullptr);
        EXPECT_FALSE(control.IsEnabled());
        EXPECT_TRUE(next.HasFocus());
        EXPECT_EQ(control.view.graph.WithEnvelope([](const YEnvelope& own) { return own; }), YEnvelope());
    }
    EXPECT_EQ(curve.points.size(), 2u);
}

TEST_F(EnvelopeEditor, ListsOnlyThePresetsOfItsOwnRanges) {
    YEnvelope unipolar;
    const YEnvelope original = curve;
    YEnvelopeEditor window(u"Shape", {}, curve), other(u"Other", {}, unipolar);
    EnvelopePresets& presets = window.view.presets;
    YXmlItem preset(u"preset");
    presets.SavePreset(preset);
    EXPECT_EQ(preset.GetAttributeDefault(u"miny"), u"-1");
    EXPECT_TRUE(presets.GetPresetContent(preset, window));
    EXPECT_FALSE(other.view.presets.GetPresetContent(preset, other));

    YXmlItem rangeless = preset;
    for (const char16_t* range : {u"minx", u"maxx", u"miny", u"maxy"}) rangeless.RemoveAttribute(range);
    EXPECT_TRUE(presets.GetPresetContent(rangeless, window));
    unipolar.maxY = 1 + 1e-7;  // Not the range that "1.000000" stands for.
    YEnvelopeEditor finer(u"Finer", {}, unipolar);
    EXPECT_FALSE(finer.view.presets.GetPresetContent(rangeless, finer));

    int changes = 0;
    window.OnNotify.Connect(this, [&] { ++changes; });
    // With the points gone, equality with the original can only come from the preset. The whole
    // load counts as one change.
    curve.points.clear();
    presets.manager.LoadPresetItem(preset);
    Settle();
    EXPECT_EQ(curve, original);
    EXPECT_EQ(changes, 1);
}

TEST_F(EnvelopeEditor, APreviewLeavesItsMarginsFreeAndAnEmptyRangeBlank) {
    const auto inkOf = [&] {
        YBitmap picture({72, 72});
        YDrawerUsingStyle drawer(picture, style, {});
        DrawCurveIntoGraph(curve, drawer, YColorOp::Overlay);
        // A fully transparent pixel may still hold colour values, which would count as ink, so all
        // of them are made equal to the empty colour.
        for (YColor& pixel : picture.Pixels()) pixel = pixel.a ? pixel : YColor{};
        return InkBounds(picture);
    };
    const YRect ink = inkOf();
    EXPECT_TRUE(YRect({1, 0, 70, 70}).Contains(ink) && ink.Contains(YRect{2, 2, 69, 69}));
    // Height zero gives no scale to draw by, so nothing at all may be painted.
    curve.maxY = curve.minY;
    EXPECT_TRUE(inkOf().IsEmpty());
}

}  // namespace
}  // namespace ondrima
