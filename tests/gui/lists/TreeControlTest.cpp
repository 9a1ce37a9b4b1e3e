/*
 * Tests a tree control through its rows, keys, mouse, painting and saved state. The fixture owns a
 * window with one tree and counts its OnSelect events, so a test can tell a silent change of
 * selection from a reported one. A test first fills and shows the tree, with a height that fits a
 * known number of rows, and then compares texts of nodes, the top row and the scroll bar. A second
 * kind of node loads its children on demand, which shows what the control lists and when.
 */
#include <algorithm>
#include <random>
#include <vector>

#include "gui/controls/YScrollBar.h"
#include "gui/lists/YTreeControl.h"
#include "support/common/Throws.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

// Border around the client area in pixels. Show adds it twice to the height and InRow once to each
// coordinate.
constexpr int kFrame = 2;
constexpr int kRow = 16;

// Shows six rows under a hidden root, since Cats is closed. Wren is disabled, Dogs has no check
// box, and the 2 on Pug reads as On. Big is open inside the closed Cats, so opening Cats brings up
// two rows.
constexpr std::string_view kAnimals = R"(
    <treecontrol showroot="0" itemchecks="1"><item>
        <item text="Birds"><item text="Owl"/><item text="Wren" enabled="0"/></item>
        <item text="Cats" open="0"><item text="Big"><item text="Lion"/></item></item>
        <item text="Dogs" hascheckbox="0"><item text="Pug" check="2"/></item>
    </item></treecontrol>)";

/// Finds its children only when asked, as a folder on a disk does, and forgets them when it closes.
class LazyNode : public YTreeNode {
public:
    // Starts closed through the base version, which skips the deletion in the override below.
    LazyNode(YString name, int& listings) : name(std::move(name)), listings(listings) { YTreeNode::SetOpen(false); }

    YString GetText() const override { return name; }
    bool IsListed() const override { return listed; }
    bool IsLeaf() override { return false; }
    // Closing destroys the children, so pointers to nodes below this one dangle afterwards.
    // Clearing the flag as well makes the next opening load them again.
    void SetOpen(bool open) override {
        YTreeNode::SetOpen(open);
        if (open) return;
        DeleteChildren();
        listed = false;
    }

private:
    // Names grow by one letter a level: the root "" gets a, b and c, and b gets ba, bb and bc. The
    // nodes share one counter, which adds up the loads of the whole tree and must outlive it.
    void LoadChildren() override {
        listed = true;
        ++listings;
        for (const char* suffix : {"a", "b", "c"}) AddChild(std::make_unique<LazyNode>(name + suffix, listings));
    }

    YString name;
    int& listings;
    bool listed = false;
};

class TreeControl : public GuiTest {
protected:
    TreeControl() {
        window.windowFlags.autoSaveState = false;
        window.windowFlags.closeOnEscape = false;
        window.windowFlags.keepWindowSize = true;
        tree.OnSelect.Connect(&window, [this] { ++selections; });
    }

    // Auto-sizing is off so that the stored height holds: 10 rows give 10 * 16 + 2 * 2 = 164
    // pixels. The focus lets the keys of a test reach the tree.
    void Show(YTreeControlBase& shown, int rows) {
        shown.flags.autoSize = false;
        shown.StoreSize({200, rows * kRow + 2 * kFrame});
        ShowWindow(window);
        shown.SetFocus();
    }
    void ShowAnimals(int rows = 10) {
        tree.LoadXml(ParseXmlText(kAnimals));
        Show(tree, rows);
    }
    // With the root hidden, number n stands on row n, so texts and row indices can be compared
    // directly.
    void ShowNumbers(int count, int rows) {
        tree.showRoot = false;
        YTreeControlItem& root = tree.CreateRoot();
        for (int number = 0; number < count; ++number) root.AddItem(YString::FromInteger(number));
        Show(tree, rows);
    }

    static std::string TextOf(const YTreeNode* node) { return node ? node->GetText().ToUTF8() : "none"; }
    // Puts a space after each text, also after an empty one, so a root without a name shows as a
    // leading space.
    static std::string RowsOf(const YTreeControlBase& of) {
        std::string rows;
        for (YTreeNode* node = of.GetFirstNode(); node; node = of.GetNextVisibleNode(*node)) rows += TextOf(node) + " ";
        return rows;
    }
    std::string Selected() const { return TextOf(tree.GetSelectedItem()); }
    std::string Top() const { return TextOf(tree.GetFirstVisibleNode()); }
    // Follows the names down from the root. The path must exist, because the result is
    // dereferenced without a check.
    YTreeNode& Node(std::initializer_list<const char*> path) {
        YTreeNode* node = tree.GetRootNode();
        for (const char* name : path) node = node->FindChild(name);
        return *node;
    }
    /// `x` counts from the client rectangle.
    static YPoint InRow(int row, int x) { return {kFrame + x, kFrame + row * kRow + kRow / 2}; }
    YScrollBar& Bar() { return FindControl<YScrollBar>(tree, u"VScrollBar"); }

