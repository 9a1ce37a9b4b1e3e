// Every control in the default skin, at two sizes of the style. The pictures are for the eye, in "screenshots" beside
// the program; the tests hold what can be said without one.

#include <algorithm>
#include <deque>

#include "base/core/StringFormatter.h"
#include "base/values/DisplayKinds.h"
#include "base/values/YValueList.h"
#include "gui/controls/ButtonRow.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YButtonWithInfo.h"
#include "gui/controls/YCaptionButton.h"
#include "gui/controls/YCheckBox.h"
#include "gui/controls/YPanel.h"
#include "gui/controls/YProgressBar.h"
#include "gui/controls/YScrollBar.h"
#include "gui/controls/YSelector.h"
#include "gui/controls/YSplitter.h"
#include "gui/controls/YStatic.h"
#include "gui/controls/YZoomer.h"
#include "gui/graphics/ColorArithmetic.h"
#include "gui/inputs/YComboEdit.h"
#include "gui/inputs/YKeyboardControl.h"
#include "gui/inputs/YKnob.h"
#include "gui/inputs/YRotator.h"
#include "gui/inputs/YSwitcher.h"
#include "gui/inputs/YTabSet.h"
#include "gui/inputs/YTracker.h"
#include "gui/inputs/YValueButton.h"
#include "gui/lists/YMenu.h"
#include "gui/lists/YMenuBar.h"
#include "gui/lists/YStringListBox.h"
#include "gui/lists/YTreeControl.h"
#include "gui/styles/YTexturedStyle.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

struct Pose {
    const char16_t* name;
    YDrawState state;
};

// Normal has to stay first, because ControlsShowTheirStates compares the later poses with it and
// skips the first entry.
const Pose kPoses[] = {
    {u"Normal", {.enabled = true}},
    {u"Hovered", {.enabled = true, .highlighted = true}},
    {u"Focused", {.enabled = true, .focused = true}},
    {u"Pressed", {.enabled = true, .focused = true, .highlighted = true, .clicked = true}},
    {u"Disabled", {.enabled = false}},
};

/// A control held in one state, as one mouse and one focus could not do for many at once.
template <class Control>
class Posed : public Control {
public:
    using Control::Control;
    // Drawing that asks this virtual method gets the fixed pose, wherever the real mouse and focus
    // are.
    YDrawState GetDrawState() const override { return pose; }
    YDrawState pose;
};

/// Adds a labelled row with a control in each pose, whose ids are `name` and the pose's name.
template <class Control>
void AddPoses(YLayout& grid, const YString& name, auto prepare) {
    // The label and the five poses fill six cells, exactly one row of a grid with
    // std::size(kPoses) + 1 columns. One cell more or less would shift all the rows below.
    grid.Add<YStatic>(name, CreateTextContent(name));
    for (const Pose& pose : kPoses) {
        auto& control = grid.Add<Posed<Control>>(name + pose.name);
        control.pose = pose.state;
        // The pose only changes what GetDrawState returns, so the control's own flag is set to
        // agree with it. As prepare runs last, it can override what is set here.
        control.SetEnabled(pose.state.enabled);
        prepare(control);
    }
}

// Makes a new object at each call, so that no two controls share a value.
YValuePointer Percents(double value) {
    return std::make_unique<YValuePercents>(value, 0.0, 1.0);
}

YValuePointer Qualities() {
    static constexpr std::u16string_view kNames[] = {u"Low", u"Medium", u"High"};
    return std::make_unique<YValueList>(1, kNames);
}

