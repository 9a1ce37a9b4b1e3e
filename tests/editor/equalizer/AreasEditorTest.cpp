/*
 * Works the window of frequency areas with clicks, drags and typing, and checks the equalizer's
 * areas and the pixels painted behind its curve. Choose picks an item from the Areas menu; Edit
 * builds on it to open the window, run a test's steps there and confirm. Both queue what is to
 * happen in the next window before the click that opens it. The areas belong to the equalizer and
 * are shared with the fixture, so tests can also change them underneath the open window. Random
 * events, loaded states and the closing of the editor are tried as well.
 */
#include "editor/colour/YColorButton.h"
#include "editor/equalizer/YAreasEditor.h"
#include "editor/equalizer/YAreasList.h"
#include "gui/inputs/YEdit.h"
#include "gui/lists/YMenu.h"
#include "support/editor/EditorTest.h"

namespace ondrima {
namespace {

using Item = FrequencyAreas::Item;

// Starts each test with three areas and a preset of the same three. The last area has row 40,
// above the 16 at which the Row field stops.
class AreasEditor : public EditorTest {
protected:
    AreasEditor() {
        // The limits are decimal logarithms of the frequency: 1.5 to 2.3 is about 32 to 200 Hz.
        areas.items = {
            {.name = u"Bass", .minimum = 1.5, .maximum = 2.3},
            {.name = u"Voice", .minimum = 2.2, .maximum = 3.5, .color = YColor::FromRgb(0, 160, 0, 100), .row = 1},
            {.name = u"VOICE", .minimum = 3.6, .maximum = 9, .color = YColor::FromRgb(0, 0, 255, 100), .row = 40}};
        // This temporary window serves only to store the areas as a preset, which the menu then
        // offers as its item 0. The callback returns the name it is offered.
        YAreasEditor(nullptr, u"YEqualizerAreasEditor", areas)
            .GetPresets()
            .AddCurrentAsPreset([](const YString&, const YString& name) { return name; });
    }

    /// Clicks "Areas", and that item of its menu, counted from the end if it is negative.
    void Choose(int item, std::function<void()> inWindow = {}) {
        // Queued before the click on "Areas" below, so that it runs once the menu is the front
        // window. The steps for the window behind the item are queued in the same way, before the
        // item is clicked.
        Then([this, item, inWindow] {
            auto& menu = dynamic_cast<YMenu&>(FrontWindow());
            Screenshot(menu, u"areas-menu");
            if (inWindow) Then(inWindow);
            // In a menu of five items, -2 gives index 3. Presets are listed from the top, so
            // counting from the end finds the other items however many presets there are.
            Click(menu, menu.GetItemRect(item < 0 ? menu.GetItemCount() + item : item).Center());
        });
        Click(Find(u"Areas"));
    }

    /// Runs `steps` in the window, and confirms it.
    void Edit(const std::function<void()>& steps) {
        bool finished = false;  // The event dispatch would swallow what a step throws.
        Choose(-2, [&] {
            window = &dynamic_cast<YAreasEditor&>(FrontWindow());
            steps();
            finished = true;
            // The steps may end with the editor destroyed, so OK is clicked only while the window
            // is still running.
            if (window->IsModalRunning()) Click(In(u"okbutton"));
        });
        EXPECT_TRUE(finished);
    }

    template <class Control = YControl>
    Control& In(const YString& id) {
        return FindControl<Control>(*window, id);
    }
    YAreasList& List() { return In<YAreasList>(u"ListBox"); }
    void Select(int row) { Click(List(), List().GetItemRect(row).Center()); }
    // Hands over the text in one piece, then lets pending updates run before the caller looks at
    // the result.
    void Enter(const YString& id, const YString& text) {
        In<YControlValue>(id).ApplyValueText(text);
        Settle();
    }

    // A space follows each name, the last one too, which is why the expected strings end in one.
    // Without areas the result is empty.
    YString Names() const {
        YString names;
        for (const Item& item : areas.items) names += item.name + u" ";
        return names;
    }