    YWindow window{u"Trees", {.size = {300, 300}}};
    YTreeControl& tree = window.Add<YTreeControl>(u"tree");
    int selections = 0;
};

TEST_F(TreeControl, RowsAreTheNodesWhoseAncestorsAreOpenInBothDirections) {
    ShowAnimals();
    EXPECT_EQ(RowsOf(tree), "Birds Owl Wren Cats Dogs Pug ");
    EXPECT_EQ(Selected(), "Birds");
    for (int index = 1; index < 6; ++index)
        EXPECT_EQ(tree.GetPreviousVisibleNode(*tree.GetNodeAt(index)), tree.GetNodeAt(index - 1)) << index;
    // The root is the node before Birds although it is hidden and has no row.
    EXPECT_EQ(tree.GetPreviousVisibleNode(Node({"Birds"})), tree.GetRootNode());
    // Big lies in the closed Cats, so it has no row index.
    EXPECT_EQ(tree.GetNodeIndex(&Node({"Cats", "Big"})), -1);
    // A point above the rows gives the first node, while one below the last row gives none.
    EXPECT_EQ(TextOf(tree.GetNodeAtPoint(-500)), "Birds");
    EXPECT_EQ(tree.GetNodeAtPoint(InRow(6, 0).y), nullptr);

    // Closing the hidden root leaves its children on show. Once the root has a row, being closed
    // hides them, and one row remains.
    tree.GetRootNode()->SetOpen(false);
    EXPECT_EQ(tree.CountVisibleNodes(), 6);
    tree.showRoot = true;
    EXPECT_EQ(tree.CountVisibleNodes(), 1);
    EXPECT_EQ(selections, 0);
}

TEST_F(TreeControl, KeysMoveTheSelectionAndScrollAsLittleAsNeeded) {
    ShowNumbers(100, 10);
    struct Step {
        YKey key;
        const char* selected;
        int top;
        int selections;
    };
    using enum YKey;
    // Ten rows fit. PageDown goes from 0 to 10, and scrolling by one is enough to make 10 the last
    // row, so 1 is on top. End puts 90 on top, which leaves 90 to 99 in view. At the end, Down
    // reports nothing, but PageDown reports a selection although the node stays the same.
    for (const Step& step : {Step{PageDown, "10", 1, 1},
                             {Down, "11", 2, 2},
                             {PageUp, "1", 1, 3},
                             {End, "99", 90, 4},
                             {Down, "99", 90, 4},
                             {PageDown, "99", 90, 5},
                             {Home, "0", 0, 6},
                             {Up, "", 0, 7},  // The hidden root.
                             {Down, "0", 0, 8}}) {
        HitKey(step.key);
        EXPECT_EQ(Selected(), step.selected);
        EXPECT_EQ(Top(), std::to_string(step.top)) << step.selected;
        EXPECT_EQ(Bar().GetScrollPosition(), step.top) << step.selected;
        EXPECT_EQ(selections, step.selections) << step.selected;
    }
    // With 0 on top, rows 0 to 9 fit in full. The next one, 10, still has a visible index; 11 has
    // none.
    EXPECT_EQ(tree.GetVisibleIndex(tree.GetNodeAt(10)), 10);
    EXPECT_EQ(tree.GetVisibleIndex(tree.GetNodeAt(11)), -1);
}

TEST_F(TreeControl, TheWheelScrollsOrWithoutABarMovesTheSelectionByOne) {
    int scrolls = 0;
    tree.OnScroll.Connect(&window, [&] { ++scrolls; });
    ShowNumbers(100, 10);
    // Two notches scroll two rows, leave the selection alone and raise a single OnScroll.
    TurnWheel(tree, -2);
    EXPECT_EQ(Top(), "2");
    EXPECT_EQ(Selected(), "0");
    EXPECT_EQ(scrolls, 1);

    // Without the bar the same two notches move the selection by one, from 0 to 1. Row 1 lies
    // above the top row 2, so the tree scrolls up to it.
    Bar().SetVisible(false);
    TurnWheel(tree, -2);
    EXPECT_EQ(Selected(), "1");
    EXPECT_EQ(Top(), "1");
}

