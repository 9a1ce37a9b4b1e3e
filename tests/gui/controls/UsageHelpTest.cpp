/*
 * Checks how several controls write their usage help into one XML record. Attributes hold a single
 * text, so a later control replaces what an earlier one wrote, while gestures are sub-items and
 * pile up. The test runs a button, a splitter, a bar and the button again into the same record.
 */
#include "base/text/YXmlItem.h"
#include "gui/controls/YButton.h"
#include "gui/controls/YProgressBar.h"
#include "gui/controls/YSplitter.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

class UsageHelp : public GuiTest {
protected:
    YWindow window{u"Help", {.size = {200, 200}}};
};

// The help window runs a control and then its parents into one record, and shows what that holds.
TEST_F(UsageHelp, EachRunNamesItsKindAndAddsItsGesturesAfterThoseBefore) {
    auto& button = window.Add<YButton>(u"button");
    auto& splitter = window.Add<YSplitter>(u"splitter");
    auto& bar = window.Add<YProgressBar>(u"bar");
    YXmlItem help(u"help");
    button.GetUsageHelp(help);
    EXPECT_TRUE(help.Attributes().empty() && help.GetSubItemCount() == 0) << "A kind without usage text of its own.";

    splitter.SetHelp(u"Shares the room between <name>the graphs</name>.");
    splitter.GetUsageHelp(help);
    bar.GetUsageHelp(help);
    // The bar has no help text set, so its run leaves the splitter's in place.
    EXPECT_EQ(help.GetAttributeDefault("info"), u"Shares the room between <name>the graphs</name>.");
    button.SetHelp(u"Starts.");
    button.GetUsageHelp(help);

    EXPECT_EQ(help.Attributes().size(), 3U);
    EXPECT_EQ(help.GetAttributeDefault("info"), u"Starts.");
    // The button's second run replaces only the help text. It has no usage text for its kind, so
    // the name and description of the bar remain.
    EXPECT_EQ(help.GetAttributeDefault("controlname"), u"Progress-bar");
    EXPECT_EQ(help.GetAttributeDefault("control"),
              u"A progress bar shows how far a time-consuming operation has got. The operation finishes when the "
              u"percentage reaches 100%.");
    // Both lines come from the splitter and outlast the two runs after it.
    YString lines;
    for (const YXmlItem& line : help.SubItems()) lines += line.GetName() + u": " + line.GetText() + u"\n";
    EXPECT_EQ(lines,
              u"controlitem: <control>Drag a separator</control> to resize a row or column.\n"
              u"controlitem: <control>Drag a crossing of two separators</control> to resize all affected rows and "
              u"columns.\n");
}

}  // namespace
}  // namespace ondrima