    FrequencyAreas& areas = equalizer.GetAreas();
    // Set by Edit for each window it opens, and meant only for the steps passed to Edit.
    YAreasEditor* window = nullptr;
};

TEST_F(AreasEditor, ShowsTheSelectedAreaWithoutLimitingItAndEditsOnlyThatOne) {
    std::vector<Item> expected = areas.items;
    Edit([&] {
        Select(1);
        Select(2);
        EXPECT_EQ(In<YEdit>(u"Name").GetText(), u"VOICE");
        EXPECT_EQ(In<YColorButton>(u"Color").GetSwatchColor(), expected[2].color);
        // Selecting an area fills the fields, and that must not write limited values back: row 40
        // has to survive being shown.
        EXPECT_EQ(areas.items, expected);

        Enter(u"Row", u"2");
        Select(1);
        Screenshot(*window, u"areas-editor");
        Screenshot(Editor(), u"areas");
        Enter(u"Min", u"1000");
        Enter(u"Max", u"10000");
        Enter(u"Row", u"17");
        Enter(u"Height", u"0");
    });
    // Frequencies are entered in hertz and stored as logarithms, 1000 as 3 and 10000 as 4. Row 17
    // is held at 16, and a height of 0 leaves the height as it was.
    expected[2].row = 2;
    expected[1].minimum = 3, expected[1].maximum = 4, expected[1].row = 16;
    EXPECT_EQ(areas.items, expected);
}

TEST_F(AreasEditor, AddsAnAreaReadyToBeNamedAndDeletesDownToNone) {
    Edit([&] {
        Click(CaptionButton(u"Add", &List()));
        EXPECT_EQ(Names(), u"Bass Voice VOICE Undefined ");
        // The keys go straight into the new area's name and replace "Undefined", with no click on
        // the field.
        Type(u"Air");
        // Row 1 is Voice. After its deletion the selection stays at index 1, where VOICE has moved
        // up.
        Select(1);
        Click(CaptionButton(u"Delete", &List()));
        EXPECT_EQ(Names(), u"Bass VOICE Air ");
        EXPECT_EQ(In<YEdit>(u"Name").GetText(), u"VOICE");

        // Three areas are left for four clicks, so the last click meets an empty list and must do
        // nothing.
        for (int click = 0; click < 4; ++click) Click(CaptionButton(u"Delete", &List()));
        EXPECT_EQ(Names(), u"");
        EXPECT_FALSE(In(u"Properties").IsEnabled());
        Screenshot(*window, u"areas-editor-empty");
        Click(CaptionButton(u"Add", &List()));
        Type(u"First");
        EXPECT_EQ(Names(), u"First ");
    });
}

TEST_F(AreasEditor, SwitchingReorderingAndTheGlobalSettingsShowBehindTheCurveAtOnce) {
    areas.items.pop_back();
    // 60 Hz lies within Bass. The upper point shows plain background until FromTop moves the rows
    // to the other end of the plot.
    const YPoint inBass = GraphPoint(60, -0.4), aboveBass = GraphPoint(60, 0.6);
    const YColor clear = PixelAt(Graph(), aboveBass);
    Edit([&] {
        Click(In(u"FromTop"));
        EXPECT_NE(PixelAt(Graph(), aboveBass), clear);
        Click(List(), List().GetCheckBoxRect(0).Center());
        EXPECT_FALSE(areas.items[0].IsEnabled());
        EXPECT_EQ(PixelAt(Graph(), aboveBass), clear);

        Drag(List(), List().GetItemRect(0).Center(), List().GetItemRect(1).Center());
        EXPECT_EQ(Names(), u"Voice Bass ");
        Drag(List(), List().GetItemRect(1).Center(), List().GetItemRect(0).Center());
        EXPECT_EQ(Names(), u"Bass Voice ");
        // 100 is more than a row may have and ends as 64.
        Enter(u"RowHeight", u"100");
        EXPECT_EQ(areas.rowHeight, 64);
    });

    // The next window brings nothing of the last one back.
    areas.items[0].checkState = 1;
    areas.fromTop = 0;
    areas.rowHeight = 30;
    const std::vector<Item> before = areas.items;
    Edit([] {});
    EXPECT_EQ(areas.items, before);
    EXPECT_EQ(areas.fromTop, 0);
    EXPECT_EQ(areas.rowHeight, 30);
    EXPECT_NE(PixelAt(Graph(), inBass), clear);
}

TEST_F(AreasEditor, AHostMayReplaceTheAreasOrCloseTheEditorUnderTheWindow) {
    const YXmlItem three = SaveState();
    Edit([&] {
        Select(2);
        areas.items = std::vector<Item>();  // As another thread would, before the window learns of it.
        // The list still has the third row selected although its area is gone. Neither the field
        // nor the check box may fail or bring an area back.
        Enter(u"Min", u"1000");
        Click(List(), List().GetCheckBoxRect(2).Center());
        EXPECT_EQ(Names(), u"");

        LoadState(three);
        Settle();
        // Which row is selected after loading is left open, but the Name field must agree with it.
        EXPECT_EQ(In<YEdit>(u"Name").GetText(), List().GetItemText(List().GetSelectedIndex()));
        EXPECT_TRUE(In(u"Properties").IsEnabled());
        plugin.DestroyEditor();
    });
}

TEST_F(AreasEditor, APresetFromTheMenuReplacesTheAreasWithoutOpeningTheWindow) {
    const std::vector<Item> stored = areas.items;
    areas.items.clear();
    // The areas were changed directly, so the graph has to be told to repaint before its empty
    // background is sampled.
    Graph().Invalidate();
    const YColor clear = PixelAt(Graph(), GraphPoint(60, -0.98));

    Choose(0);
    EXPECT_EQ(areas.items, stored);
    EXPECT_NE(PixelAt(Graph(), GraphPoint(60, -0.98)), clear);
}

TEST_F(AreasEditor, OpenedFromItsMenuItTakesRandomUseAndClosesByEscape) {
    for (const std::uint32_t seed : {0, 1, 2}) {
        std::optional<YModalValue> escaped;
        Choose(-2, [&] {
            // Random use may close the dialog, so it is held by a reference that can be tested for
            // this. `escaped` then stays empty.
            const ControlRef dialog(&FrontWindow());
            ASSERT_EQ(dialog->GetId(), u"YEqualizerAreasEditor");
            if (seed > 0) FeedRandomEvents(seed, 150);
            if (!dialog || dialog->GetModalResult() != YModalValue::None) return;
            dialog->SetFocus();  // The user may have switched away.
            HitKey(YKey::Escape);
            escaped = dialog->GetModalResult();
        });
        EXPECT_EQ(&FrontWindow(), &Editor().GetWindow());
        // Seed 0 sends no random events, so there Escape must have been reached. For the other
        // seeds an empty result means that the dialog had closed before.
        if (escaped || seed == 0) {
            EXPECT_EQ(escaped, YModalValue::Cancel) << seed;
        }
    }
}

TEST_F(AreasEditor, SurvivesRandomUse) {
    // From here on the window works on the areas with no editor behind it. Changes made under one
    // seed carry over to the next.
    plugin.DestroyEditor();
    for (const std::uint32_t seed : {1, 2, 3}) {
        YAreasEditor alone(nullptr, u"Areas", areas);
        ShowWindow(alone);
        FeedRandomEvents(seed, 100);
    }
}

}  // namespace
}  // namespace ondrima
