/*
 * Drives a colour editor, the buttons that open it, a colour scale editor and the scale's gradient
 * painter through simulated clicks, keys and slider moves, then compares the linked value, the
 * painted pixels and the number of notifications. The fixtures own both the edited value and the
 * host window, and the controls write through a pointer to that value. Where a button opens an
 * editor, the steps to run inside it are queued with Then before the click, and the checks after
 * the click see the final outcome.
 */
#include <set>

#include "base/text/YXmlItem.h"
#include "editor/colour/YColorEditor.h"
#include "editor/colour/YColorEditorField.h"
#include "editor/colour/YColorScaleEditor.h"
#include "editor/colour/YColorSelectButton.h"
#include "editor/presets/PresetButtons.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/graphics/YDrawerToYBitmap.h"
#include "gui/inputs/YEdit.h"
#include "gui/inputs/YTracker.h"
#include "gui/styles/YTexturedStyle.h"
#include "gui/window/Clipboard.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

constexpr YColor kRed = YColor::FromRgb(255, 0, 0);
constexpr YColor kBlue = YColor::FromRgb(0, 0, 255);

class ColorEditor : public GuiTestWith<YTexturedStyle> {
protected:
    ColorEditor() {
        editor.SetCaption(u"Colour");
        window.SetClientControl(&editor);
        editor.OnNotify.Connect(&window, [this] { ++notifications; });
        ShowWindow(window);
    }

    // Reads the number through the slider's displayed text, so the tests see the value as a user
    // would.
    auto Slider(const YString& id) { return FindControl<YTracker>(editor, id).GetValue()->ToText().ToInteger(); }
    // Buttons are addressed by position: the clipboard test relies on 0 copying and 1 pasting.
    void ClickCaptionButton(int index) { editor.GetAddedCaptionButtons()[index]->Click(editor, false); }

    // Declaration order matters here: the editor takes the window and the address of this colour,
    // and the field reference is looked up inside the finished editor.
    YColor linked{};
    int notifications = 0;
    YWindow window{u"Host"};
    YColorEditor editor{&window, u"Editor", &linked};
    YColorEditorField& field = FindControl<YColorEditorField>(editor, u"field");
};

TEST_F(ColorEditor, TakesATypedColourWithoutAnnouncingIt) {
    auto& hex = FindControl<YEdit>(editor, u"hex");
    // Eight digits are red, green, blue and alpha. Six digits get alpha FF, and text that is no
    // number ends as opaque black. The first entry spells out its pair type because the braced
    // entries after it give the compiler nothing to deduce from.
    for (const auto& [typed, shown] :
         {std::pair{u"00FF0080", u"00FF0080"}, {u"00ff7f", u"00FF7FFF"}, {u"zz", u"000000FF"}}) {
        hex.SetFocus();
        hex.SelectAll();
        Type(typed);
        HitKey(YKey::Enter);
        EXPECT_EQ(FormatColorHex(linked), shown);
        EXPECT_EQ(hex.GetText(), shown);
    }
    EXPECT_EQ(notifications, 0);
}

TEST_F(ColorEditor, BlackAndGreyKeepTheComponentsThatTheyLeaveOpen) {
    editor.SetColor(kBlue);
    editor.SetColor(YColor::FromRgb(0, 0, 0));
    // Hue runs from 0 to 255 instead of in degrees, so blue's 240 degrees become 170. Black fixes
    // only the value at 0, so hue and saturation stay as blue left them.
    EXPECT_EQ(field.GetComponents(), (Hsv{170, 255, 0}));
    editor.SetColor(YColor::FromRgb(90, 90, 90));
    // Grey fixes saturation at 0 and value at 90 but has no hue of its own, so 170 survives a
    // second step.
    EXPECT_EQ(field.GetComponents(), (Hsv{170, 0, 90}));
    EXPECT_EQ(Slider(u"Hue"), 170);
    EXPECT_EQ(Slider(u"Green"), 90);
}

