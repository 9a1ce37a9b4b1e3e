/*
 * Loads controls, layouts and values from XML text and checks what came out of it. The loader's
 * tables of creators are shared by the whole process: the fixture puts in one control and one
 * value of its own, and empties the tables at the end. Most tests load a body into the same root
 * control, then find the results by id or through the root's children and layouts.
 */
#include "gui/controls/YXmlLoader.h"

#include <random>

#include "base/values/YValueNumber.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YPanel.h"
#include "support/common/Throws.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

constexpr YXmlLoader::ControlCreator kControls[] = {
    {u"button", [](YControl& parent) -> YControl& { return parent.Add<YButton>(YString{}); }}};
constexpr YXmlLoader::ValueCreator kValues[] = {
    {u"int32", [](const YXmlItem&) -> std::unique_ptr<YValue> { return std::make_unique<YValueNumber<int>>(); }}};

class XmlLoader : public GuiTest {
protected:
    XmlLoader() { YXmlLoader::Initialize(kControls, kValues); }
    // The tables would otherwise stay in force for whichever test runs next.
    ~XmlLoader() override { YXmlLoader::Initialize({}, {}); }

    void Load(const std::string& body) { root.LoadXml(ParseXmlText("<window>" + body + "</window>")); }
    YControl& Get(const YString& id) { return FindControl(root, id); }

    YControl root;
};

TEST_F(XmlLoader, PutsControlsIntoTheLayoutMadeLast) {
    // The button comes before any layout and so belongs to none, although its name is in capitals.
    // The value makes no control, and the inner control counts for its container, which leaves
    // four children.
    Load(R"(<BUTTON id="free"/><value/>
            <Top layoutspace="7px" deflayoutborderx="0">
              <container id="first" space="9" layoutborderx="5" layoutbordery="6"><control id="inner"/></container>
              <control id="client" clientlayout="1"/>
              <grid columns="3" rows="2" verticalfill="256" columnspancount="2"/>
              <control id="late" hspan="2" vspan="3"/>
            </Top>)");
    ASSERT_EQ(root.GetChildren().size(), 4u);
    ASSERT_EQ(root.GetLayouts().size(), 2u);
    EXPECT_FALSE(FindControl<YButton>(root, u"free").GetOwnerLayout());

    const auto& first = FindControl<YContainer>(root, u"first");
    EXPECT_EQ(first.GetOwnerLayout(), root.GetLayouts()[0].get());
    EXPECT_EQ(first.GetOwnerLayout()->space, 7);
    EXPECT_EQ(first.layoutHints.space, 9);
    // The border of 5 asked for across gives way to the 0 that the layout sets for its controls.
    // Down, where the layout says nothing, the 6 stands.
    EXPECT_EQ(first.layoutHints.border, (YPoint{0, 6}));
    EXPECT_EQ(Get(u"inner").GetParent(), &first);

    EXPECT_EQ(root.GetClientControl(), &Get(u"client"));
    // The client control fills its parent by another route, so it must not take part in the layout
    // around it as well.
    EXPECT_FALSE(Get(u"client").GetOwnerLayout());

    // The grid element is already closed, yet the control after it goes there and not to the
    // enclosing layout, because the grid was made last.
    const auto& grid = dynamic_cast<YLayoutGrid&>(*Get(u"late").GetOwnerLayout());
    EXPECT_EQ(std::tuple(grid.GetColumnCount(), grid.GetRowCount(), grid.verticalFill, grid.columnSpanCount),
              std::tuple(3, 2, false, 2));
    EXPECT_EQ(std::pair(Get(u"late").layoutHints.columnSpan, Get(u"late").layoutHints.rowSpan), std::pair(2, 3));
}