void AddButtonPoses(YLayout& grid, std::deque<YCheckBoxGroup>& groups) {
    AddPoses<YButton>(grid, u"Button", [](YButton& button) { button.SetContent(CreateTextContent(u"Reset")); });
    AddPoses<YButton>(grid, u"With icon",
                      [](YButton& button) { button.SetContent(CreateTextIconContent(u"Save", YStdIcon::Save)); });
    AddPoses<YButton>(grid, u"Bare button", [](YButton& button) {
        button.SetContent(CreateTextContent(u"Areas"));
        button.SelectControlType(false);
        button.SetFont(YStdFont::Bold);
    });
    // The first entry spells out std::pair, and the type of the braced entries after it follows
    // from that.
    for (const auto& [name, check] : {std::pair{u"Unchecked", YCheckBoxState::Off},
                                      {u"Checked", YCheckBoxState::On},
                                      {u"Grayed", YCheckBoxState::Grayed}})
        AddPoses<YCheckBox>(grid, name, [check = check](YCheckBox& box) {
            box.SetContent(CreateTextContent(u"Show peaks"));
            box.SetCheck(check);
        });
    // Each box gets a group of its own, or the five chosen boxes of a row would compete for one
    // choice. The groups are in a deque because emplace_back there leaves references to earlier
    // elements valid, while a vector could move them.
    for (const bool chosen : {false, true})
        AddPoses<YCheckBox>(grid, chosen ? u"Chosen" : u"Not chosen", [&](YCheckBox& box) {
            box.SetContent(CreateTextContent(u"Linear phase"));
            box.SetCheck(CheckStateOf(chosen));
            box.AddToGroup(groups.emplace_back());
        });
}

void AddValuePoses(YLayout& grid) {
    // The lambda adds 0.25 before each use and keeps the sum between calls, so the five knobs
    // stand at 0, 0.25, 0.5, 0.75 and 1.
    double turn = -0.25;
    AddPoses<YKnob>(grid, u"Knob", [&](YKnob& knob) {
        knob.SetValueObject(Percents(turn += 0.25));
        knob.SetTitleContent(CreateTextContent(u"Dry/Wet"));
    });
    AddPoses<YRotator>(grid, u"Rotator", [](YRotator& rotator) { rotator.SetValueObject(Percents(0.35)); });
    AddPoses<YTracker>(grid, u"Tracker", [](YTracker& tracker) { tracker.SetValueObject(Percents(0.6)); });
    AddPoses<YValueButton>(grid, u"Value button", [](YValueButton& button) { button.SetValueObject(Percents(0.4)); });
    AddPoses<YSwitcher>(grid, u"Switcher", [](YSwitcher& switcher) { switcher.SetValueObject(Qualities()); });
    AddPoses<YEdit>(grid, u"Edit", [](YEdit& edit) { edit.SetText(u"Warm vocal"); });
    AddPoses<YComboEdit>(grid, u"Combo edit", [](YComboEdit& edit) { edit.SetText(u"Bass"); });
    AddPoses<YSelector>(grid, u"Selector", [](YSelector& selector) { selector.SetValue(Qualities()); });
    AddPoses<YSelector>(grid, u"With marker", [](YSelector& selector) {
        selector.SetValue(Qualities());
        selector.markerStyle = true;
    });
    AddPoses<YProgressBar>(grid, u"Progress", [](YProgressBar& bar) { bar.SetValue(45); });
    AddPoses<YScrollBar>(grid, u"Scroll bar", [](YScrollBar& bar) {
        bar.SetOrientation(YDirection::Horizontal);
        bar.SetRange(0, 100, 20, 35);
    });
}

// The caption serves as the id too, so two groups in one window need different captions if they
// are to be found by id.
YPanel& AddGroup(YLayout& layout, const YString& caption, YCaptionType size = YCaptionType::Small) {
    auto& group = layout.Add<YPanel>(caption);
    group.SetCaption(caption, size);
    return group;
}

