/*
 * Checks how XML descriptions turn into windows, controls and values. The tables list the control
 * elements with the class expected of each, and the value types with their limits or item counts.
 * One test builds a single window from all of them and compares it with the tables and with the
 * creator registries. The smaller tests load short descriptions, through Create for a lone value
 * or into the fixture's window for controls, and look at attributes, error messages, defaults and
 * snapping. A new kind of control or value needs a row here, because the table sizes are checked
 * against the registries.
 */
#include <algorithm>
#include <cmath>
#include <typeindex>

#include "base/values/DisplayKinds.h"
#include "editor/colour/YColorEditor.h"
#include "editor/colour/YColorSelectButton.h"
#include "editor/descriptions/Creators.h"
#include "editor/generator/YSignalGeneratorEditor.h"
#include "editor/generator/YVector2DEditor.h"
#include "gui/controls/YCheckBox.h"
#include "gui/controls/YLayout.h"
#include "gui/controls/YProgressBar.h"
#include "gui/controls/YRepeaterButton.h"
#include "gui/controls/YScrollBar.h"
#include "gui/controls/YSplitter.h"
#include "gui/controls/YStatic.h"
#include "gui/controls/YZoomer.h"
#include "gui/dialogs/YFileSelector.h"
#include "gui/graphs/YGraphEditor.h"
#include "gui/inputs/YComboEdit.h"
#include "gui/inputs/YKnob.h"
#include "gui/inputs/YRotator.h"
#include "gui/inputs/YSwitcher.h"
#include "gui/inputs/YTabSet.h"
#include "gui/inputs/YTracker.h"
#include "gui/lists/YDirectoryTreeControl.h"
#include "gui/lists/YFileListBox.h"
#include "gui/lists/YListBox.h"
#include "gui/lists/YMenuBar.h"
#include "gui/lists/YTreeControl.h"
#include "gui/styles/YTexturedStyle.h"
#include "product/ProductStyle.h"
#include "support/common/Throws.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

// Element names with the exact class each must build. A name also becomes part of an id, such as
// "the knob", so it may stand here only once.
const std::pair<std::string, std::type_index> kControls[] = {
    {"control", typeid(YControl)},
    {"container", typeid(YContainer)},
    {"panel", typeid(YPanel)},
    {"static", typeid(YStatic)},
    {"multilinestatic", typeid(YStaticMultiLine)},
    {"button", typeid(YButton)},
    {"repeaterbutton", typeid(YRepeaterButton)},
    {"checkbox", typeid(YCheckBox)},
    {"comboedit", typeid(YComboEdit)},
    {"edit", typeid(YEdit)},
    {"multilineedit", typeid(YMultiLineEdit)},
    {"tabset", typeid(YTabSet)},
    {"listbox", typeid(YListBox)},
    {"treecontrol", typeid(YTreeControl)},
    {"menubar", typeid(YMenuBar)},
    {"progressbar", typeid(YProgressBar)},
    {"scrollbar", typeid(YScrollBar)},
    {"tracker", typeid(YTracker)},
    {"rotator", typeid(YRotator)},
    {"knob", typeid(YKnob)},
    {"zoomer", typeid(YZoomer)},
    {"splitter", typeid(YSplitter)},
    {"switcher", typeid(YSwitcher)},
    {"directorytree", typeid(YDirectoryTreeControl)},
    {"coloreditor", typeid(YColorEditor)},
    {"colorselectbutton", typeid(YColorSelectButton)},
    {"filelistbox", typeid(YFileListBox)},
    {"fileselector", typeid(YFileSelector)},
    {"grapheditor", typeid(YGraphEditor)},
    {"signalgeneratoreditor", typeid(YSignalGeneratorEditor)},
    {"vector2deditor", typeid(YVector2DEditor)},
};

// What a value must hold when its element gives nothing but the type. The two steps are compared
// with the value's increment and maxIncrement.
struct NumberKind {
    std::string type;
    double initial, minimum, maximum, step, largeStep;
};

// Several rows step by a thousandth and a hundredth of their span: frequencylinear has (20000 -
// 20) / 1000 = 19.98, and 199.8. Frequency and pitch do not follow this. The f suffixes must stay:
// 0.1f widened to double is about 1.5e-9 away from 0.1, far more than the 1e-13 that the
// comparison allows.
const NumberKind kDoubles[] = {
    {"double", 0, 0, 100, 0.1, 1},
    {"stepdouble", 0, 0, 100, 0.1, 1},
    {"percents", 0, 0, 1, 0.001, 0.01},
    {"signalgeneratorshape", 5, 0, 15, 0.015, 0.15},
    {"frequency", 1000, 20, 20000, 1, 100},
    {"frequencylog", 2, std::log10(20.0), std::log10(20000.0), 0.003, 0.03},
    {"frequencylinear", 1000, 20, 20000, 19.98, 199.8},
    {"volume", 1, 0, 1, 0.0004f, 0.1f},
    {"panorama", 0, -1, 1, 0.01f, 0.1f},
    {"pitch", 1, 0.25, 4, 0.0375, 0.375},
    {"timems", 1, 0, 1, 0.001f, 0.01f},
};