TEST_F(XmlLoader, AppliesTheCommonAttributes) {
    Load(R"(<control id="c" visible="0" enabled="0" controltype="Knob" font="bold" posx="-20" posy="x" sizex="12px"
                     minclientsizey="3" collapsed="-1" layoutratioy="0" layoutplacement="right,bottom"
                     captiontype="small" caption="Title" help="Text" tabstop="0" plastic="2" savewindowsize="0"/>)");
    const YControl& control = Get(u"c");
    EXPECT_FALSE(control.IsVisible() || control.IsEnabled() || control.flags.focusable);
    EXPECT_TRUE(control.IsCollapsed() && control.flags.plastic);
    EXPECT_TRUE(control.windowFlags.saveWindowPosition && !control.windowFlags.saveWindowSize);
    EXPECT_EQ(control.GetControlType(), YControlType::Knob);
    EXPECT_EQ(control.GetStdFont(), YStdFont::Bold);
    // Text that is no number reads as 0, while 12px below reads as 12. Attributes left out keep
    // their defaults, such as 100 for the ratio across.
    EXPECT_EQ(control.GetPosition(), (YPoint{-20, 0}));
    EXPECT_EQ(control.GetSize(), (YSize{12, 0}));
    EXPECT_EQ(control.layoutHints.minClientSize, (YSize{0, 3}));
    EXPECT_EQ(control.layoutHints.ratio, (YPoint{100, 0}));
    EXPECT_EQ(control.layoutHints.placement, YAlignment::RightBottom);
    EXPECT_EQ(control.GetCaption(), u"Title");
    EXPECT_EQ(control.GetCaptionType(), YCaptionType::Small);
    EXPECT_EQ(control.GetHelp(), u"Text");

    Load(R"(<container id="plain"/>)");
    EXPECT_FALSE(Get(u"plain").flags.focusable);
    // An empty id is accepted, and asking the root to be a client control must do no harm although
    // it has no parent.
    root.LoadXml(ParseXmlText(R"(<window id="" clientlayout="1"/>)"));
    EXPECT_EQ(root.GetId(), u"");
}

TEST_F(XmlLoader, AFaultEndsTheLoadAndKeepsWhatWasMade) {
    const std::pair<std::string, YString> cases[] = {
        {R"(<control layoutplacement="bottom,right"/>)", u"Invalid YAlignment identifier to parse (bottom,right)."},
        {"<corner><control/></corner>", u"Could not find required attribute (target)."},
        {"<occupyborder><control/></occupyborder>",
         u"Service \"add control to occupy-space layout\" is not implemented."}};
    for (const auto& fault : cases) {
        EXPECT_YEXCEPTION(Load(fault.first + "<control/>"), fault.second);
        // The control that failed stays because it was made before its fault was found. The one
        // after it is not made, as the load has ended.
        EXPECT_EQ(root.GetChildren().size(), 1u);
        // Clears the root so that the next case counts from nothing again.
        root.DeleteChildren();
    }
}

// The sanitizers watch for overflows and divisions by zero.
TEST_F(XmlLoader, ExtremeNumbersDoNoHarm) {
    // A constant seed gives the same 600 bodies in each run, so a failure can be repeated.
    std::mt19937 random(1);
    const auto pick = [&](std::initializer_list<const char*> from) -> std::string {
        return from.begin()[random() % from.size()];
    };
    const auto numbers = [&](std::initializer_list<const char*> keys) {
        // Leaves out each key about half the time, so defaults get mixed with the extremes of int,
        // zero and negative numbers.
        std::string text;
        for (const std::string key : keys)
            if (random() % 2)
                text += " " + key + "=\"" + pick({"0", "1", "3", "-1", "2147483647", "-2147483648"}) + "\"";
        return text;
    };
    for (int round = 0; round < 600; ++round) {
        // The grid is listed twice to be picked twice as often as each other kind.
        const std::string kind = pick({"grid", "grid", "top", "right", "corner", "vertical", "overlay"});
        std::string body = "<" + kind + numbers({"layoutspace", "columns", "verticalfill", "columnspancount"}) + ">";
        for (int count = 0; count < 5; ++count)
            body += "<control target=\"" + pick({"corner0", "corner3", "left", "bottom"}) + "\"" +
                    numbers({"sizex", "sizey", "layoutratiox", "layoutratioy", "layoutborderx", "layoutbordery",
                             "space", "hspan", "vspan", "collapsed", "minclientsizex"}) +
                    "/>";
        Load(body + "</" + kind + ">");
        root.UpdateLayout();
        LayoutSums sums;
        root.GetLastLayout()->GetCurrentSize(sums);
        // Arranges into an ordinary rectangle whatever the sums were, so the extreme hints also go
        // through the sharing out of room.
        root.GetLastLayout()->Arrange({5, 5, 300, 200});
        // Sums that wrapped around could show up as negative sizes. The body is printed so that
        // the case can be loaded by itself.
        ASSERT_FALSE(sums.clientWidth < 0 || sums.clientHeight < 0) << body;
        root.DeleteChildren();
    }
}

TEST_F(XmlLoader, MakesAValueByItsType) {
    EXPECT_TRUE(YXmlLoader::CreateValue(ParseXmlText(R"(<value type="INT32"/>)")));
    // The name is known, but only as a control, so no value comes back. Without a type at all it
    // is an error.
    EXPECT_FALSE(YXmlLoader::CreateValue(ParseXmlText(R"(<value type="button"/>)")));
    EXPECT_YEXCEPTION(YXmlLoader::CreateValue(YXmlItem{}), u"Could not find required attribute (type).");
}

}  // namespace
}  // namespace ondrima