void AddListAndTree(YControl& group) {
    auto& splitter = group.AddLayout<YLayoutHorizontal>().Add<YSplitter>(u"splitter");
    splitter.SetGridSize(2, 1);

    auto& tree = splitter.Add<YTreeControl>(u"tree");
    YTreeControlItem& root = tree.CreateRoot();
    root.content = CreateTextContent(u"Presets");
    YTreeControlItem& drums = root.AddItem(u"Drums");
    YTreeControlItem& snare = drums.AddItem(u"Snare");
    drums.AddItem(u"Overheads");
    YTreeControlItem& mastering = root.AddItem(u"Mastering");
    mastering.AddItem(u"Air");
    // Closed after its child is added, so the picture has a closed branch beside the open one with
    // the selected item.
    mastering.SetOpen(false);
    tree.SetSelectedItem(&snare, false);
    tree.layoutHints.minClientSize = {150, 130};
    // Adding the tree to the splitter makes it a child; this call then gives it its place, the
    // first of two cells side by side.
    splitter.SetCell(0, 0, &tree);

    auto& list = splitter.Add<YStringListBox>(u"list");
    list.listFlags.itemChecks = true;
    // Numbers 3, 6 and so on up to 30 are checked. Thirty rows are far more than the least height
    // of 130 holds, so the list has to scroll.
    for (int i = 1; i <= 30; ++i)
        list.EmplaceItem(Format("Bright snare {0}", i)).flags.check = CheckStateOf(i % 3 == 0);
    list.GetItem(4).flags.enabled = false;
    // Has to follow the loop, which writes the same flag for all items.
    list.GetItem(3).flags.check = YCheckBoxState::Grayed;
    list.layoutHints.minClientSize = {170, 130};
    splitter.SetCell(1, 0, &list);
}

void AddTabs(YControl& group) {
    // Each AddLayout call adds one more layout to the group, so the order of the calls is the
    // order of the strips from the top, with the notes last.
    auto& tabs = group.AddLayout<YLayoutTop>().Add<YTabSet>(u"tabs");
    for (const char16_t* name : {u"Analyzer", u"Sonogram", u"Graphs"}) tabs.AddTab(CreateTextContent(name));
    group.AddLayout<YLayoutTop>().Add<YTracker>(u"interval", Percents(0.25), Percents(0.7));
    group.AddLayout<YLayoutTop>().Add<YZoomer>(u"zoomer", YDirection::Horizontal, 0, 1, YZoomer::Buttons::All(), 0.01);
    group.AddLayout<YLayoutTop>().Add<YButtonWithInfo>(u"info", u"Clear points", u"Deletes all points.",
                                                       YStdIcon::Delete);
    auto& notes = group.AddLayout<YLayoutVertical>().Add<YMultiLineEdit>(u"notes", u"Cut the mud at 300 Hz.\nAdd air.");
    notes.SetSelection(4, 11);
    notes.layoutHints.minClientSize.height = 36;  // Both lines, at every size, although the lists set the height.
}

void AddPictures(YControl& group) {
    auto& icons = group.AddLayout<YLayoutGrid>(18);
    // All icons share one id, so FindControl cannot tell them apart; the check of their places in
    // FramesListsAndTexts goes through the group's children instead.
    for (int i = 0; i < kStdIconCount; ++i) icons.Add<YStatic>(u"icon", CreateIconContent(YStdIcon{i}));
    auto& bitmaps = group.AddLayout<YLayoutTop>();
    for (int i = 0; i < kStdBitmapCount; ++i) bitmaps.Add<YStatic>(u"bitmap", CreateStdBitmapContent(YStdBitmap{i}));
}

void AddTexts(YControl& group) {
    auto& fonts = group.AddLayout<YLayoutTop>();
    // The same text in each standard font, so that the fonts differ in the picture by nothing but
    // themselves.
    for (int i = 0; i < kStdFontCount; ++i) fonts.Add<YStatic>(u"font", CreateTextContent(u"Hz")).SetFont(YStdFont{i});
    // One text holds a name, three colors, a line and list points, so the picture covers these
    // tags at once.
    group.AddLayout<YLayoutTop>().Add<YStatic>(
        u"markup", CreateStmlContent(u"<p><name>Range</name> is <cred>red</cred>, <cgreen>green</cgreen> or "
                                     u"<cblue>blue</cblue>.<hline><li>A point</li><li>Another</li>"));
}

class GalleryTest : public GuiTestWith<YTexturedStyle>, public testing::WithParamInterface<double> {
protected:
    // Runs before the body of the test, so its windows are laid out at this size from the start.
    GalleryTest() { SetStyleSize(GetParam()); }