/// The other kinds, with their numbers of items.
const std::pair<std::string, int> kCounted[] = {
    {"int", 101},
    {"INT32", 101},
    {"int64", 101},
    {"int16", 101},
    {"float", 0},
    {"stdicon", 53},
    {"stdbitmap", 5},
    {"stdcursor", 14},
    {"stdfont", 8},
    {"stdcolor", 8},
    {"language", 142},
    {"country", 241},
    {"controltype", 22},
    {"captiontype", 4},
    {"threadpriority", 7},
    {"horizontalobjectlayout", 3},
    {"modalvalue", 5},
    {"checkboxstate", 3},
    {"verticalobjectlayout", 3},
};

/// The parser knows only double quotes, which are tiresome in a literal.
YXmlItem Parse(std::string xml) {
    // This also changes an apostrophe inside a text, so a description passed here cannot contain
    // one.
    std::ranges::replace(xml, '\'', '"');
    return ParseXmlText(xml);
}

// The window starts without a description. A test that looks for controls must load one first,
// while Create works without any window.
class Description : public GuiTestWith<YTexturedStyle> {
protected:
    Description() { EquipWindowSystem(registry); }

    // Relies on DescribeEverything having been loaded: it wraps each value in a tracker whose id
    // is "value " and the type, so there is a value to dereference.
    YValue& ValueOf(const std::string& type) {
        return *FindControl<YTracker>(window, YString::FromUTF8("value " + type)).GetValue();
    }
    // Wraps the attributes in a lone element and hands it straight to the loader. The result is
    // null if the type is unknown.
    static std::unique_ptr<YValue> Create(const std::string& attributes) {
        return YXmlLoader::CreateValue(Parse("<value " + attributes + "/>"));
    }

    YWindow window{u"Everything"};
};

// Puts every row of the tables into one window: the controls in a grid, under ids such as "the
// knob", and each value in a tracker of its own, under ids such as "value int".
// BuildsEveryControlValueAndLayout counts layouts and children, so a layout added here changes the
// numbers expected there.
std::string DescribeEverything() {
    std::string xml = "<window><occupyborder/>";
    for (const std::string side : {"top", "left", "right", "bottom"})
        xml += "<" + side + "><button text='" + side + "'/></" + side + ">";
    xml += "<horizontal><container layoutratiox='0'><grid columns='3'>";
    for (const auto& [name, type] : kControls) xml += "<" + name + " id='the " + name + "'/>";
    xml += "</grid></container><container><vertical>";
    const auto addValue = [&](const std::string& type) {
        xml += "<tracker id='value " + type + "'><value type='" + type + "'/></tracker>";
    };
    for (const NumberKind& kind : kDoubles) addValue(kind.type);
    for (const auto& [type, count] : kCounted) addValue(type);
    // The element called nonsense stands for no control or layout. Loading must pass over it
    // without an error and without adding a child.
    return xml + R"(</vertical></container>
        <container id="nested"><corner><scrollbar target="right"/></corner><overlay><static/></overlay><nonsense/>
        </container></horizontal></window>)";
}

TEST_F(Description, BuildsEveryControlValueAndLayout) {
    window.LoadXml(Parse(DescribeEverything()));
    ShowWindow(window);

    // The border, the four sides and the horizontal layout make six. In the nested container,
    // corner and overlay are the two layouts, and their scrollbar and static the two children.
    EXPECT_EQ(window.GetLayouts().size(), 6u);
    EXPECT_EQ(FindControl(window, u"nested").GetLayouts().size(), 2u);
    EXPECT_EQ(FindControl(window, u"nested").GetChildren().size(), 2u);
    // The table has 31 rows and 29 creators are expected, so a creator added without a row here
    // breaks the sum.
    EXPECT_EQ(ControlCreators().size() + 2, std::size(kControls));
    for (const auto& [name, type] : kControls) {
        const YControl& control = FindControl(window, YString::FromUTF8("the " + name));
        // On a reference, typeid gives the class of the object itself, so a base or derived class
        // in place of the listed one fails.
        EXPECT_TRUE(type == typeid(control) && control.GetOwnerLayout()) << name;
    }

    // 11 kinds of doubles and 19 others make 30. A value kind registered without a row in either
    // table shows up here.
    EXPECT_EQ(ValueCreators().size(), std::size(kDoubles) + std::size(kCounted));
    for (const auto& [type, count] : kCounted) EXPECT_EQ(ValueOf(type).GetItemCount(), count) << type;
    for (const NumberKind& kind : kDoubles) {
        SCOPED_TRACE(kind.type);
        const auto& value = dynamic_cast<YValueNumber<double>&>(ValueOf(kind.type));
        EXPECT_EQ(value.name, u"value");
        EXPECT_EQ(value.defaultValue, kind.initial);
        EXPECT_EQ(value.minimum, kind.minimum);
        EXPECT_EQ(value.maximum, kind.maximum);
        // The tolerance takes up rounding, since steps such as 19.98 have no exact binary form.
        // The default and the limits above must match exactly.
        EXPECT_NEAR(value.increment, kind.step, 1e-13);
        EXPECT_NEAR(value.maxIncrement, kind.largeStep, 1e-13);
    }
}