TEST_F(TreeControl, AClickChecksOpensOrSelectsByItsColumn) {
    std::string told;
    tree.OnItemCheck.Connect(&window,
                             [&](YOnItemParams<YTreeControlItem*>& on) { told += "check " + TextOf(on.item) + ";"; });
    tree.OnItemOpen.Connect(&window,
                            [&](YOnItemParams<YTreeControlItem*>& on) { told += "open " + TextOf(on.item) + ";"; });
    ShowAnimals();
    // The outermost nodes begin at 16 and their children at 30; a check box is 12 wide.
    EXPECT_EQ(tree.GetMouseCursor(InRow(1, 42)), YMouseCursor(YStdCursor::Link));
    EXPECT_EQ(tree.GetMouseCursor(InRow(1, 43)), YMouseCursor(YStdCursor::Arrow));
    // Owl's box spans 30 to 42, so 42 still checks it. Wren does not react, and Pug goes from On
    // to Off.
    Click(tree, InRow(1, 42));
    Click(tree, InRow(2, 35));  // Disabled.
    Click(tree, InRow(5, 30));
    EXPECT_EQ(Node({"Birds", "Owl"}).check, YCheckBoxState::On);
    EXPECT_EQ(Node({"Birds", "Wren"}).check, YCheckBoxState::Off);
    EXPECT_EQ(Node({"Dogs", "Pug"}).check, YCheckBoxState::Off);
    // The left edge of an outermost row holds the expander, so this opens Cats without selecting
    // it.
    Click(tree, InRow(3, 2));
    EXPECT_EQ(RowsOf(tree), "Birds Owl Wren Cats Big Lion Dogs Pug ");
    EXPECT_EQ(selections, 0);

    Click(tree, InRow(1, 20));  // A leaf has no box in that column.
    EXPECT_EQ(Selected(), "Owl");
    // Space unchecks Owl again, which is the second "check Owl" in the record.
    HitKey(YKey::Space);
    // Big and Lion have moved Dogs from row 4 to row 6. The double click selects and closes it.
    DoubleClick(tree, InRow(6, 100));
    EXPECT_EQ(Selected(), "Dogs");
    EXPECT_FALSE(Node({"Dogs"}).IsOpen());
    // Without a box to check, Space opens or closes the node, hence the second "open Dogs".
    HitKey(YKey::Space);  // It has no check box.
    EXPECT_EQ(told, "check Owl;check Pug;open Cats;check Owl;open Dogs;open Dogs;");
}

TEST_F(TreeControl, ClosingANodeTakesTheSelectionAndTheTopRowOutOfIt) {
    // With Dogs closed there are five rows. Closing Birds leaves three: Birds, Cats and Dogs.
    for (const int rows : {2, 4}) {  // Fewer, and more, than are left.
        ShowAnimals(rows);
        Node({"Dogs"}).SetOpen(false);
        tree.SetFirstVisibleNode(&Node({"Birds", "Owl"}));
        tree.SetSelectedItem(&Node({"Birds", "Wren"}), false);
        ASSERT_EQ(Top(), "Owl");
        // The setup may select as well, so counting starts right before the toggle.
        selections = 0;
        // Toggling through the tree moves the selection from the vanishing Wren to Birds and
        // reports it once.
        tree.ToggleNode(Node({"Birds"}));
        Settle();
        EXPECT_EQ(Selected(), "Birds");
        EXPECT_EQ(Top(), "Birds");
        EXPECT_EQ(selections, 1);
    }
}

TEST_F(TreeControl, AnOwnerThatClosesANodeAroundTheTopRowLeavesTheFirstNodeOnTop) {
    for (const int rows : {2, 4}) {
        ShowAnimals(rows);
        Node({"Dogs"}).SetOpen(false);
        tree.SetFirstVisibleNode(&Node({"Birds", "Owl"}));
        // This changes the node directly and not through the tree. The checks follow a redraw, by
        // which time the top row must again be a node that has a row.
        Node({"Birds"}).SetOpen(false);
        tree.Redraw();
        EXPECT_EQ(Top(), "Birds") << rows;
        EXPECT_EQ(Bar().GetScrollPosition(), 0) << rows;
    }
}