    void TakePicture(YControl& window, const YString& name) {
        // The size goes into the name as a percentage, such as "gallery-states-150" for 1.5, so
        // the runs at different sizes do not overwrite each other's pictures.
        Screenshot(window, Format("gallery-{0}-{1}", name, SaturatingInt(GetParam() * 100)));
    }

    /// The mean difference of the two controls' channels, from their left edges on.
    double Contrast(const YControl& one, const YControl& other) {
        // The image is that of the first control's window, so both controls have to be in the same
        // one.
        const YBitmap& picture = windowSystem.GetWindowImage(one.GetWindow());
        const YPoint from = one.GetAbsolutePosition(), to = other.GetAbsolutePosition();
        // Compares the narrower of the two widths, as texts may make controls differ. The height
        // is the first control's, so the other must be at least as high or the rows below it are
        // compared too.
        const YSize size{std::min(one.GetSize().width, other.GetSize().width), one.GetSize().height};
        double sum = 0;
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) {
                const YColor a = picture.ColorAt(from.x + x, from.y + y), b = picture.ColorAt(to.x + x, to.y + y);
                sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            }
        // Dividing by the three channels and the area makes the result independent of size: a
        // difference of 30 in all channels over a tenth of the pixels gives 3. For a control
        // without area this is 0 / 0, a NaN, which fails the comparison in the test.
        return sum / (3 * size.width * size.height);
    }
};

TEST_P(GalleryTest, ControlsShowTheirStates) {
    // Declared before the window, so the groups outlive the check boxes that refer to them.
    std::deque<YCheckBoxGroup> groups;
    YWindow window(u"states", {.caption = u"States"});
    auto& grid =
        AddGroup(window.AddLayout<YLayoutVertical>(), u"Controls").AddLayout<YLayoutGrid>(std::size(kPoses) + 1);
    // Leaves the corner empty, above the labels of the rows and left of the names of the poses.
    grid.AddCells(1);
    for (const Pose& pose : kPoses) grid.Add<YStatic>(pose.name, CreateTextContent(pose.name)).SetFont(YStdFont::Bold);
    AddButtonPoses(grid, groups);
    AddValuePoses(grid);
    ShowWindow(window);
    TakePicture(window, u"states");

    // Compares each pose with the Normal one of its row. The first pose is skipped, as a control
    // compared with itself gives 0. The id is the row's name followed by the pose's, such as
    // "ButtonHovered".
    for (const YString row : {u"Button", u"Unchecked", u"Chosen", u"Tracker", u"Switcher", u"Edit"})
        for (const Pose& pose : std::span(kPoses).subspan(1))
            EXPECT_GT(Contrast(FindControl(window, row + u"Normal"), FindControl(window, row + pose.name)), 1)
                << (row + u" " + pose.name).ToUTF8();
}

TEST_P(GalleryTest, FramesListsAndTexts) {
    YWindow window(u"frames", {.caption = u"Frames, lists and texts"});
    window.AddCaptionButton(u"settings", CreateTextContent(u"Settings"));
    AddOkCancelButtons(window);
    auto& bar = window.AddLayout<YLayoutTop>().Add<YMenuBar>(u"bar");
    for (const char16_t* title : {u"File", u"Edit"}) bar.AddTitle(CreateTextContent(title));
    bar.AddTitle(CreateTextContent(u"Share"), {}, false);
    auto& grid = window.AddLayout<YLayoutGrid>(2);
    YPanel& lists = AddGroup(grid, u"Presets");
    lists.flags.collapsable = true;
    lists.AddCaptionButton(
        std::make_unique<YCaptionButton>(u"enable", CreateIconContent(YStdIcon::Enable), true, true));
    lists.AddCaptionButton(u"presets", CreateTextIconContent(u"Presets", YStdIcon::Process));
    AddListAndTree(lists);
    AddTabs(AddGroup(grid, u"Tabs"));
    AddPictures(AddGroup(grid, u"Pictures", YCaptionType::Normal));
    AddTexts(AddGroup(grid, u"Texts", YCaptionType::Large));
    ShowWindow(window);
    auto& list = FindControl<YStringListBox>(window, u"list");
    // Selection, focus and mouse are set only once the window shows, so that the picture has a
    // focused list with a selected row and, at the same time, a menu title under the mouse.
    list.SetSelectedIndex(2);
    list.SetFocus();
    MoveTo(bar, bar.GetTitleRect(1).Center());
    TakePicture(window, u"frames");

    // A layout gives a control its least size even where there is no room, so wrong metrics show as overlaps.
    for (const YControl* group : grid.GetControls())
        for (const YControl* control : group->GetChildren())
            EXPECT_TRUE(YRect::FromSize(group->GetSize()).Contains(control->GetRectInParent()))
                << control->GetId().ToUTF8();
}

