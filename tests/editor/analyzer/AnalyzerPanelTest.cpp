/*
 * Builds the row of analyzer buttons beside a live analyzer, clicks them and looks at what changed
 * in the settings, the measured spectra and the clipboard. The settings are those of the analyzer
 * itself, so a click shows in them directly, whereas a change made by a test has to be followed by
 * Reinitialize. Spectra travel between analyzers as XML on the clipboard of the test's window
 * system.
 */
#include "editor/analyzer/AnalyzerPanel.h"

#include "AnalyzerViewTest.h"
#include "base/text/YXmlItem.h"
#include "editor/analyzer/AnalysisClipboard.h"
#include "gui/controls/Layouts.h"
#include "gui/controls/YButton.h"
#include "gui/window/Clipboard.h"

namespace ondrima {
namespace {

using enum AnalyzerGraph;

class AnalyzerPanel : public AnalyzerViewTest {
protected:
    /// Gives the ids of its buttons.
    YString ShowPanel(const AnalyzerPanelOptions& options = {}, const AnalyzerViewOptions& view = {}) {
        // The panel is created for an existing editor, so the editor comes first. The ids are
        // gathered in the order of the row, each followed by a space, which is why an expected
        // text ends in one.
        CreateEditor(view);
        auto& row = editor->AddLayout<YLayoutTop>();
        CreateAnalyzerPanel(*editor, row, options);
        ShowWindow(window);
        YString ids;
        for (const YControl* button : row.GetControls()) ids += button->GetId() + u" ";
        return ids;
    }

    YButton& Button(const YString& id) { return FindControl<YButton>(window, id); }
    float Loudest(AnalyzerGraph graph) { return std::ranges::max(analyzer->GetSpectrum(0, graph)); }