TEST_F(ColorEditor, TheFieldSetsTheComponentsOfItsModeAndKeepsTheAlpha) {
    struct Case {
        const char16_t* box;
        Hsv afterPlane, afterBar;
    };
    // The chosen box decides which component the bar sets, and the plane sets the other two. Rows
    // count down from 255, so y 100 gives 155 and y 200 gives 55. In saturation mode the plane
    // click therefore sets hue and value, and the bar then changes saturation alone.
    for (const Case& mode :
         {Case{u"Saturationlabel", {255, 255, 155}, {255, 55, 155}},
          Case{u"Valuelabel", {255, 155, 255}, {255, 155, 55}}, Case{u"Huelabel", {0, 255, 155}, {55, 255, 155}}}) {
        editor.SetColor(kRed.WithAlpha(77));
        Click(FindControl(editor, mode.box));
        // Column 260 lies past the plane's last value but still counts as the plane, so it is
        // clamped to 255. Column 264 below already belongs to the bar.
        Click(field, YPoint{260, 100});
        EXPECT_EQ(field.GetComponents(), mode.afterPlane);
        Click(field, YPoint{264, 200});
        EXPECT_EQ(field.GetComponents(), mode.afterBar);
        EXPECT_EQ(linked, field.GetPickedColor().WithAlpha(77));
    }
    // The loop ends in hue mode, so these pixels come from the hue bar, which shows pure hues
    // although the current value is only 155. Its top row is hue 255, just short of a full turn,
    // which leaves a trace of blue.
    EXPECT_EQ(PixelAt(field, {280, 255}), kRed);
    EXPECT_EQ(PixelAt(field, {280, 0}), YColor::FromRgb(255, 0, 5));

    // The drag ends outside the field at the top left and is clamped to saturation 0 and value
    // 255, which is white. Alpha 77 is still kept.
    Drag(field, {100, 100}, {-20, -20});
    EXPECT_EQ(linked, YColor::FromRgb(255, 255, 255, 77));
}

TEST_F(ColorEditor, SlidersMoveEachOther) {
    editor.SetColor(kRed);
    FindControl<YTracker>(editor, u"Green").SetValue01(1);
    Settle();
    // Full red plus full green is yellow, at 60 of 360 degrees, which is 42 on this scale.
    EXPECT_EQ(Slider(u"Hue"), 42);
    FindControl<YTracker>(editor, u"Saturation").SetValue01(0);
    Settle();
    EXPECT_EQ(linked, YColor::FromRgb(255, 255, 255));
    // One notification for each slider move; SetColor adds none.
    EXPECT_EQ(notifications, 2);
}

TEST_F(ColorEditor, TravelsThroughTheClipboardAndPresets) {
    const YColor color = YColor::FromRgb(0x12, 0x34, 0x56, 0x78);
    editor.SetColor(color);
    ClickCaptionButton(1);
    EXPECT_EQ(linked, color) << "There was nothing to paste.";

    ClickCaptionButton(0);
    YXmlItem copied;
    port.GetClipboard().LoadXmlFromClipboard(u"TavrinkoColor", copied);
    EXPECT_EQ(copied.GetName(), u"YColor");
    EXPECT_EQ(copied.GetText(), u"12345678");
    editor.presets.AddCurrentAsPreset({});

    editor.SetColor(kRed);
    ClickCaptionButton(1);
    EXPECT_EQ(linked, color);
    editor.SetColor(kRed);
    editor.presets.LoadPresetByIndex(0);
    Settle();
    EXPECT_EQ(linked, color);
    // Two matches the paste that brought a colour and the preset load; the SetColor calls in
    // between do not count.
    EXPECT_EQ(notifications, 2);
}

using ColorEditorAtEverySize = GuiTestWith<YTexturedStyle>;