TEST_P(GalleryTest, MenuMarksTheRowUnderTheMouse) {
    YWindow window(u"owner");
    ShowWindow(window);
    YMenu menu(&window);
    menu.AddMenuItem(u"Presets", u"Shows the preset manager.", YStdIcon::Process, 1);
    menu.AddSeparator();
    menu.AddMenuItem(u"Copy", YStdIcon::ClipboardCopy, 2);
    menu.AddMenuItem(u"Paste", YStdIcon::ClipboardPaste, 3).flags.enabled = false;
    menu.AddMenuItem(u"Oversampling", std::nullopt, 4).CreateSubMenu().AddMenuItem(u"2x", std::nullopt, 5);
    // Queued before Run, which returns only when the menu closes, so this code runs while the menu
    // is open. The Escape at its end closes it; without that key the test would hang.
    Then([&] {
        const YRect row = menu.GetItemRect(2);
        // Near the right end of the row, clear of the text and the icon, so the pixel shows the
        // background alone.
        const YPoint blank{row.right - 8, row.Center().y};
        // A copy taken before the mouse arrives, since the same pixel is read again afterwards.
        const YColor plain = PixelAt(menu, blank);
        MoveTo(menu, blank);
        // The mark has to take more than 20 off the blue of the background, so a change too faint
        // to see does not pass.
        EXPECT_GT(plain.b - PixelAt(menu, blank).b, 20);
        TakePicture(menu, u"menu");
        HitKey(YKey::Escape);
    });
    // Escape leaves the menu without a choice, whatever row was marked.
    EXPECT_EQ(menu.Run(), YMenu::kNoChoice);
}

TEST_P(GalleryTest, KeyboardUnderItsEdit) {
    YWindow window(u"keyboard", {.caption = u"Keyboard"});
    auto& edit = window.AddLayout<YLayoutTop>().Add<YMultiLineEdit>(u"edit", u"Low shelf, then air.", false);
    // Creating the keyboard ties it to the edit, but its place comes from the layout below, so it
    // is added there before the window is shown.
    auto& keyboard = YKeyboardControl::CreateForEdit(edit, window);
    window.AddLayout<YLayoutTop>().AddControl(keyboard);
    ShowWindow(window);
    TakePicture(window, u"keyboard");

    // Each row of keys is as wide as its keys need: too wide a key shows as a key that leaves its row.
    for (const char16_t* row : {u"QWERTYUIOP", u"ASDFGHJKL", u"789", u"<>()~"})
        for (const YControl* key : FindControl(keyboard, row).GetChildren())
            EXPECT_TRUE(YRect::FromSize(key->GetParent()->GetSize()).Contains(key->GetRectInParent()))
                << key->GetId().ToUTF8();
}

// Runs each test of the gallery twice, at the style's own size and at one and a half times that.
INSTANTIATE_TEST_SUITE_P(StyleSize, GalleryTest, testing::Values(1.0, 1.5));

