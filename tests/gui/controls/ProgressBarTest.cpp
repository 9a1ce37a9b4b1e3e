#include "gui/controls/YProgressBar.h"
#include "support/common/XmlText.h"
#include "support/gui/GuiTest.h"

namespace ondrima {
namespace {

/// The bar is 1001 pixels wide, so each percent is ten.
class ProgressBar : public GuiTest {
protected:
    ProgressBar() {
        bar.StoreSize({1001, 20});
        ShowWindow(window);
    }

    YRect InvalidatedBy(double value) {
        Settle();
        bar.SetValue(value);
        return bar.GetPaintState().dirty ? bar.GetPaintState().dirtyRect : YRect{};
    }

    int CountCharacters() {
        int inked = 0;
        for (int x = 450; x < 550; ++x) inked += PixelAt(bar, {x, 8}) == YColor::FromRgb(0, 0, 0);
        return inked / 5;
    }

    YWindow window{"progress", {.size = {1100, 60}}};
    YProgressBar bar{&window, "bar"};
};

TEST_F(ProgressBar, RepaintsOnlyTheStripThatChangesUnlessThePercentageDoes) {
    const YRect whole{0, 0, 1000, 19};
    EXPECT_EQ(InvalidatedBy(25), whole);
    EXPECT_EQ(InvalidatedBy(25), YRect{});
    EXPECT_EQ(InvalidatedBy(25.45), (YRect{250, 0, 254, 19}));
    EXPECT_EQ(InvalidatedBy(24.55), (YRect{245, 0, 254, 19}));
    EXPECT_EQ(InvalidatedBy(25.5), whole);
}

TEST_F(ProgressBar, ShowsAnyPercentageAndIsFullWithAnEmptyRange) {
    for (const auto& [value, text] : {std::pair{9.4, "9%"}, {9.5, "10%"}, {-20, "-20%"}, {1500, "1500%"}}) {
        bar.SetValue(value);
        EXPECT_EQ(CountCharacters(), std::ssize(std::string_view(text))) << text;
    }
    bar.LoadXml(ParseXmlText(R"(<progressbar mmin="2" mmax="6" value="3"/>)"));
    EXPECT_EQ(bar.GetFraction(), 0.25);
    bar.LoadXml(ParseXmlText(R"(<progressbar mmax="2"/>)"));
    EXPECT_EQ(bar.GetFraction(), 1);
}

}  // namespace
}  // namespace ondrima