TEST_F(ColorEditorAtEverySize, KeepsItsValueBarsNoShorterThanAtSize1) {
    // A slider's bar is what the box of its value leaves of it. The box grows with the text, and the field stays.
    const auto barsAt = [&](double size) {
        SetStyleSize(size);
        YColorEditor editor(nullptr, u"Editor");
        editor.CreateOkCancelButtons();
        editor.SetControlType(YControlType::Window);
        ShowWindow(editor);
        std::set<int> bars;
        for (const char16_t* name : {u"Red", u"Green", u"Blue", u"Alpha", u"Hue", u"Saturation", u"Value"}) {
            const auto& slider = FindControl<YTracker>(editor, name);
            // The set keeps distinct lengths in ascending order, so one entry means that all the
            // bars match, and the first entry is the shortest.
            bars.insert(style.GetTrackerValueButtonRect(slider).left - 1);
        }
        EXPECT_EQ(FindControl(editor, u"field").GetSize().width, 312) << size;
        return bars;
    };
    const std::set<int> atSize1 = barsAt(1);
    ASSERT_EQ(atSize1.size(), 1u) << "The sliders share a column.";
    for (const double size : {0.8, 0.9, 1.1, 1.3, 1.6, 2.0}) {
        const int bar = *barsAt(size).begin();
        EXPECT_GE(bar, *atSize1.begin()) << size;
        // The frame round a slider keeps its width at every size, so its bar grows a little less than the text.
        EXPECT_GE(bar, 0.9 * *atSize1.begin() * std::max(size, 1.0)) << size;
    }
}

class ColorButtons : public GuiTestWith<YTexturedStyle> {
protected:
    // The cast to a reference throws if another window is in front, so a wrong window cannot be
    // mistaken for the editor.
    YColorEditor& OpenEditor() { return dynamic_cast<YColorEditor&>(FrontWindow()); }
    // Finds the swatch by its position, as the second control of the second layout, so rearranging
    // the editor's layouts changes what is clicked.
    void ClickRedSwatch() { Click(*OpenEditor().GetLayouts()[1]->GetControls()[1]); }

    YColor color = kBlue;
    YValueToColor scale{{YColor{}, kBlue, kRed.WithAlpha(128), kBlue, kBlue}};
    YWindow window{u"Host"};
};

TEST_F(ColorButtons, FollowTheEditorLiveAndKeepOnlyWhatIsConfirmed) {
    auto& button = window.AddLayout<YLayoutTop>().Add<YColorSelectButton>(u"Grid", &color);
    std::vector<YColor> announced;
    button.OnNotify.Connect(&window, [&] { announced.push_back(color); });
    ShowWindow(window);

    Then([&] {
        Screenshot(FrontWindow(), u"colour-editor");
        ClickRedSwatch();
        HitKey(YKey::Escape);
    });
    Click(button);
    // Picking red is written and announced at once, and Escape then announces the return to blue.
    EXPECT_EQ(announced, (std::vector{kRed, kBlue}));

    // The window remembers red from its last run.
    Then([&] { Click(FindControl(FrontWindow(), u"buttonok")); });
    Click(button);
    // Confirming without a pick must keep the button's own colour, not the remembered one.
    EXPECT_EQ(color, kBlue);

    Then([&] {
        ClickRedSwatch();
        Click(FindControl(FrontWindow(), u"buttonok"));
    });
    Click(button);
    EXPECT_EQ(color, kRed);
}

TEST_F(ColorButtons, MayBeDeletedWhileTheEditorRuns) {
    auto& button = window.AddLayout<YLayoutTop>().Add<YColorSelectButton>(u"Grid", &color);
    ShowWindow(window);
    Then([&] {
        button.Delete();
        ClickRedSwatch();
        Click(FindControl(FrontWindow(), u"buttonok"));
    });
    Click(button);
    // Red was confirmed, but the button that would take it is gone, so the colour stays blue.
    EXPECT_EQ(color, kBlue);
}