    void EnableOnly(std::initializer_list<AnalyzerGraph> graphs) {
        // Graphs that are on by default are cleared first, so the list given is the whole set.
        // Reinitialize then makes the analyzer take it up.
        for (AnalyzerGraphSettings& graph : settings.graphs) graph.enabled = false;
        for (const AnalyzerGraph graph : graphs) settings.Graph(graph).enabled = true;
        analyzer->Reinitialize(true);
    }
};

TEST_F(AnalyzerPanel, LeavesOutWhatItsOwnerDoesNotAskFor) {
    EXPECT_EQ(ShowPanel({}, {.comparisonAvailable = false}), u"Analyzer Fill Sonogram Settings Pause Normalize Reset ");
}

TEST_F(AnalyzerPanel, SwitchesAreTheSettingsAndPutThemIntoEffect) {
    ShowPanel({.sideChainButton = true, .preButton = true});
    for (auto [id, setting] : {std::pair{u"Side-chain", &settings.useSideChain},
                               {u"Pre", &settings.pre},
                               {u"Pause", &settings.freeze},
                               {u"Normalize", &settings.normalize}}) {
        Click(Button(id));
        EXPECT_TRUE(*setting) << YString(id).ToNarrow();
    }

    Click(Button(u"Analyzer"));
    EXPECT_FALSE(analyzer->IsRunning());
    // The analyzer was switched off just above, so the fill switch has to turn it on again as
    // well, and its button has to show that.
    Click(Button(u"Fill"));
    EXPECT_TRUE(analyzer->IsShown(0, Average));
    EXPECT_TRUE(Button(u"Analyzer").IsSwitched());
    EXPECT_TRUE(settings.Graph(Average).showColorValuesFill);
    Click(Button(u"Sonogram"));
    EXPECT_TRUE(analyzer->IsSonogramShown());
}

TEST_F(AnalyzerPanel, ItsSettingsWindowTakesRandomUseAndClosesByEscape) {
    ShowPanel();
    for (const std::uint32_t seed : {0, 1, 2}) {
        std::optional<YModalValue> escaped;
        Then([&] {
            const ControlRef dialog(&FrontWindow());
            ASSERT_EQ(dialog->GetId(), u"AnalyzerSettings");
            if (seed > 0) FeedRandomEvents(seed, 150);
            // Random use may already have closed the window or destroyed it. In that case there is
            // no Escape to judge and the result stays empty; seed 0 feeds no events, so it must
            // get past this line.
            if (!dialog || dialog->GetModalResult() != YModalValue::None) return;
            dialog->SetFocus();  // The user may have switched away.
            HitKey(YKey::Escape);
            escaped = dialog->GetModalResult();
        });
        Click(Button(u"Settings"));
        EXPECT_EQ(&FrontWindow(), &window);
        if (escaped || seed == 0) {
            EXPECT_EQ(escaped, YModalValue::Cancel) << seed;
        }
    }
}

TEST_F(AnalyzerPanel, ResetRestartsTheInfiniteMaximum) {
    EnableOnly({MaximumInfinite});
    ShowPanel();
    FeedSine(1000, 8192);
    // A full-scale sine reads about 0.5, or 0.42 if it falls between two bins, hence the limit of
    // 0.4.
    EXPECT_GT(Loudest(MaximumInfinite), 0.4);
    Click(Button(u"Reset"));
    EXPECT_LT(Loudest(MaximumInfinite), 1e-6);
}

TEST_F(AnalyzerPanel, CopyTakesTheFirstEnabledGraphToTheComparisonOfAnotherAnalyzer) {
    EnableOnly({Maximum, MaximumInfinite});
    ShowPanel();
    FeedSine(1000, 8192);
    // Half a second of silence gives the two maxima a chance to differ, without which a copy of
    // the wrong one could pass.
    Feed(std::vector<float>(24000));
    Click(Button(u"Copy"));

    YXmlItem copied;
    port.GetClipboard().LoadXmlFromClipboard(u"YAnalyzerResults", copied);
    EXPECT_EQ(copied.GetName(), u"YAnalyzerSpectrum");
    // Each of the 1024 points takes eight hexadecimal digits.
    EXPECT_EQ(copied.GetText().Length(), 8192);

    // Neither of these has anything to copy, so the clipboard stays.
    const DisplaySpectrum expected = analyzer->GetSpectrum(0, Maximum);
    CopyAnalyzerResults(*analyzer, Average);
    EnableOnly({});
    Click(Button(u"Copy"));

    const auto other = std::make_unique<YSpectralAnalyzerAdvanced>();
    PasteAnalyzerResults(*other);
    EXPECT_TRUE(other->settings.comparison.enabled);
    EXPECT_EQ(other->GetComparison(), expected);
}

TEST_F(AnalyzerPanel, PasteChangesNothingUnlessTheClipboardHoldsASpectrum) {
    ShowPanel();
    // A value that neither silence nor a pasted spectrum would leave behind, so it shows whether a
    // refused paste has touched the points.
    settings.comparisonSpectrum.fill(0.5f);
    const auto paste = [&](const char16_t* digits) {
        YXmlItem element(u"YAnalyzerSpectrum");
        element.SetText(digits);
        port.GetClipboard().SaveXmlToClipboard(u"YAnalyzerResults", element);
        Click(Button(u"Paste"));
    };

    // The right element as plain text, not stored under the name that Paste looks for, is refused
    // like the digits that are not hexadecimal.
    port.GetClipboard().PutClipboardText(u"<YAnalyzerSpectrum/>");
    Click(Button(u"Paste"));
    paste(u"00XY");
    EXPECT_FALSE(settings.comparison.enabled);
    EXPECT_EQ(settings.comparisonSpectrum[0], 0.5f);

    paste(u"0000803F");  // Too short, which counts as silence.
    EXPECT_TRUE(settings.comparison.enabled);
    // Eight digits would fill one point of 1024. The first point is zero too, so a short text is
    // not taken in part.
    EXPECT_EQ(settings.comparisonSpectrum, DisplaySpectrum{});
}

}  // namespace
}  // namespace ondrima