TEST_F(Description, ValuesReadTheirElements) {
    // Names are read without regard to case, and an unknown one falls back to normal instead of
    // failing.
    EXPECT_EQ(Create("type='stdfont' value='BOLD'")->ToText(), u"bold");
    EXPECT_EQ(Create("type='stdfont' value='heavy'")->ToText(), u"normal");
    EXPECT_EQ(Create("type='pitch' value='2'")->GetDisplayText(), u"+2.00");
    // A frequency is placed by its logarithm: between 10 and 1000, 100 gives (2 - 1) / (3 - 1) =
    // 0.5, where a linear scale would give about 0.09.
    EXPECT_NEAR(Create("type='frequency' min='10' max='1000' value='100'")->Get01(), 0.5, 1e-12);
    // An unknown type only gives null, whereas a missing type or an unreadable alignment throws,
    // with a message that names the culprit.
    EXPECT_EQ(Create("type='frequence'"), nullptr);
    EXPECT_YEXCEPTION(Create("id='x'"), u"Could not find required attribute (type).");
    EXPECT_YEXCEPTION(window.LoadXml(Parse("<w><knob layoutplacement='middle'/></w>")),
                      u"Invalid YAlignment identifier to parse (middle).");
}

TEST_F(Description, EnumerationsTakeTheirValueAsDefaultUnlessGivenOne) {
    // `text` is expected right after loading, `defaultText` after a reset. If only one of value
    // and default is written, it serves as both. If both are, the value holds until the reset.
    const struct {
        std::string attributes;
        YString text, defaultText;
    } cases[] = {
        {"type='stdcursor' value='MOVE'", u"move", u"move"},
        {"type='stdcursor' default='wait' value='move'", u"move", u"wait"},
        {"type='stdcursor' default='wait'", u"wait", u"wait"},
        {"type='checkboxstate' value='grayed'", u"grayed", u"grayed"},
    };
    for (const auto& [attributes, text, defaultText] : cases) {
        SCOPED_TRACE(attributes);
        const std::unique_ptr<YValue> value = Create(attributes);
        EXPECT_EQ(value->ToText(), text);
        value->ResetToDefault();
        EXPECT_EQ(value->ToText(), defaultText);
    }
}

TEST_F(Description, AStepDoubleSnapsToItsStep) {
    // With no default written, a reset must come back to the written value, snapped: 1.3 / 0.5 =
    // 2.6 rounds to 3 steps, which is 1.5. Without a step, 1.234 becomes 1.23, so the snapping is
    // finer than the increment of 0.1 listed in kDoubles.
    for (const auto& [attributes, snapped] : {std::pair{"step='0.5' value='1.3'", 1.5}, {"value='1.234'", 1.23}}) {
        const std::unique_ptr<YValue> value = Create(std::string("type='stepdouble' ") + attributes);
        value->ResetToDefault();
        EXPECT_DOUBLE_EQ(dynamic_cast<YValueStepDouble&>(*value).variable.Get(), snapped) << attributes;
    }
}

TEST_F(Description, ControlsStartFromTheirClassesDefaults) {
    window.LoadXml(Parse("<w><scrollbar id='bar'/><edit/><edit/><multilineedit id='lines'/><comboedit id='combo'/>"
                         "<checkbox id='box'/><knob id='knob'/><switcher id='switcher'/><tracker id='tracker'/>"
                         "<rotator id='rotator'/></w>"));
    const auto& bar = FindControl<YScrollBar>(window, u"bar");
    EXPECT_FALSE(bar.IsHorizontal());
    EXPECT_EQ(
        std::tuple(bar.GetMinimum(), bar.GetMaximum(), bar.GetScrollPosition(), bar.GetPageSize(), bar.GetIncrease()),
        std::tuple(0, 100, 0, 10, 1));
    // Child 0 is the scrollbar, and 1 and 2 are the edits. Neither was given an id, yet they must
    // end up with different ones.
    EXPECT_NE(window.GetChildren()[1]->GetId(), window.GetChildren()[2]->GetId());

    const auto& lines = FindControl<YMultiLineEdit>(window, u"lines");
    EXPECT_TRUE(lines.IsMultiLine());
    EXPECT_EQ(lines.layoutHints.ratio.y, 100);
    // The description gives the combo edit no children, so it must have made this button itself.
    EXPECT_TRUE(TryFindControl<YButton>(FindControl(window, u"combo"), u"Menu"));
    EXPECT_EQ(FindControl<YCheckBox>(window, u"box").GetCheck(), YCheckBoxState::Off);
    EXPECT_EQ(FindControl(window, u"rotator").GetControlType(), YControlType::Rotator);
    // These controls hold a null value until their element contains one, so callers of GetValue
    // have to allow for that.
    for (const YString id : {u"knob", u"switcher", u"tracker", u"rotator"})
        EXPECT_EQ(FindControl<YControlValue>(window, id).GetValue(), nullptr) << id;
}

}  // namespace
}  // namespace ondrima