TEST_F(ColorButtons, ReadAndSaveTheirColourAndShowItOpaque) {
    auto& button = window.AddLayout<YLayoutTop>().Add<YColorButton>(u"Grid");
    button.LoadXml(ParseXmlText(R"(<b color="00FF00"/>)"));
    YXmlItem state;
    EXPECT_TRUE(button.SaveXmlState(state));
    EXPECT_EQ(state.GetAttributeDefault(u"color"), u"00FF00FF");

    ShowWindow(window);
    const YPoint middle = button.GetContentRect().TopLeft() + YPoint{8, 8};
    const YColor opaque = PixelAt(button, middle);
    button.LoadXmlState(ParseXmlText(R"(<b color="00FF0010"/>)"));
    // Proves that the new alpha was loaded, without which the equal pixels below would mean
    // nothing.
    EXPECT_EQ(button.GetSwatchColor().a, 0x10);
    EXPECT_EQ(PixelAt(button, middle), opaque);
}

TEST_F(ColorButtons, EditTheStopsOfAScaleAndItsPresets) {
    auto& editor = window.Add<YColorScaleEditor>(u"Colors", &scale);
    window.SetClientControl(&editor);
    CreatePresetButtons(editor.presets, window);
    int notifications = 0;
    editor.OnNotify.Connect(&window, [&] { ++notifications; });
    ShowWindow(window);
    Screenshot(window, u"colour-scale");
    const YValueToColor before = scale;
    editor.presets.AddCurrentAsPreset({});

    Then([&] {
        ClickRedSwatch();
        Click(FindControl(FrontWindow(), u"buttonok"));
    });
    Click(FindControl(editor, u"3"));
    EXPECT_EQ(scale.stops[3], kRed);

    // Forgets whatever the stop edit announced, so that the count below covers the preset load
    // alone: one notification for the scale, not one for each of its five stops.
    notifications = 0;
    editor.presets.LoadPresetByIndex(0);
    Settle();
    EXPECT_EQ(scale, before);
    EXPECT_EQ(notifications, 1);
    EXPECT_FALSE(window.Add<YColorScaleEditor>(u"Unbound", nullptr).presets.StoreToCurrentPreset());
}

TEST_F(ColorButtons, AScalesPreviewIsOpaqueWhereThePresetNamesNoStop) {
    auto& editor = window.Add<YColorScaleEditor>(u"Colors", &scale);
    const YContentDataRef content = editor.GetPresetContent(ParseXmlText(R"(<p Color0="00000000"/>)"), window);
    const YBitmap& picture = *std::get<const YBitmap*>(content->image);
    // Neither blue nor red contains green, so a strong green channel can only come from a dot
    // behind the gradient, and a green near 0 means that the dot is covered.
    EXPECT_GT(picture.ColorAt(1, 1).g, 240) << "A dot shows through the stop that is named.";
    const YColor overLastDot = picture.ColorAt(199, 1);
    EXPECT_NEAR(overLastDot.r, 127, 3);
    EXPECT_NEAR(overLastDot.g, 0, 3);
}

TEST(ColorScaleGradient, LiesOverDotsAndIsPlacedByTheRange) {
    const YValueToColor scale{{YColor{}, YColor{}, kBlue, kBlue, kRed}};
    YBitmap picture({100, 4});
    YDrawerToYBitmap drawer(picture);
    PaintColorScaleGradient(drawer, &scale, {0, 0, 99, 3}, {4, 0, 95, 3});

    // Column 3 is just left of the range, which starts at 4, and stays unpainted. At column 5 the
    // scale is still transparent, so row 1 shows a dot and row 2 the gap beside it.
    EXPECT_EQ(picture.At(3, 1), YColor{});
    EXPECT_NEAR(picture.At(5, 1).g, 255, 1);
    EXPECT_EQ(picture.At(5, 2).g, 0);
    EXPECT_NEAR(picture.At(40, 2).b, 254, 2);
    EXPECT_NEAR(picture.At(80, 2).r, 254, 2);
}

}  // namespace
}  // namespace ondrima