TEST_F(TreeControl, OpeningShowsTheChildrenAndEnsureVisibleOpensTheWay) {
    ShowAnimals(4);
    // Opening scrolls by one row, so that Owl, Wren, Cats and the new child Big fill the four
    // rows.
    tree.ToggleNode(Node({"Cats"}));
    EXPECT_EQ(Top(), "Owl");
    tree.ToggleNode(Node({"Cats"}));
    // Lion is row 5 of 0 to 7. With it on top one of the four rows would stay empty, so Big, row
    // 4, is on top.
    tree.EnsureVisible(&Node({"Cats", "Big", "Lion"}));
    EXPECT_TRUE(Node({"Cats"}).IsOpen());
    EXPECT_EQ(Top(), "Big");  // Pulled back by one, to leave the rows full.
}

TEST_F(TreeControl, RemovingANodeSelectsTheOneBeforeIt) {
    ShowAnimals(2);
    tree.SetSelectedItem(&Node({"Dogs", "Pug"}), false);
    tree.SetFirstVisibleNode(&Node({"Dogs"}));
    // The selected Pug goes with Dogs. The node before Dogs in tree order is Lion, the deepest
    // last one under Cats, not Cats itself.
    tree.RemoveNode(Node({"Dogs"}), true);
    EXPECT_EQ(Selected(), "Lion");
    EXPECT_EQ(Top(), "Birds");
    tree.RemoveNode(Node({"Cats", "Big"}), false);
    EXPECT_EQ(Selected(), "Cats");
    // Owl is not selected, so its removal leaves the selection on Cats.
    tree.RemoveNode(Node({"Birds", "Owl"}), true);
    EXPECT_EQ(RowsOf(tree), "Birds Wren Cats ");
    // The maximum is the index of the last row: three rows give 2.
    EXPECT_EQ(Bar().GetMaximum(), 2);

    // A node that is not in this tree is refused with an exception.
    YTreeControlItem stranger;
    EXPECT_YEXCEPTION(tree.RemoveNode(stranger, false), u"Index out of range.");
    tree.RemoveNode(*tree.GetRootNode(), true);
    HitKey(YKey::End);
    EXPECT_EQ(Selected(), "none");
    // The count comes from removing Dogs and the root, which both took the selected node and
    // passed true. Removing Big passed false and stayed silent.
    EXPECT_EQ(selections, 2);
}

// The style's row height is in pixels at the scale in force; a height that a description gives is in its units.
TEST_F(TreeControl, ScalesOnlyTheRowHeightThatItIsGiven) {
    style.resources.scaleY = 1.5;
    style.resources.Metric(YStyleMetric::DefaultTreeItemHeight) = 30;
    EXPECT_EQ(tree.GetRowHeight(), 30);
    // 17 * 1.5 is 25.5, cut to 25, and two such rows make 50. The style's 30 above was not
    // multiplied.
    tree.LoadXml(ParseXmlText(R"(<treecontrol itemheight="17" minvisiblerows="2"/>)"));
    EXPECT_EQ(tree.GetContentSize(), (YSize{0, 2 * 25}));
}

