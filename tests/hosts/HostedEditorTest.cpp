#include <chrono>
#include <thread>

#include "gui/controls/YButton.h"
#include "gui/inputs/YControlValue.h"
#include "hosts/HostKeys.h"
#include "support/editor/EditorTest.h"

namespace ondrima {
namespace {

TEST(HostKeys, BecomeCharactersAndKeyCodes) {
    struct Case {
        char16_t character;
        int virtualKey;
        bool shift;
        HostKey expected;
    };
    for (const Case& c : {Case{0, 7, false, {u' '}},
                          {0, 11, false, {0, YKey::Left}},
                          {0, 19, true, {0, YKey::Enter}},
                          {0, 26, false, {}},
                          {0, -1, false, {}},
                          {u'8', 32, false, {u'8', KeyOf(u'8')}},
                          {u'a', 0, false, {u'a', KeyOf(u'A')}},
                          {u'a', 0, true, {u'A', KeyOf(u'A')}},
                          {u'3', 0, true, {u'#'}},
                          {u'\u00E9', 0, false, {u'\u00E9'}}})
        EXPECT_EQ(TranslateHostKey(c.character, c.virtualKey, c.shift), c.expected)
            << static_cast<int>(c.character) << ' ' << c.virtualKey;
}

using HostedEditorTest = EditorTest;

TEST_F(HostedEditorTest, AKeyFromTheHostReachesTheFocusedControl) {
    Graph().SetFocus();
    EXPECT_TRUE(hostedEditor.ProcessVSTKeyDown(u'0', 0, true));
    Settle();
    const GraphRange shown = Graph().GetVisibleWindow().x;
    EXPECT_NEAR(shown.maximum - shown.minimum, std::pow(0.75, 9), 1e-9);

    EXPECT_FALSE(hostedEditor.ProcessVSTKeyDown(0, 6, true)) << "Escape is the host's.";
    EXPECT_TRUE(Editor().IsWindowVisible());
    EXPECT_FALSE(HostedInstance(port).hostedEditor.ProcessVSTKeyDown(u'0', 0, true));
}

TEST_F(HostedEditorTest, ClosingOnlyHidesAndASizeThatTheUserDraggedStays) {
    const YSize size = Editor().GetSize();
    const YPoint corner{size.width - 2, size.height - 2};
    Drag(Editor(), corner, corner + YPoint{102, 52});
    const EditorSize dragged{size.width + 100, size.height + 50};
    EXPECT_EQ(host.editorSizes.back(), dragged);

    const ControlRef graph(&Graph());
    hostedEditor.Close();
    EXPECT_FALSE(Editor().IsWindowVisible());
    OpenEditor();
    EXPECT_TRUE(graph && Editor().IsWindowVisible());
    EXPECT_EQ(hostedEditor.GetSize(), dragged);
}

// Laying out the editor copies the curve under the processing lock, for which a block would wait, so a closed editor
// leaves what a load has replaced until it opens again: a load while it is closed, and one whose refresh comes after it
// has closed.
TEST_F(HostedEditorTest, WhatIsLoadedWhileClosedIsShownAsItOpensAgain) {
    const YXmlItem stereo = SaveState();
    plugin.channelMode = PluginChannelMode::Right;
    const YXmlItem right = SaveState();
    LoadState(stereo);
    Settle();
    int refreshes = 0;
    Editor().OnRefresh.Connect(&Editor(), [&] { ++refreshes; });
    const auto caption = [&] { return dynamic_cast<YButton&>(CaptionButton(u"ChannelMode")).GetContent()->GetText(); };
    ASSERT_EQ(caption(), u"L+R");

    hostedEditor.Close();
    LoadState(right);
    Settle();
    EXPECT_EQ(refreshes, 0) << "A closed editor was laid out.";
    OpenEditor();
    Settle();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(caption(), u"R");

    LoadState(stereo);
    hostedEditor.Close();
    Settle();
    EXPECT_EQ(refreshes, 1) << "A closed editor was laid out.";
    OpenEditor();
    Settle();
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(caption(), u"L+R");
}

// Automation only notes the controls that are out of date, and neither the editor's timer nor its thread catches up
// while it is closed: opening does.
TEST_F(HostedEditorTest, WhatIsAutomatedWhileClosedIsShownAsItOpensAgain) {
    const auto shown = [&] { return Find<YControlValue>(u"phase").GetContent()->GetText(); };
    const YString before = shown();
    ASSERT_NE(before, u"100.0%");

    hostedEditor.Close();
    plugin.SetParameter(Equalizer::Phase, 0.5, false);
    // A few periods of the update thread, which asks ten times a second, and of the editor's timer.
    for (int pass = 0; pass < 30; ++pass) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Advance(20);
    }
    EXPECT_EQ(shown(), before) << "A closed editor was updated.";
    EXPECT_TRUE(plugin.HasPendingEditorUpdates());
    OpenEditor();
    Settle();
    EXPECT_EQ(shown(), u"100.0%");
    EXPECT_FALSE(plugin.HasPendingEditorUpdates());
}

}  // namespace
}  // namespace ondrima