/// The marks of a dial's scale: small spots of its grey, each apart from the others and from the ring that the edge of
/// its face makes against the window, which is far larger. In the rows and columns of the picture that the dial covers.
int CountScaleMarks(const YBitmap& picture, const YRect& dial) {
    const auto levelAt = [&](YPoint pixel) { return Luminance(picture.ColorAt(pixel.x, pixel.y)); };
    // The edge of the face blends its dark into the window, and so does the pointer's.
    const auto isMark = [&](YPoint pixel) {
        const YColor color = picture.ColorAt(pixel.x, pixel.y);
        // The spread between the channels tells grey from color: (150, 150, 180) has 30 and still
        // passes, (150, 150, 181) does not.
        const int tint = std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
        if (levelAt(pixel) < 110 || levelAt(pixel) > 190 || tint > 30) return false;
        // A pixel that touches anything dark is refused, which keeps out the blended rims of the
        // face and the pointer. The neighbours may lie a pixel outside the dial, so they are read
        // from the picture and not limited to the dial.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (levelAt(pixel + YPoint{dx, dy}) < 110) return false;
        return true;
    };
    // One flag for each pixel of the dial, row by row, so that no pixel is counted in two spots.
    std::vector<bool> seen(static_cast<std::size_t>(dial.Width() * dial.Height()));
    const auto index = [&](YPoint pixel) {
        // Valid only for pixels inside the dial. With a left edge of 10 and a width of 30, the
        // pixel at x = 12 in the second row has the index 30 + 12 - 10 = 32.
        return static_cast<std::size_t>((pixel.y - dial.top) * dial.Width() + pixel.x - dial.left);
    };
    int marks = 0;
    for (int y = dial.top; y <= dial.bottom; ++y) {
        for (int x = dial.left; x <= dial.right; ++x) {
            if (seen[index({x, y})] || !isMark({x, y})) continue;
            // Grows the spot from its first pixel over all marks connected to it. The vector is
            // both the result and the queue of pixels still to be visited, and it is walked by
            // index because push_back may move its elements.
            std::vector<YPoint> spot{{x, y}};
            seen[index({x, y})] = true;
            for (std::size_t next = 0; next < spot.size(); ++next) {
                // The steps 0 to 8 run over the 3 x 3 pixels around this one: step 5 gives (1, 0),
                // the right neighbour, and step 4 the pixel itself, which is already seen.
                for (int step = 0; step < 9; ++step) {
                    const YPoint pixel = spot[next] + YPoint{step % 3 - 1, step / 3 - 1};
                    // Contains has to be asked first, as index has no place for a pixel outside
                    // the dial.
                    if (!dial.Contains(pixel) || seen[index(pixel)] || !isMark(pixel)) continue;
                    // Flagged when it is queued and not when it is visited, or several neighbours
                    // could queue the same pixel.
                    seen[index(pixel)] = true;
                    spot.push_back(pixel);
                }
            }
            // The size is judged only after the whole spot has been followed. The ring is thus
            // used up as one large spot and dropped, and its remaining pixels cannot start small
            // spots of their own.
            if (spot.size() <= 16) ++marks;
        }
    }
    return marks;
}

using KnobAtEverySize = GuiTestWith<YTexturedStyle>;

TEST_F(KnobAtEverySize, ShowsTheScaleOfItsDialAsAtTheStylesOwnSize) {
    // From the least size that the style's settings offer to the largest.
    for (const double size : {0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0}) {
        // Set before the window is made, so that each round lays out and paints a new window at
        // its own size.
        SetStyleSize(size);
        YWindow window(u"knob");
        auto& knob = window.AddLayout<YLayoutTop>().Add<YKnob>(u"knob", Percents(0.5));
        ShowWindow(window);
        // Its face is round, as wide as the knob is tall.
        const YRect dial = YRect::FromSize(knob.GetAbsolutePosition(), {knob.GetSize().height, knob.GetSize().height});
        // The count has to be the same at all sizes: marks that run together, fade or grow beyond
        // 16 pixels change it, and the size in the message tells where.
        EXPECT_EQ(CountScaleMarks(windowSystem.GetWindowImage(window), dial), 11) << size;
    }
}

}  // namespace
}  // namespace ondrima