TEST_F(TreeControl, TheLastItemThatADescriptionMarksIsSelectedSilently) {
    // Both Top and A are marked, and the later one wins. A check of 5 reads as On, while an open
    // of 256 reads as closed. The item height 0 becomes 1, so seven rows are 7 pixels high.
    tree.LoadXml(ParseXmlText(R"(<treecontrol itemheight="0" minvisiblerows="7"><item text="Top" selected="1">
        <item text="A" selected="1" check="5" open="256"/><item text="B"/></item></treecontrol>)"));
    Show(tree, 3);
    EXPECT_EQ(Selected(), "A");
    EXPECT_EQ(selections, 0);
    EXPECT_EQ(Node({"A"}).check, YCheckBoxState::On);
    EXPECT_FALSE(Node({"A"}).IsOpen());
    EXPECT_EQ(tree.GetContentSize(), (YSize{0, 7}));
    // Rows are one pixel high here, so two pixels down is the third row: Top, A, B.
    Click(tree, YPoint{100, kFrame + 2});
    EXPECT_EQ(Selected(), "B");
}

TEST_F(TreeControl, StateIsSavedByTheNodesTexts) {
    ShowAnimals(2);
    tree.flags.saveSubControlState = false;
    Node({"Cats", "Big", "Lion"}).check = YCheckBoxState::On;
    Node({"Cats", "Big"}).SetOpen(false);
    // Leaves are saved with their open flag, as Lion is below, so Owl and Wren must go. Birds is
    // then closed and unchecked and leaves no item in the state.
    tree.RemoveChildNodes(Node({"Birds"}));
    Node({"Birds"}).SetOpen(false);
    HitKey(YKey::End);
    YXmlItem state(u"tree");
    EXPECT_TRUE(tree.SaveXmlState(state));
    // Selection and top row are saved as paths from the outermost node inwards. Cats and Big are
    // closed but still written, because the checked Lion is found through them.
    EXPECT_EQ(ToXmlText(state), ToXmlText(ParseXmlText(R"(<tree open="1">
        <selected><item id="Dogs"/><item id="Pug"/></selected><firstvisible><item id="Dogs"/></firstvisible>
        <item id="Cats"><item id="Big"><item id="Lion" check="1" open="1"/></item></item>
        <item id="Dogs" open="1"><item id="Pug" check="1" open="1"/></item></tree>)")));
}

TEST_F(TreeControl, AStateThatDoesNotFitSelectsTheDeepestNodeFound) {
    ShowAnimals(2);
    // Names match whatever their case. The search for the selection stops at Small, which does not
    // exist, and does not go on to Big although Cats has such a child. Eels is ignored. Birds and
    // Dogs are not mentioned, so they close, and Pug loses its check.
    tree.LoadXmlState(ParseXmlText(R"(<tree open="1">
        <selected><item id="CATS"/><item id="Small"/><item id="Big"/></selected>
        <firstvisible><item id="Birds"/><item id="Owl"/></firstvisible>
        <item id="Eels" open="1"/><item id="cats" open="1" check="1"/></tree>)"));
    tree.Redraw();
    Settle();
    EXPECT_EQ(RowsOf(tree), "Birds Cats Big Dogs ");
    EXPECT_EQ(Selected(), "Cats");
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(Top(), "Birds");  // Owl has no row.
    EXPECT_EQ(Node({"Cats"}).check, YCheckBoxState::On);
    EXPECT_EQ(Node({"Dogs", "Pug"}).check, YCheckBoxState::Off);

    // A state without a selection falls back to the root.
    tree.LoadXmlState(YXmlItem(u"tree"));
    EXPECT_EQ(tree.GetSelectedItem(), tree.GetRootNode());
}

TEST_F(TreeControl, AnEndlessTreeIsListedOnlyWhereItIsOpen) {
    int listings = 0;
    tree.SetVisible(false);
    auto& lazy = window.Add<YTreeControlT<LazyNode>>(u"lazy");
    lazy.itemChecks = true;
    lazy.SetRootNode(std::make_unique<LazyNode>("", listings));
    Show(lazy, 3);
    // Showing the closed root has not loaded its children.
    EXPECT_EQ(listings, 0);
    // Enter opens the root, two Downs reach b, Enter opens it and the last Down selects ba.
    for (const YKey key : {YKey::Enter, YKey::Down, YKey::Down, YKey::Enter, YKey::Down}) HitKey(key);
    EXPECT_EQ(RowsOf(lazy), " a b ba bb bc c ");

    YXmlItem state(u"lazy");
    lazy.SaveXmlState(state);
    // The root and b were loaded once each. Saving must not load a closed node, or it would never
    // end in this tree.
    EXPECT_EQ(listings, 2);
    // Closing the root destroys ba, so the selection has to move to the root first. Loading the
    // state then lists the nodes anew and finds ba by its path.
    lazy.ToggleNode(*lazy.GetRootNode());
    EXPECT_EQ(lazy.GetSelectedItem(), lazy.GetRootNode());
    lazy.LoadXmlState(state);
    EXPECT_EQ(RowsOf(lazy), " a b ba bb bc c ");
    EXPECT_EQ(TextOf(lazy.GetSelectedItem()), "ba");

    // What a state opens is listed only once it shows, and is kept until then.
    lazy.LoadXmlState(ParseXmlText(R"(<lazy open="1"><item id="c" open="1"/></lazy>)"));
    lazy.SaveXmlState(state);
    const YXmlItem* opened = state.FindSubItem("item");
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->GetAttributeDefault("id"), u"c");
    EXPECT_TRUE(opened->GetAttributeBool("open"));

    lazy.SetDefaultItemContent(CreateTextContent(u"Root"));
    EXPECT_EQ(lazy.GetRootNode()->GetContent(lazy)->GetText(), u"Root");
    FeedRandomEvents(3, 1500);
    // The nodes refer to the local counter, while the window outlives this function, so the tree
    // goes first.
    lazy.Delete();
}

TEST_F(TreeControl, PaintsTheSelectionAndTheLinesThatPassARow) {
    ShowAnimals();
    const auto isInked = [&](YPoint point) { return PixelAt(tree, point) != FixedMetricStyle::kFill; };
    // Column 120 shows the highlight of the selected row; it turns blank when the selection moves
    // on.
    EXPECT_TRUE(isInked(InRow(0, 120)));
    EXPECT_TRUE(isInked(InRow(1, 7)));   // From Birds on to Cats.
    EXPECT_FALSE(isInked(InRow(5, 7)));  // Nothing follows Dogs.
    // Below the middle of Owl's row the line goes on to Wren. Wren is the last child, so its lower
    // half is empty.
    EXPECT_TRUE(isInked(InRow(1, 21) + YPoint{0, 5}));
    EXPECT_FALSE(isInked(InRow(2, 21) + YPoint{0, 5}));
    HitKey(YKey::Down);
    EXPECT_FALSE(isInked(InRow(0, 120)));
    EXPECT_TRUE(isInked(InRow(1, 120)));
}

TEST_F(TreeControl, TheSelectionLeavesTheLinesAndExpandersOfItsRowClear) {
    // Without texts, a row shows only its lines and its expander, and the highlight when it is selected.
    YTreeControlItem& root = tree.CreateRoot();
    YTreeControlItem& inner = root.AddItem({});
    YTreeControlItem& leaf = inner.AddItem({});
    Show(tree, 4);
    // Row 3 lies below the three nodes and gives the plain background.
    const YColor paper = PixelAt(tree, InRow(3, 100));
    for (YTreeControlItem* row : {&root, &inner}) {
        const YRect rect = *tree.GetItemRect(row);
        const auto columns = [&] {  // Of the left half, where the lines are.
            std::vector<std::vector<YColor>> found;
            for (int x = rect.left; x < rect.left + 100; ++x) {
                found.emplace_back();
                for (int y = rect.top; y < rect.bottom; ++y) found.back().push_back(PixelAt(tree, {x, y}));
            }
            return found;
        };
        // Selecting the leaf takes the highlight off both rows under test, which gives the picture
        // to compare with.
        tree.SetSelectedItem(&leaf, false);
        const auto plain = columns();
        // Becomes the last column in which some pixel differs from the background.
        int inkedUpTo = 0;
        for (int x = 0; x < std::ssize(plain); ++x)
            if (std::ranges::count(plain[x], paper) != std::ssize(plain[x])) inkedUpTo = x;
        ASSERT_GT(inkedUpTo, 10) << "The lines reach past the expander.";

        tree.SetSelectedItem(row, false);
        const auto selected = columns();
        // Becomes the first column that the highlight changes, or the column count if nothing
        // changes.
        int changedFrom = 0;
        while (changedFrom < std::ssize(plain) && selected[changedFrom] == plain[changedFrom]) ++changedFrom;
        // At least one clear column must lie between them: if the lines end at 20, the highlight
        // may start at 22.
        EXPECT_GT(changedFrom, inkedUpTo + 1) << "Row " << tree.GetNodeIndex(row);
        EXPECT_LT(changedFrom, std::ssize(plain)) << "The highlight shows.";
    }
}

TEST_F(TreeControl, RandomUseKeepsTheScrollBarInStepWithTheRows) {
    ShowAnimals(4);
    // A fixed seed repeats the same choices in every run.
    std::mt19937 random(7);
    FeedRandomEvents(1, 3000, [&] {
        Settle();
        // Runs after an event and checks the tree before changing it again, so the changes made
        // here are checked on a later call.
        ASSERT_EQ(Bar().GetMaximum(), tree.CountVisibleNodes() - 1);
        ASSERT_EQ(Bar().GetScrollPosition(), tree.GetNodeIndex(tree.GetFirstVisibleNode()));
        // There may be fewer than 40 rows; an index past the end gives no node and the step is
        // skipped.
        YTreeNode* node = tree.GetNodeAt(static_cast<int>(random() % 40));
        if (!node) return;
        if (random() % 3 == 0 && node->GetDepth() > 1) return tree.RemoveNode(*node, true);
        // The item is added to the node behind the tree's back, so the redraw has to bring the bar
        // up to date.
        YTreeControl::Cast(node)->AddItem(u"New");
        tree.Redraw();
    });
}

}  // namespace
}  // namespace ondrima
